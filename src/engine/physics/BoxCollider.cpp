/*
 * Gives a box's bounding sphere and shape casts, both with the world scale applied to centre and
 * size.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/BoxShape.h"

namespace engine {

Collider::LocalBounds BoxCollider::BoundsAt(const glm::vec3& worldScale) const {
    // The margin absorbs rounding and keeps the radius above zero.
    return {center * worldScale, glm::length(0.5f * size * worldScale) * 1.0001f + 1e-6f};
}

std::optional<ShapeHit> BoxCollider::CastAt(const ShapeCast& localCast, const glm::vec3& worldScale) const {
    return BoxShape(center * worldScale, 0.5f * size * worldScale).Cast(localCast);
}

}  // namespace engine
