/*
 * Gathers the children a group may place, in hierarchy order, and supplies the rectangle and
 * alignment fraction that the concrete layouts place them with.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine::ui {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const
{
    std::vector<RectTransform*> out;
    const Object& o = object();
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        Object& child = o.Child(i);
        if (!child.ActiveSelf() || child.Destroying())
            continue;
        if (RectTransform* rt = child.Get<RectTransform>(); rt && !LayoutUtility::Ignored(*rt))
            out.push_back(rt);
    }
    return out;
}

RectTransform& LayoutGroup::rect() const
{
    return *object().Get<RectTransform>();
}

float LayoutGroup::AlignmentFraction(int axis) const
{
    const int index = int(childAlignment);
    // The enum runs row by row in threes, so its order matters: MiddleRight is 5, giving 5 % 3 = 2
    // (1.0 across) and 5 / 3 = 1 (0.5 down).
    const int step = axis == 0 ? index % 3 : index / 3;
    return float(step) * 0.5f;
}

} // namespace engine::ui
