#pragma once
// Places the entries of a list on a grid of `column` columns around an origin: entry i goes to
// column i mod column, row i div column, rows from the top down. `anchor` (0..1 per axis) says
// which point of the grid's extent sits at the origin: 0.5 centres it.
#include <glm/vec2.hpp>

class UI_ListSystem {
public:
    glm::vec2 entrySize{0, 0};
    int column = 5;
    int count = 0;
    float spacing = 2;
    glm::vec2 anchor{0.5f, 0.5f};
    // Columns and rows in use (computed by Calculate).
    int lengthX = 0;
    int lengthY = 0;

    void Calculate();
    // The centre of entry `index`.
    glm::vec2 Position(int index) const;
    // The grid's extent: columns and rows of entries with spacing between them.
    glm::vec2 TotalSize() const;
};
