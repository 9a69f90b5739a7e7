/*
 * Resizes an object along one axis to the minimum or preferred size that LayoutUtility combines
 * from its components, leaving its other dimension alone; without a RectTransform or a fit mode
 * nothing changes.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine::ui {

void ContentSizeFitter::Fit(int axis)
{
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rt = object().Get<RectTransform>();
    if (mode == FitMode::Unconstrained || !rt)
        return;
    const LayoutSizes s = LayoutUtility::Sizes(*rt, axis);
    glm::vec2 size = rt->Size();
    size[axis] = mode == FitMode::MinSize ? s.min : s.preferred;
    rt->SetSize(size);
}

} // namespace engine::ui
