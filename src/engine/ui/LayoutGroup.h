#pragma once
// Layout groups place their active children (those not ignoring layout) inside their own
// rectangle, minus padding. Children are anchored at the group's top-left corner.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class RectTransform;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float minWidth() const override { return total[0][0]; }
    float preferredWidth() const override { return total[0][1]; }
    float flexibleWidth() const override { return total[0][2]; }
    float minHeight() const override { return total[1][0]; }
    float preferredHeight() const override { return total[1][1]; }
    float flexibleHeight() const override { return total[1][2]; }

protected:
    // The children that take part, in order.
    std::vector<RectTransform*> LayoutChildren() const;
    // Alignment along an axis (0 x, 1 y) as a fraction: 0 left/top, 0.5 centre, 1 right/bottom.
    float AlignmentOnAxis(int axis) const;
    // Places a child: `pos` from the group's inner top-left, `size` its size; y runs downward.
    void PlaceChild(RectTransform& child, int axis, float pos, float size, bool setSize) const;

    float total[2][3] = {};  // per axis: min, preferred, flexible
};

// A row (horizontal) or a column (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true, childControlHeight = true;
    bool childForceExpandWidth = true, childForceExpandHeight = true;
    bool reverseArrangement = false;

    void CalculateLayoutInputs() override;
    void SetLayout() override;

    // Switches the arrangement (used by layouts that follow the screen's orientation).
    void SetVertical(bool value) { vertical = value; }
    bool isVertical() const { return vertical; }

protected:
    bool vertical = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() { vertical = false; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() { vertical = true; }
};

// Equal cells in rows and columns.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputs() override;
    void SetLayout() override;

protected:
    // Columns and rows used for `count` children in the current rectangle.
    glm::ivec2 GridShape(int count) const;
};

}  // namespace engine
