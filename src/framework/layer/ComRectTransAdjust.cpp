/*
 * Copies one rectangle's size, plus an offset, onto another along the chosen axes when the
 * component's own rectangle changes size.
 */
#include "framework/layer/ComRectTransAdjust.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace VukFramework {

void ComRectTransAdjust::OnCreate()
{
    if (!FromRect)
        FromRect = object().Get<engine::ui::RectTransform>();
}

// Only the component's own rectangle is watched; when FromRect is a different one, a change to it
// alone needs a call to Adjust.
void ComRectTransAdjust::LateUpdate()
{
    auto* own = object().Get<engine::ui::RectTransform>();
    if (!own || own->Size() == lastSize_)
        return;
    lastSize_ = own->Size();
    Adjust();
}

void ComRectTransAdjust::Adjust()
{
    if (!TartgetRect || !FromRect || TartgetRect == FromRect)
        return;
    // Starting from the present size leaves an axis that is not selected unchanged.
    glm::vec2 size = TartgetRect->Size();
    const glm::vec2 from = FromRect->Size() + SizeOffset;
    if (AdjustType == AdjustAxis::Width || AdjustType == AdjustAxis::All)
        size.x = from.x;
    if (AdjustType == AdjustAxis::Height || AdjustType == AdjustAxis::All)
        size.y = from.y;
    TartgetRect->SetSize(size);
}

} // namespace VukFramework
