#pragma once
// A camera's rectangle: corner (x, y) from the bottom left and size, in viewport units (0..1 of
// the target) or in pixels.
#include <glm/glm.hpp>

namespace engine {

struct ViewportRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    glm::vec2 position() const { return {x, y}; }
    glm::vec2 size() const { return {width, height}; }
    bool Contains(const glm::vec2& p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }

    bool operator==(const ViewportRect&) const = default;
};

}  // namespace engine
