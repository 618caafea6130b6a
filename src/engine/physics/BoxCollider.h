#pragma once
// A solid box collider, axis aligned in its object's frame (the ground, walls, a table top).
// A ray that starts inside the box does not hit it; a sphere that starts overlapping it hits at
// distance 0.
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    // Centre and full size of the box in the object's local units (scaled by its world scale).
    glm::vec3 center{0};
    glm::vec3 size{1};

protected:
    LocalBounds BoundsAt(const glm::vec3& worldScale) const override;
    std::optional<ShapeHit> CastAt(const ShapeCast& localCast, const glm::vec3& worldScale) const override;
};

}  // namespace engine
