/*
 * Shows and hides one speech bubble, using the text and background that ShowType selects.
 * ShowDialogText cancels what an earlier line left running, fits the background to the new text,
 * pops it in and may schedule HideDialog, which cancels that schedule in turn when called early.
 */
#include "acquisition/auction/GameAuctionBubbleUi.h"

#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/sound/VukSoundManager.h"

namespace {

constexpr float PopTime = 0.2f;
constexpr const char* PopSound = "_Sounds/effect_flyout";

} // namespace

GameAuctionBubbleUi* GameAuctionBubbleUi::Created(engine::Object* parent, int showType)
{
    engine::Object* o = engine::Resources::Instantiate(TemplatePath, parent);
    auto* bubble = o ? o->Get<GameAuctionBubbleUi>() : nullptr;
    if (!bubble)
        return nullptr;
    bubble->ShowType = showType;
    return bubble;
}

void GameAuctionBubbleUi::ShowDialogText(const std::string& text, float delay)
{
    // A negative ShowType becomes a huge size_t here and fails the range check below.
    const size_t layout = size_t(ShowType);
    if (layout >= DialogText.size() || layout >= DialogBg.size() || !DialogText[layout] || !DialogBg[layout])
        return;
    CanShow = true;
    engine::ui::Text& label = *DialogText[layout];
    engine::ui::Image& back = *DialogBg[layout];
    // Otherwise the hide scheduled for an earlier line would close this one early.
    engine::tween::Kill(label.object());
    engine::tween::Kill(back.object());
    back.object().SetActive(true);
    label.SetText(text);
    if (auto* rect = back.object().Get<engine::ui::RectTransform>())
        rect->SetSize({label.PreferredSize().x + TextMargin, rect->Size().y});
    back.object().transform().SetLocalScale(glm::vec3(0));
    engine::tween::Scale(back.object().transform(), 1.0f, PopTime).OnComplete([] {
        if (auto* sound = VukFramework::VukSoundManager::Instance)
            sound->PlaySound(PopSound);
    });
    if (delay > 0) {
        // The delay can outlast the bubble, so the callback checks a Ref, not a bare this.
        engine::Ref<GameAuctionBubbleUi> self = this;
        engine::tween::Delay(label.object(), delay, [self] {
            if (self)
                self->HideDialog();
        });
    }
}

void GameAuctionBubbleUi::HideDialog()
{
    CanShow = false;
    for (auto& label : DialogText)
        if (label)
            engine::tween::Kill(label->object());
    const size_t layout = size_t(ShowType);
    if (layout < DialogBg.size() && DialogBg[layout]) {
        engine::tween::Kill(DialogBg[layout]->object());
        DialogBg[layout]->object().SetActive(false);
    }
}
