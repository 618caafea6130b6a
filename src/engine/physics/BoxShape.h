#pragma once
// Exact ray and sphere casts against a solid box, in the box's own frame (axis aligned there).
// A ray that starts inside the box does not hit it (it only hits surfaces it enters); a sphere
// that overlaps the box where it starts hits at distance 0.
#include <optional>

#include <glm/glm.hpp>

#include "engine/physics/ShapeCast.h"

namespace engine {

class BoxShape {
public:
    BoxShape() = default;
    // `halfExtents` in each axis, all >= 0, around `center`.
    BoxShape(glm::vec3 center, glm::vec3 halfExtents) : centerPoint(center), half(glm::abs(halfExtents)) {}

    std::optional<ShapeHit> Cast(const ShapeCast& cast) const;
    // The box point nearest to `point` (the point itself when inside), `distance` the gap.
    glm::vec3 ClosestPoint(const glm::vec3& point) const;

    glm::vec3 center() const { return centerPoint; }
    glm::vec3 halfExtents() const { return half; }

private:
    glm::vec3 centerPoint{0};
    glm::vec3 half{0.5f};
};

}  // namespace engine
