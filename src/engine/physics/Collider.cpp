/*
 * Turns a world-space ray or sphere cast into a shape query and carries the answer back. Raycast
 * and SphereCast both funnel into Cast, which takes position and rotation out of the cast, lets
 * the subclass's CastAt test the shape, then restores them on the hit. The enable and destroy
 * hooks keep the World's PhysicsScene informed.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsScene.h"

namespace engine {

Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

std::optional<RaycastHit> Collider::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance) const {
    return SphereCast(origin, 0, direction, maxDistance);
}

std::optional<RaycastHit> Collider::SphereCast(const glm::vec3& origin, float radius,
                                               const glm::vec3& direction, float maxDistance) const {
    float length = glm::length(direction);
    // The negated comparison rejects a NaN length as well as zero, so the division below never
    // sees either.
    if (!(length > 0)) return std::nullopt;
    return Cast({origin, direction / length, maxDistance, radius});
}

std::optional<RaycastHit> Collider::Cast(const ShapeCast& worldCast) const {
    // An infinite maxDistance passes, but an infinite radius does not.
    if (!(worldCast.maxDistance >= 0) || !(worldCast.radius >= 0) || !std::isfinite(worldCast.radius))
        return std::nullopt;
    if (!std::isfinite(worldCast.origin.x) || !std::isfinite(worldCast.origin.y) ||
        !std::isfinite(worldCast.origin.z))
        return std::nullopt;
    const Transform& t = transform();
    ShapePose pose{t.position(), t.rotation()};
    glm::vec3 scale = t.lossyScale();
    // Only position and rotation are taken out here, so scale goes to CastAt separately.
    ShapeCast local = pose.ToLocal(worldCast);
    std::optional<ShapeHit> hit = CastAt(local, scale);
    if (!hit) return std::nullopt;
    ShapeHit world = pose.ToWorld(*hit);
    RaycastHit result;
    result.point = world.point;
    result.normal = world.normal;
    result.distance = world.distance;
    result.collider = const_cast<Collider*>(this);
    return result;
}

void Collider::GetWorldBounds(glm::vec3& center, float& radius) const {
    const Transform& t = transform();
    LocalBounds bounds = BoundsAt(t.lossyScale());
    // BoundsAt has already applied the scale; applying it again would misplace the centre.
    center = t.position() + t.rotation() * bounds.center;
    radius = bounds.radius;
}

void Collider::OnEnable() {
    world().registry.Get<PhysicsScene>().Add(*this);
}

void Collider::OnDestroy() {
    // Find may return null, in which case there is no list to leave.
    if (PhysicsScene* scene = world().registry.Find<PhysicsScene>()) scene->Remove(*this);
}

}  // namespace engine
