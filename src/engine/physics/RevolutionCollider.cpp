/*
 * Answers bounds and cast queries against a surface of revolution at the world scale each query
 * carries. Both queries first resolve that scale to a shape, and one cached scaled shape serves
 * repeated queries at the same scale. Without a profile, or at a scale of almost nothing, they
 * give default bounds and no hit.
 */
#include "engine/physics/RevolutionCollider.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

const RevolutionProfile RevolutionCollider::empty;

// Shares the immutable shapes with the original; warnedScale starts out false again, so the copy
// can give its own warning.
RevolutionCollider::RevolutionCollider(const RevolutionCollider& other)
    : Collider(other),
      unitShape(other.unitShape),
      scaledShape(other.scaledShape),
      scaledFor(other.scaledFor) {}

void RevolutionCollider::SetProfile(const RevolutionProfile& profile) {
    unitShape = std::make_shared<const RevolutionShape>(profile);
    scaledShape = unitShape;
    scaledFor = glm::vec3(1);
}

// The result is borrowed: SetProfile, or a call that rebuilds the cache for another scale, can
// free it.
const RevolutionShape* RevolutionCollider::ShapeAt(const glm::vec3& worldScale) const {
    if (!unitShape) return nullptr;
    if (worldScale == glm::vec3(1)) return unitShape.get();
    if (scaledShape && worldScale == scaledFor) return scaledShape.get();
    glm::vec3 size = glm::abs(worldScale);
    double scale = (double(size.x) + size.y + size.z) / 3;
    if (!(scale > 1e-9)) return nullptr;  // squashed to nothing
    double spread =
        std::max({std::fabs(size.x - scale), std::fabs(size.y - scale), std::fabs(size.z - scale)});
    if (spread > 1e-4 * scale && !warnedScale) {
        warnedScale = true;
        Log::Warning("RevolutionCollider on '" + gameObject().name + "' has a non-uniform scale (" +
                     std::to_string(worldScale.x) + ", " + std::to_string(worldScale.y) + ", " +
                     std::to_string(worldScale.z) + "); it scales by " + std::to_string(scale) +
                     " in every axis");
    }
    // Only the sign of y is passed on, since mirroring x or z leaves a surface of revolution
    // unchanged. A scale of (2, -2, 2.3) becomes 2.1, upside down.
    scaledShape =
        std::make_shared<const RevolutionShape>(unitShape->profile().Scaled(scale, worldScale.y < 0));
    scaledFor = worldScale;
    return scaledShape.get();
}

Collider::LocalBounds RevolutionCollider::BoundsAt(const glm::vec3& worldScale) const {
    const RevolutionShape* shape = ShapeAt(worldScale);
    if (!shape) return {};
    return {shape->boundsCenter(), shape->boundsRadius()};
}

std::optional<ShapeHit> RevolutionCollider::CastAt(const ShapeCast& localCast,
                                                   const glm::vec3& worldScale) const {
    const RevolutionShape* shape = ShapeAt(worldScale);
    if (!shape) return std::nullopt;
    return shape->Cast(localCast);
}

}  // namespace engine
