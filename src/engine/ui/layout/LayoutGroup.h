#pragma once
// The base of the layout groups: it places the object's active children (those with a rectangle, and not ignoring
// layout) inside its rectangle less the padding, and tells its own parent what it needs. The layout pass asks each
// group to arrange the horizontal axis of the whole tree first and the vertical one after, so that a text's height
// can follow its width.

#include "engine/scene/Component.h"
#include "engine/ui/layout/ILayoutElement.h"

#include <vector>

namespace engine::ui {

class RectTransform;

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    // Along an axis: the total, and the side the layout counts from (left, or top).
    float Total(int axis) const { return axis == 0 ? left + right : top + bottom; }
    float Start(int axis) const { return axis == 0 ? left : top; }
};

class LayoutGroup : public Component, public ILayoutElement {
public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    // Sets the children's size or position along `axis` (0 horizontal, 1 vertical).
    virtual void Arrange(int axis) = 0;
    // The children a layout places, in order.
    std::vector<RectTransform*> LayoutChildren() const;

protected:
    RectTransform& rect() const;
    // 0 at the start of the axis (left, top), 1 at its end.
    float AlignmentFraction(int axis) const;
};

} // namespace engine::ui
