#pragma once
// Children in cells of one size, row by row from the upper left. The number of columns is fixed, follows from a
// fixed number of rows, or is as many as the width holds.

#include "engine/ui/layout/LayoutGroup.h"

#include <glm/glm.hpp>

namespace engine::ui {

enum class GridConstraint { Flexible, FixedColumns, FixedRows };

class GridLayout : public LayoutGroup {
public:
    glm::vec2 cellSize{100};
    glm::vec2 spacing{0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void Arrange(int axis) override;
    LayoutSizes LayoutSize(int axis) override;
    // Columns at the current width.
    int Columns(int childCount) const;

private:
    float Extent(int axis, int cells) const;
};

} // namespace engine::ui
