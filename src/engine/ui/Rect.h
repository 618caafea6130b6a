/*
 * Plain value type for layout rectangles, convertible between corner-and-size and min-max form.
 */
#pragma once
// An axis-aligned rectangle: corner (x, y) and size, y up.
#include <glm/vec2.hpp>

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // All four edges count as inside, so a point on a shared edge belongs to both neighbours.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    // Expects lo <= hi; swapped corners give negative sizes.
    static Rect MinMax(glm::vec2 lo, glm::vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
