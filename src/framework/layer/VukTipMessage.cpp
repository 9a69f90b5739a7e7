/*
 * Builds a toast from a template, fits its background to the text and icon, then lets it rise and
 * fade until it destroys itself. Show creates the object and calls ShowMessage, which fills the
 * labels and sets the icon before measuring, because the sizes depend on both. Animate comes last
 * and runs its two tweens on BgCanvas.
 */
#include "framework/layer/VukTipMessage.h"

#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/popup/VukDialogManager.h"

#include <algorithm>

namespace VukFramework {

using engine::ui::Text;

namespace {
constexpr float IconScale = 0.5f;
constexpr float LabelShiftPerIcon = 0.45f;
constexpr float IconGapPerIcon = 0.55f;

float PictureWidth(const engine::ui::Image* image)
{
    // A missing image or sprite counts as width 0, so the size sums need no separate case for it.
    return image && image->GetSprite() ? image->GetSprite()->PixelSize().x : 0;
}
} // namespace

VukTipMessage* VukTipMessage::Show(std::string_view text, std::string_view iconPath, float startY)
{
    engine::Object* parent = VukDialogManager::Instance ? VukDialogManager::Instance->uiParent.Get() : nullptr;
    engine::Object* made = engine::Resources::Instantiate(TemplatePath, parent);
    if (!made)
        return nullptr;
    auto* tip = made->GetInChildren<VukTipMessage>(true);
    if (tip)
        tip->ShowMessage(text, iconPath, startY);
    return tip;
}

float VukTipMessage::TextWidth(Text& label, float pictureWidth) const
{
    // Text narrower than the background picture takes the picture's width, and long text is
    // capped. With a picture of 200, text of 120 gives 200, 640 gives 640 and 1400 gives 1000.
    const float w = label.PreferredSize().x;
    return w < pictureWidth ? pictureWidth : std::min(w, MaxTextWidth);
}

void VukTipMessage::ShowMessage(std::string_view text, std::string_view iconPath, float startY)
{
    Text* labels[] = {TipText.Get(), TipUiText.Get()};
    for (Text* label : labels)
        if (label)
            label->SetText(std::string(text));
    if (BgCanvas) {
        BgCanvas->SetAlpha(1);
        PlaceAt(startY);
    }
    PlaceIcon(iconPath);

    auto* bgImage = BgRectTrans ? BgRectTrans->object().Get<engine::ui::Image>() : nullptr;
    const float p = PictureWidth(bgImage);
    // Both labels carry the same text; when both exist, the later one, TipUiText, settles the
    // width and, further down, the height.
    float a = 0;
    for (Text* label : labels)
        if (label)
            a = TextWidth(*label, p);

    float b = 0;
    if (IconImage && IconImage->GetSprite()) {
        // Half the sprite's width is the icon's drawn width, so this factor must agree with
        // IconScale. For a sprite 80 wide and text 300 wide, b is 40: the labels move right by 18
        // and the icon's centre goes to -150 - 22 = -172.
        b = 0.5f * PictureWidth(IconImage.Get());
        for (Text* label : labels)
            if (label)
                label->transform().SetLocalPosition({LabelShiftPerIcon * b, 0, 0});
        glm::vec3 icon = IconImage->transform().LocalPosition();
        IconImage->transform().SetLocalPosition({-0.5f * a - IconGapPerIcon * b, icon.y, icon.z});
    }
    if (BgRectTrans) {
        float h = BgRectTrans->Size().y;
        for (Text* label : labels)
            if (label) {
                // A line wider than the widest toast wraps, and the label grows to hold its lines.
                const float lines = label->PreferredSize().y;
                if (auto* rect = label->object().Get<engine::ui::RectTransform>())
                    rect->SetSize({rect->Size().x, std::max(rect->Size().y, lines)});
                h = lines + OffsetSizeVec.y;
            }
        // With text 300 wide and 40 high, b at 40 and the default margins, the background becomes
        // 440 by 90. Without a label it keeps its height.
        BgRectTrans->SetSize({a + OffsetSizeVec.x + b, h});
    }
    Animate(startY);
}

// An interface object's place is its anchored position; its transform follows from it.
void VukTipMessage::PlaceAt(float y)
{
    // BgCanvas is used without a test, so callers must check it first.
    if (auto* rect = BgCanvas->object().Get<engine::ui::RectTransform>())
        rect->SetAnchoredPosition({0, y});
    else
        BgCanvas->transform().SetLocalPosition({0, y, 0});
}

void VukTipMessage::PlaceIcon(std::string_view iconPath)
{
    if (iconPath.empty()) {
        for (Text* label : {TipText.Get(), TipUiText.Get()})
            if (label)
                label->transform().SetLocalPosition({0, 0, 0});
        if (IconImage)
            IconImage->object().SetActive(false);
        return;
    }
    if (!IconImage)
        return;
    IconImage->object().SetActive(true);
    IconImage->SetSprite(engine::ui::Sprite::Load(iconPath));
    // The native size comes from the sprite, so it has to be set after the sprite is.
    IconImage->SetNativeSize();
    IconImage->transform().SetLocalScale(IconScale);
}

void VukTipMessage::Animate(float startY)
{
    // With no canvas there is no fade to end the toast, so it is removed at once.
    if (!BgCanvas) {
        object().Destroy();
        return;
    }
    engine::tween::Value(*BgCanvas, startY, startY + Rise, RiseTime, [this](float y) {
        PlaceAt(y);
    }).SetEase(engine::Ease::OutCubic);
    // The delay and the fade add up to 0.375 + 1.125 = 1.5 seconds, the same as RiseTime. A
    // shorter sum would destroy the toast before its rise is finished.
    engine::tween::Fade(*BgCanvas, 0, FadeTime)
        .SetDelay(FadeDelay)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([self = engine::Ref<engine::Object>(&object())] {
            if (self)
                self->Destroy();
        });
}

} // namespace VukFramework
