#pragma once
// A grid whose cells grow to fill its rectangle: the column count comes from the constraint
// (a fixed column count, a fixed row count, or the square root of the number of children,
// rounded up), and the cells share the width and the height left after padding and spacing.
// With useAspectRatio one side follows the other: height = width x aspectRatio for a fixed
// column count, else width = height / aspectRatio. Placement (start corner, start axis,
// alignment) is the grid's.
//
// Its minimum width is that of one column (or of the fixed count), its preferred width that of
// the computed columns.
#include <glm/vec2.hpp>

#include "engine/ui/LayoutGroup.h"

class FlexGridLayoutGroup : public engine::GridLayoutGroup {
public:
    bool useAspectRatio = false;
    float aspectRatio = 1;  // height / width of a cell

    FlexGridLayoutGroup() {
        constraint = Constraint::FixedColumnCount;
        constraintCount = 2;
    }

    // Columns and rows for `count` children.
    glm::ivec2 Shape(int count) const;
    // The cell size for `count` children in the current rectangle.
    glm::vec2 CellSizeFor(int count) const;

    void CalculateLayoutInputs() override;
    void SetLayout() override;
};
