/*
 * Merges the sizes that an object's enabled layout elements report for one axis into a single
 * answer, and tells whether the object opts out of its parent's layout.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"

#include <algorithm>
#include <climits>

namespace engine::ui {

LayoutSizes LayoutUtility::Sizes(const RectTransform& rect, int axis)
{
    LayoutSizes out;
    // Priority is tracked for each value separately, so a LayoutElement that sets only the
    // preferred width leaves the minimum to an image or text. At equal priority the larger value
    // wins.
    int priority[3] = {INT_MIN, INT_MIN, INT_MIN};
    for (const auto& c : rect.object().Components()) {
        auto* element = dynamic_cast<ILayoutElement*>(c.get());
        if (!element || !c->Enabled())
            continue;
        const LayoutSizes s = element->LayoutSize(axis);
        const int p = element->LayoutPriority();
        const float values[3] = {s.min, s.preferred, s.flexible};
        float* slots[3] = {&out.min, &out.preferred, &out.flexible};
        for (int i = 0; i < 3; ++i)
            if (values[i] >= 0 && (p > priority[i] || (p == priority[i] && values[i] > *slots[i]))) {
                *slots[i] = values[i];
                priority[i] = p;
            }
    }
    out.min = std::max(out.min, 0.0f);
    // Has to follow the clamping of the minimum, which it uses as its floor: min 50 with preferred
    // 30 yields 50.
    out.preferred = std::max(out.preferred, out.min);
    out.flexible = std::max(out.flexible, 0.0f);
    return out;
}

bool LayoutUtility::Ignored(const RectTransform& rect)
{
    bool ignored = false;
    rect.object().ForEach<LayoutElement>(
        [&](const LayoutElement& e) { ignored = ignored || (e.Enabled() && e.ignoreLayout); });
    return ignored;
}

} // namespace engine::ui
