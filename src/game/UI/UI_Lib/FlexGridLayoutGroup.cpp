/*
 * Derives the cell size from the rectangle and the number of children, then places the children in
 * that grid. Shape turns the count into columns and rows, and CellSizeFor divides the space by
 * them; measuring and placing both go through these two, so they follow the same rules. cellSize
 * is a result here: either step overwrites what was set before.
 */
#include "game/UI/UI_Lib/FlexGridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

glm::ivec2 FlexGridLayoutGroup::Shape(int count) const {
    int columns;
    // With fixed rows, the 0.001 taken off before rounding up keeps a quotient that lands a hair
    // above a whole number from adding a column. 7 children in 3 rows give 2.33, so 3 columns.
    if (constraint == Constraint::FixedColumnCount)
        columns = constraintCount;
    else if (constraint == Constraint::FixedRowCount)
        columns = int(std::ceil(float(count) / float(std::max(1, constraintCount)) - 0.001f));
    else
        columns = int(std::ceil(std::sqrt(float(count))));
    // At least one column and one row, even without children, so that CellSizeFor never divides by
    // zero.
    columns = std::max(1, columns);
    int rows = std::max(1, int(std::ceil(float(count) / float(columns))));
    return {columns, rows};
}

glm::vec2 FlexGridLayoutGroup::CellSizeFor(int count) const {
    glm::vec2 size = engine::RectOf(gameObject()).size();
    glm::ivec2 shape = Shape(count);
    // n cells have n - 1 gaps between them: a width of 320 with 20 of padding and a spacing of 20
    // leaves two columns 140 each.
    glm::vec2 cell{(size.x - padding.horizontal() - spacing.x * float(shape.x - 1)) / float(shape.x),
                   (size.y - padding.vertical() - spacing.y * float(shape.y - 1)) / float(shape.y)};
    // The side that follows the ratio gives up its share of the space, so the grid may end up
    // smaller or larger than the rectangle on that axis.
    if (useAspectRatio) {
        if (constraint == Constraint::FixedColumnCount)
            cell.y = cell.x * aspectRatio;
        else
            cell.x = cell.y / std::max(aspectRatio, 1e-6f);
    }
    return cell;
}

void FlexGridLayoutGroup::CalculateLayoutInputs() {
    int n = int(LayoutChildren().size());
    cellSize = CellSizeFor(n);
    glm::ivec2 shape = Shape(n);
    int minColumns = constraint == Constraint::Flexible ? 1 : shape.x;
    if (constraint == Constraint::FixedColumnCount) minColumns = std::max(1, constraintCount);
    // Each column is counted with a gap and one gap is taken back: 3 columns of 100 with a spacing
    // of 10 need 3 x 110 - 10 = 320, plus padding.
    total[0][0] = padding.horizontal() + (cellSize.x + spacing.x) * float(minColumns) - spacing.x;
    total[0][1] = padding.horizontal() + (cellSize.x + spacing.x) * float(shape.x) - spacing.x;
    total[0][2] = -1;
    total[1][0] = total[1][1] = padding.vertical() + (cellSize.y + spacing.y) * float(shape.y) - spacing.y;
    total[1][2] = -1;
}

void FlexGridLayoutGroup::SetLayout() {
    auto children = LayoutChildren();
    int n = int(children.size());
    if (n == 0) return;
    // Computed again, since the rectangle may have changed size since the inputs were calculated.
    cellSize = CellSizeFor(n);
    glm::ivec2 shape = Shape(n);
    glm::vec2 size = engine::RectOf(gameObject()).size();
    const bool alongX = startAxis == Axis::Horizontal;
    // Along the start axis a line holds the computed count; the other count follows.
    int perLine = alongX ? shape.x : std::max(1, int(std::ceil(float(n) / float(shape.x))));
    // 5 children with 3 columns: along x a line holds 3, giving 3 x 2 cells; along y a line holds
    // ceil(5 / 3) = 2, again giving 3 x 2. With fewer children than a line holds, the block
    // shrinks to them, and the alignment works on that smaller block.
    int countX = alongX ? std::min(shape.x, n) : int(std::ceil(float(n) / float(perLine)));
    int countY = alongX ? int(std::ceil(float(n) / float(perLine))) : std::min(perLine, n);
    glm::vec2 required{float(countX) * cellSize.x + float(countX - 1) * spacing.x,
                       float(countY) * cellSize.y + float(countY - 1) * spacing.y};
    glm::vec2 start{padding.left + (size.x - padding.horizontal() - required.x) * AlignmentOnAxis(0),
                    padding.top + (size.y - padding.vertical() - required.y) * AlignmentOnAxis(1)};
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x = alongX ? i % perLine : i / perLine;
        int y = alongX ? i / perLine : i % perLine;
        // Mirrored within the used cells, so the block stays where the alignment put it.
        if (fromRight) x = countX - 1 - x;
        if (fromBottom) y = countY - 1 - y;
        PlaceChild(*children[size_t(i)], 0, start.x + (cellSize.x + spacing.x) * float(x), cellSize.x, true);
        PlaceChild(*children[size_t(i)], 1, start.y + (cellSize.y + spacing.y) * float(y), cellSize.y, true);
    }
}
