#pragma once
// Base of every collider component. A collider takes part in the scene queries of its World
// (Physics::Raycast, Physics::SphereCastAll) while it is enabled and its object is active in
// the hierarchy; its layer is its GameObject's `layer`.
//
// Colliders read their Transform at every query: the world position and rotation place the
// shape, and the world scale (Transform::lossyScale, exact without rotated non-uniformly scaled
// parents) sizes it. Nothing about a placement is remembered between queries.
//
// Subclasses that override OnEnable or OnDestroy must call the base versions.
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/ShapeCast.h"
#include "engine/physics/ShapePose.h"

namespace engine {

class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& other) : Component(other) {}
    ~Collider() override = default;

    // Casts against this collider alone at its placement right now, whatever its layer or
    // activity. Directions need not be unit length (a zero direction hits nothing); lengths in
    // world units.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance) const;
    std::optional<RaycastHit> SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                         float maxDistance) const;
    // The same with a ShapeCast (unit direction) in world coordinates.
    std::optional<RaycastHit> Cast(const ShapeCast& worldCast) const;

    // A sphere around the collider in world coordinates at its placement right now.
    void GetWorldBounds(glm::vec3& center, float& radius) const;

protected:
    // A sphere around the shape in its rigid frame (world scale applied).
    struct LocalBounds {
        glm::vec3 center{0};
        float radius = 0;
    };
    virtual LocalBounds BoundsAt(const glm::vec3& worldScale) const = 0;
    // The cast in the collider's rigid frame (the object's world position and rotation taken
    // out), against the shape sized by `worldScale`. maxDistance may be infinite; each shape
    // rejects casts that miss its bounds before any real work.
    virtual std::optional<ShapeHit> CastAt(const ShapeCast& localCast, const glm::vec3& worldScale) const = 0;

    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace engine
