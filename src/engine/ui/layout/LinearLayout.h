#pragma once
// Children in a row (HorizontalLayout) or a column (VerticalLayout), `spacing` apart. When the group controls its
// children's size along an axis it gives each its minimum, then its preferred size as far as room allows, then
// shares what is left by flexible size; force-expand counts every child as at least 1 flexible.

#include "engine/ui/layout/LayoutGroup.h"

namespace engine::ui {

class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    bool controlWidth = true, controlHeight = true;
    bool expandWidth = false, expandHeight = false;

    void Arrange(int axis) override;
    LayoutSizes LayoutSize(int axis) override;

protected:
    explicit LinearLayout(int mainAxis) : mainAxis_(mainAxis) {}

private:
    struct ChildSizes {
        RectTransform* rect = nullptr;
        LayoutSizes sizes;
    };
    std::vector<ChildSizes> Measure(int axis) const;
    // The group's own sizes along `axis` from its children's, as Measure gave them.
    LayoutSizes Total(const std::vector<ChildSizes>& children, int axis) const;
    void ArrangeMain(int axis);
    void ArrangeCross(int axis);
    bool Controls(int axis) const { return axis == 0 ? controlWidth : controlHeight; }
    bool Expands(int axis) const { return axis == 0 ? expandWidth : expandHeight; }

    int mainAxis_;
};

} // namespace engine::ui
