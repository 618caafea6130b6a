/*
 * Sizes and places the children of rows, columns and grids in two passes. CalculateLayoutInputs
 * measures the children and stores the group's own sizes in `total`, with padding included in min
 * and preferred. SetLayout then shares out the group's actual rectangle and writes each child
 * through PlaceChild. Rows and columns read `total` back in SetLayout, so measuring has to come
 * first; the grid works out its shape again from the rectangle.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// --- base ---

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> list;
    // Looks at direct children only and skips those without a RectTransform, so they take up no
    // spacing and no grid cell.
    for (Transform* t : transform().children()) {
        GameObject& o = t->gameObject();
        if (!o.activeInHierarchy() || IgnoresLayout(o)) continue;
        if (auto* r = o.GetComponent<RectTransform>()) list.push_back(r);
    }
    return list;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The enum runs row by row in threes: MiddleRight is 5, so 5 % 3 = 2 gives 1.0 on x and 5 / 3
    // = 1 gives 0.5 on y.
    int a = int(childAlignment);
    return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float pos, float size, bool setSize) const {
    child.drivenByLayout = true;
    if (axis == 0) {
        // Both anchors on one edge span nothing, so sizeDelta is the child's whole size. The pivot
        // term turns an edge position into a pivot position: pos 10, width 100 and pivot 0.5 give
        // 60.
        child.anchorMin.x = child.anchorMax.x = 0;
        if (setSize) child.sizeDelta.x = size;
        child.anchoredPosition.x = pos + child.sizeDelta.x * child.pivot.x;
    } else {
        child.anchorMin.y = child.anchorMax.y = 1;
        if (setSize) child.sizeDelta.y = size;
        // Local y grows upward while pos counts down from the top, hence the minus: pos 10, height
        // 40 and pivot 0.5 give -30.
        child.anchoredPosition.y = -(pos + child.sizeDelta.y * (1 - child.pivot.y));
    }
}

// --- rows and columns ---

namespace {
struct ChildSizes {
    float min, preferred, flexible;
};

ChildSizes SizesOf(RectTransform& child, int axis, bool control, bool forceExpand) {
    ChildSizes s{};
    if (control) {
        LayoutSizes l = ReadLayoutSizes(child.gameObject());
        s = axis == 0 ? ChildSizes{l.minW, l.preferredW, l.flexibleW} : ChildSizes{l.minH, l.preferredH, l.flexibleH};
    } else {
        // A child whose size is not controlled can't shrink, so its current size serves as both
        // min and preferred.
        float current = child.sizeDelta[axis];
        s = {current, current, 0};
    }
    if (forceExpand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputs() {
    auto children = LayoutChildren();
    for (int axis = 0; axis < 2; ++axis) {
        // True on the stacking axis: x for a row, y for a column. Sizes add up there; on the other
        // axis the largest child decides.
        bool along = (axis == 1) == vertical;
        bool control = axis == 0 ? childControlWidth : childControlHeight;
        bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
        float pad = axis == 0 ? padding.horizontal() : padding.vertical();
        float mn = 0, pref = 0, flex = 0;
        for (RectTransform* c : children) {
            ChildSizes s = SizesOf(*c, axis, control, expand);
            if (along) {
                mn += s.min;
                pref += s.preferred;
                flex += s.flexible;
            } else {
                mn = std::max(mn, s.min);
                pref = std::max(pref, s.preferred);
                flex = std::max(flex, s.flexible);
            }
        }
        // n children have n - 1 gaps. Without the empty check the unsigned size() - 1 would wrap
        // to a huge number.
        if (along && !children.empty()) {
            mn += spacing * float(children.size() - 1);
            pref += spacing * float(children.size() - 1);
        }
        total[axis][0] = mn + pad;
        total[axis][1] = std::max(pref, mn) + pad;
        total[axis][2] = flex;
    }
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    auto children = LayoutChildren();
    // Reverses this local list only. Measuring needs no such step, since its sums and maxima don't
    // depend on order.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    glm::vec2 size = RectOf(gameObject()).size();
    for (int axis = 0; axis < 2; ++axis) {
        bool along = (axis == 1) == vertical;
        bool control = axis == 0 ? childControlWidth : childControlHeight;
        bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
        float padStart = axis == 0 ? padding.left : padding.top;
        float pad = axis == 0 ? padding.horizontal() : padding.vertical();
        float available = size[axis] - pad;
        float alignment = AlignmentOnAxis(axis);

        if (!along) {
            for (RectTransform* c : children) {
                ChildSizes s = SizesOf(*c, axis, control, expand);
                // Across the stacking axis each child is fitted on its own. With 80 available, min
                // 20 and preferred 50, a child without flexible size gets 50 and a flexible one
                // gets 80.
                float childSize = control ? std::clamp(available, s.min, s.flexible > 0 ? size[axis] : s.preferred)
                                          : c->sizeDelta[axis];
                PlaceChild(*c, axis, padStart + (available - childSize) * alignment, childSize, control);
            }
            continue;
        }

        // Padding comes off to match `available`; the spacing between children stays included.
        float minTotal = total[axis][0] - pad, prefTotal = total[axis][1] - pad, flexTotal = total[axis][2];
        float pos = padStart;
        float minMaxLerp = 1, flexMultiplier = 0;
        if (available < prefTotal) {
            // Too little room for the preferred sizes: all children shrink by the same share of
            // their min-to-preferred range. Totals of 100 and 200 with 150 available give 0.5, so
            // a child of 40 to 80 gets 60. Below the min total the factor stays 0 and the children
            // overflow.
            minMaxLerp = prefTotal > minTotal ? std::clamp((available - minTotal) / (prefTotal - minTotal), 0.0f, 1.0f) : 0;
        } else if (flexTotal > 0) {
            // Spare room per unit of flexible weight: 60 left over with a total weight of 3 gives
            // 20 per unit.
            flexMultiplier = (available - prefTotal) / flexTotal;
        } else {
            pos += (available - prefTotal) * alignment;  // the row is narrower: align it
        }
        for (RectTransform* c : children) {
            ChildSizes s = SizesOf(*c, axis, control, expand);
            float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexMultiplier;
            PlaceChild(*c, axis, pos, childSize, control);
            // PlaceChild left an uncontrolled child's size alone, so the next position follows
            // from its real size, not from childSize.
            pos += (control ? childSize : c->sizeDelta[axis]) + spacing;
        }
    }
}

// --- grid ---

glm::ivec2 GridLayoutGroup::GridShape(int count) const {
    glm::vec2 size = RectOf(gameObject()).size();
    int cols = 1, rows = 1;
    switch (constraint) {
    case Constraint::FixedColumnCount:
        cols = std::max(1, constraintCount);
        // Rounds up so that a partly filled last row counts: 7 children in 3 columns need 3 rows.
        // The small subtraction keeps a rounding error from adding a row.
        rows = int(std::ceil(float(count) / float(cols) - 0.001f));
        break;
    case Constraint::FixedRowCount:
        rows = std::max(1, constraintCount);
        cols = int(std::ceil(float(count) / float(rows) - 0.001f));
        break;
    case Constraint::Flexible:
        // n columns have n - 1 gaps, so one spacing is added before dividing: width 320, cells of
        // 100 and spacing 10 give 330 / 110 = 3 columns.
        cols = std::max(1, int(std::floor((size.x - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        rows = int(std::ceil(float(count) / float(cols)));
        break;
    }
    return {std::max(cols, 1), std::max(rows, 1)};
}

void GridLayoutGroup::CalculateLayoutInputs() {
    int n = int(LayoutChildren().size());
    int minCols = 1, prefCols = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minCols = prefCols = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        minCols = prefCols = int(std::ceil(float(n) / float(std::max(1, constraintCount)) - 0.001f));
    } else {
        // Prefers a roughly square grid, such as 4 columns for 10 children, while the min stays at
        // one column.
        prefCols = int(std::ceil(std::sqrt(float(n))));
    }
    total[0][0] = padding.horizontal() + (cellSize.x + spacing.x) * float(minCols) - spacing.x;
    total[0][1] = padding.horizontal() + (cellSize.x + spacing.x) * float(prefCols) - spacing.x;
    total[0][2] = -1;
    // In Flexible mode the row count, and so the height, depends on the group's current width.
    glm::ivec2 shape = GridShape(n);
    total[1][0] = total[1][1] = padding.vertical() + (cellSize.y + spacing.y) * float(shape.y) - spacing.y;
    total[1][2] = -1;
}

void GridLayoutGroup::SetLayout() {
    auto children = LayoutChildren();
    int n = int(children.size());
    if (n == 0) return;
    glm::vec2 size = RectOf(gameObject()).size();
    glm::ivec2 shape = GridShape(n);
    int perMain = startAxis == Axis::Horizontal ? shape.x : shape.y;
    int countX, countY;
    if (startAxis == Axis::Horizontal) {
        // Counts the columns and rows really occupied, so alignment moves the visible block: 2
        // children in a 5-column grid are aligned as 2 columns. The clamp needs n of at least 1,
        // which the early return ensures.
        countX = std::clamp(shape.x, 1, n);
        countY = std::clamp(shape.y, 1, int(std::ceil(float(n) / float(perMain))));
    } else {
        countY = std::clamp(shape.y, 1, n);
        countX = std::clamp(shape.x, 1, int(std::ceil(float(n) / float(perMain))));
    }
    glm::vec2 required{float(countX) * cellSize.x + float(countX - 1) * spacing.x,
                       float(countY) * cellSize.y + float(countY - 1) * spacing.y};
    glm::vec2 start{padding.left + (size.x - padding.horizontal() - required.x) * AlignmentOnAxis(0),
                    padding.top + (size.y - padding.vertical() - required.y) * AlignmentOnAxis(1)};
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis == Axis::Horizontal) {
            x = i % perMain;
            y = i / perMain;
        } else {
            x = i / perMain;
            y = i % perMain;
        }
        // Mirrors the index within the occupied cells: with 3 columns, index 0 becomes 2. The
        // block itself stays where alignment put it.
        if (fromRight) x = countX - 1 - x;
        if (fromBottom) y = countY - 1 - y;
        PlaceChild(*children[size_t(i)], 0, start.x + (cellSize.x + spacing.x) * float(x), cellSize.x, true);
        PlaceChild(*children[size_t(i)], 1, start.y + (cellSize.y + spacing.y) * float(y), cellSize.y, true);
    }
}

}  // namespace engine
