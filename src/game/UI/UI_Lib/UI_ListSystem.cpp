/*
 * Turns an entry count and a column limit into a grid's extent and its entries' centres. Calculate
 * has to run after count or column changes, because TotalSize and Position read the lengths it
 * stores.
 */
#include "game/UI/UI_Lib/UI_ListSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

void UI_ListSystem::Calculate() {
    int columns = std::max(1, column);
    lengthX = std::min(count, columns);
    // Rounds up for a partly filled last row: 7 entries in 5 columns give lengthX 5 and lengthY 2.
    lengthY = int(std::ceil(float(count) / float(columns)));
}

glm::vec2 UI_ListSystem::TotalSize() const {
    return {entrySize.x * float(lengthX) + spacing * float(std::max(0, lengthX - 1)),
            entrySize.y * float(lengthY) + spacing * float(std::max(0, lengthY - 1))};
}

glm::vec2 UI_ListSystem::Position(int index) const {
    int columns = std::max(1, column);
    glm::vec2 a = glm::clamp(anchor, glm::vec2(0), glm::vec2(1));
    glm::vec2 total = TotalSize();
    // Along each axis the grid spans -(1 - a) * total .. a * total around the origin.
    float left = -(1 - a.x) * total.x, right = a.x * total.x;
    float bottom = -(1 - a.y) * total.y, top = a.y * total.y;
    int c = index % columns, r = index / columns;
    float firstX = left + entrySize.x / 2, lastX = right - entrySize.x / 2;
    // A single column takes the middle, as the division would be by zero. Three columns 10 wide
    // with spacing 2 and anchor 0.5 span -17 to 17, so the centres are -12, 0 and 12.
    float x = lengthX > 1 ? firstX + (lastX - firstX) * float(c) / float(lengthX - 1) : (left + right) / 2;
    float firstY = top - entrySize.y / 2, lastY = bottom + entrySize.y / 2;
    float y = lengthY > 1 ? firstY + (lastY - firstY) * float(r) / float(lengthY - 1) : (bottom + top) / 2;
    return {x, y};
}
