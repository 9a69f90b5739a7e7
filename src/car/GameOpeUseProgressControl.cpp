/*
 * Swaps the bar's pictures between two sizes and places marker lines along its height.
 */
#include "car/GameOpeUseProgressControl.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace {

void TakeSprite(engine::ui::Image* image, const std::shared_ptr<engine::ui::Sprite>& sprite)
{
    if (!image)
        return;
    image->SetSprite(sprite);
    // The size is taken from the current sprite, so this must follow SetSprite.
    image->SetNativeSize();
}

} // namespace

void GameOpeUseProgressControl::SetBigSprite(bool big)
{
    const size_t i = big ? 1 : 0;
    TakeSprite(ProgressBarBgImage.Get(), ProgressBgSprites[i]);
    TakeSprite(ProgressBarFillImage.Get(), ProgressFillSprites[i]);
}

void GameOpeUseProgressControl::SetLinePos(engine::Object& line, float p)
{
    // A straight blend between the limits: with -110 and 46, p = 0.5 gives -110 + 156 * 0.5 = -32.
    // p is not clamped, so values outside 0..1 land beyond the limits.
    const float y = PosYLimitVec.x + (PosYLimitVec.y - PosYLimitVec.x) * p;
    // On a laid-out interface the layout owns the local position; the anchored position is what it keeps.
    if (auto* rect = line.Get<engine::ui::RectTransform>()) {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        return;
    }
    glm::vec3 at = line.transform().LocalPosition();
    at.y = y;
    line.transform().SetLocalPosition(at);
}

void GameOpeUseProgressControl::SetVisible(bool on)
{
    object().SetActive(on);
}
