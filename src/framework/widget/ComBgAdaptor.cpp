/*
 * Fills the unset rectangles with defaults when created, then sets the target's scale once; later
 * changes of the canvas size are not followed.
 */
#include "framework/widget/ComBgAdaptor.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/popup/VukDialogManager.h"

#include <algorithm>

namespace VukFramework {

float ComBgAdaptor::CoverFactor(glm::vec2 canvas, glm::vec2 background)
{
    if (background.x <= 0 || background.y <= 0)
        return 1;
    // The larger ratio covers both sides: a 1000 by 2000 canvas over a 500 by 500 background gives
    // 2 and 4, so the scale is 4 and the width overhangs.
    return std::max(canvas.x / background.x, canvas.y / background.y);
}

void ComBgAdaptor::OnCreate()
{
    auto* own = object().Get<engine::ui::RectTransform>();
    if (!BgRect)
        BgRect = own;
    if (!TargetRect)
        TargetRect = own;
    if (!CanvasRect && VukDialogManager::Instance && VukDialogManager::Instance->uiParent)
        CanvasRect = VukDialogManager::Instance->uiParent->Get<engine::ui::RectTransform>();
    if (!BgRect || !TargetRect || !CanvasRect)
        return;
    TargetRect->transform().SetLocalScale(CoverFactor(CanvasRect->Size(), BgRect->Size()) * OriginScale);
}

} // namespace VukFramework
