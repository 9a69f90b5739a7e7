/*
 * Measures the children, sums up what the group needs and hands out the room it gets. Measure
 * feeds both the sizes reported to the parent and the placing along the main axis, so the two rest
 * on the same numbers. Along the main axis the children share the room one after another; across
 * it each child is fitted to the inner extent on its own.
 */
#include "engine/ui/layout/LinearLayout.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>

namespace engine::ui {

std::vector<LinearLayout::ChildSizes> LinearLayout::Measure(int axis) const
{
    std::vector<ChildSizes> out;
    for (RectTransform* child : LayoutChildren()) {
        LayoutSizes s = LayoutUtility::Sizes(*child, axis);
        // Where the group does not control the size, the child's current size replaces both
        // minimum and preferred, while its flexible size still widens the slot it gets.
        if (!Controls(axis))
            s.min = s.preferred = child->Size()[axis];
        if (Expands(axis))
            s.flexible = std::max(s.flexible, 1.0f);
        out.push_back({child, s});
    }
    return out;
}

LayoutSizes LinearLayout::LayoutSize(int axis)
{
    return Total(Measure(axis), axis);
}

LayoutSizes LinearLayout::Total(const std::vector<ChildSizes>& children, int axis) const
{
    LayoutSizes total{padding.Total(axis), padding.Total(axis), 0};
    const bool along = axis == mainAxis_;
    float minExtent = 0, preferredExtent = 0;
    for (const ChildSizes& c : children) {
        if (along) {
            minExtent += c.sizes.min;
            preferredExtent += c.sizes.preferred;
            total.flexible += c.sizes.flexible;
        } else {
            minExtent = std::max(minExtent, c.sizes.min);
            preferredExtent = std::max(preferredExtent, c.sizes.preferred);
            total.flexible = std::max(total.flexible, c.sizes.flexible);
        }
    }
    // The empty case is kept apart because size() - 1 is unsigned and would wrap around.
    const float gaps = along && !children.empty() ? spacing * float(children.size() - 1) : 0;
    total.min += minExtent + gaps;
    total.preferred += preferredExtent + gaps;
    return total;
}

void LinearLayout::Arrange(int axis)
{
    if (axis == mainAxis_)
        ArrangeMain(axis);
    else
        ArrangeCross(axis);
}

void LinearLayout::ArrangeMain(int axis)
{
    // Measured once: each child's sizes may ask its text or its own children for theirs.
    const std::vector<ChildSizes> children = Measure(axis);
    const LayoutSizes total = Total(children, axis);
    const float size = rect().Size()[axis];
    // Between minimum and preferred sizes first; what remains beyond the preferred goes by flexible size.
    float towardsPreferred = 1;
    // With min 100, preferred 200 and size 150 this gives 0.5, so each child ends halfway between
    // its two sizes. Equal totals keep the 1 and avoid dividing by zero.
    if (total.preferred > total.min)
        towardsPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    float perFlexible = 0;
    if (size > total.preferred && total.flexible > 0)
        perFlexible = (size - total.preferred) / total.flexible;
    // Both totals contain padding and gaps; only the padding comes off, so the gaps still count as
    // used.
    const float used = glm::mix(total.min, total.preferred, towardsPreferred) - padding.Total(axis);
    float position = padding.Start(axis);
    // Flexible children already take up the spare room, so alignment shifts the whole run only
    // when none was shared out.
    if (perFlexible == 0)
        position += std::max(0.0f, size - padding.Total(axis) - used) * AlignmentFraction(axis);
    for (const ChildSizes& c : children) {
        const float slot = glm::mix(c.sizes.min, c.sizes.preferred, towardsPreferred) + c.sizes.flexible * perFlexible;
        // An uncontrolled child keeps its size and is aligned inside its slot: 40 wide in a slot
        // of 100, centred, it sits 30 in.
        const float childSize = Controls(axis) ? slot : c.rect->Size()[axis];
        c.rect->SetInsetAndSize(axis, position + (slot - childSize) * AlignmentFraction(axis), childSize);
        position += slot + spacing;
    }
}

void LinearLayout::ArrangeCross(int axis)
{
    const float inner = rect().Size()[axis] - padding.Total(axis);
    const auto place = [&](RectTransform& child, float childSize) {
        child.SetInsetAndSize(axis, padding.Start(axis) + (inner - childSize) * AlignmentFraction(axis), childSize);
    };
    // A group that leaves its children's size across alone only places them, and need not measure them.
    if (!Controls(axis)) {
        for (RectTransform* child : LayoutChildren())
            place(*child, child->Size()[axis]);
        return;
    }
    // A flexible child fills the inner extent, another stops at its preferred size, and neither
    // drops below its minimum even if that overflows. With inner 100, min 20 and preferred 60 the
    // result is 60, or 100 when flexible. The inner max keeps the upper bound of the clamp from
    // falling below the lower one.
    for (const ChildSizes& c : Measure(axis))
        place(*c.rect,
              std::clamp(inner, c.sizes.min, c.sizes.flexible > 0 ? std::max(inner, c.sizes.min) : c.sizes.preferred));
}

} // namespace engine::ui
