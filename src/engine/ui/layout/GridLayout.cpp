/*
 * Turns a child count into columns and rows, then gives every child a cell of the same size.
 * Sizing and placing both go through Columns and Extent. The height of a flexible grid depends on
 * its current width, so the horizontal axis has to be settled before the vertical one is asked
 * for.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float GridLayout::Extent(int axis, int cells) const
{
    if (cells <= 0)
        return padding.Total(axis);
    return padding.Total(axis) + cellSize[axis] * float(cells) + spacing[axis] * float(cells - 1);
}

int GridLayout::Columns(int childCount) const
{
    const int count = std::max(constraintCount, 1);
    switch (constraint) {
    case GridConstraint::FixedColumns: return count;
    // Rounds up so that no child is left over: 7 children in 3 rows give (7 + 2) / 3 = 3 columns.
    case GridConstraint::FixedRows: return std::max(1, (childCount + count - 1) / count);
    case GridConstraint::Flexible: break;
    }
    const float width = rect().Size().x - padding.Total(0);
    // A row has one gap fewer than cells, so one spacing is added first: width 320, cells of 100
    // and spacing 10 give 330 / 110 = 3.
    return std::max(1, int(std::floor((width + spacing.x) / (cellSize.x + spacing.x))));
}

LayoutSizes GridLayout::LayoutSize(int axis)
{
    const int n = int(LayoutChildren().size());
    if (axis == 0) {
        // Answers without reading the width, which may itself follow from this answer: at least
        // one column, ideally a roughly square block, so 10 children prefer 4 columns.
        if (constraint == GridConstraint::Flexible)
            return {Extent(0, std::min(n, 1)), Extent(0, int(std::ceil(std::sqrt(float(n))))), -1};
        const int columns = std::min(Columns(n), std::max(n, 1));
        return {Extent(0, columns), Extent(0, columns), -1};
    }
    const int columns = Columns(n);
    const int rows = (n + columns - 1) / columns;
    return {Extent(1, rows), Extent(1, rows), -1};
}

void GridLayout::Arrange(int axis)
{
    const std::vector<RectTransform*> children = LayoutChildren();
    const int n = int(children.size());
    const int columns = Columns(n);
    const int rows = (n + columns - 1) / std::max(columns, 1);
    const int cells = axis == 0 ? std::min(columns, n) : rows;
    const float used = Extent(axis, cells) - padding.Total(axis);
    const float free = rect().Size()[axis] - padding.Total(axis) - used;
    // When the cells overflow, they start at the padding instead of being shifted out before it.
    const float start = padding.Start(axis) + std::max(0.0f, free) * AlignmentFraction(axis);
    for (int i = 0; i < n; ++i) {
        const int cell = axis == 0 ? i % columns : i / columns;
        children[size_t(i)]->SetInsetAndSize(axis, start + float(cell) * (cellSize[axis] + spacing[axis]),
                                             cellSize[axis]);
    }
}

} // namespace engine::ui
