#pragma once
// The colliders of one World and the scene queries over them. Colliders add themselves when
// they are enabled and leave when destroyed; a query skips colliders that are disabled or on
// inactive objects, and places each collider by its Transform as it is at that moment.
// Lives in the World's registry (world.registry.Get<PhysicsScene>()); Physics:: reaches the
// current World's. Main thread only.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class World;

class PhysicsScene {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit PhysicsScene(World& world);
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    World& world() const { return owner; }

    // The first collider on `layerMask` that the ray meets within maxDistance (world units).
    // Mesh and revolution colliders are thin shells, hit from either side; a box is solid and
    // a ray starting inside it does not hit it. A zero direction, a negative or NaN length or a
    // non-finite origin give none.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = kInfinity,
                                      uint32_t layerMask = LayerMask::kEverything) const;

    // Every collider on `layerMask` that a sphere of `radius` swept along the ray meets, one
    // hit per collider (its first contact), nearest first. Clears `hits` and fills it; returns
    // the count. A collider the sphere already overlaps where it starts is hit at distance 0,
    // at the surface point nearest the centre, with the normal pointing from there to the
    // centre. A negative radius gives none; a radius of 0 sweeps a point.
    int SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                      std::vector<RaycastHit>& hits, uint32_t layerMask = LayerMask::kEverything) const;

    // Colliders call these from OnEnable / OnDestroy; adding twice is harmless.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Colliders added and not yet removed (active or not).
    int colliderCount() const;

private:
    template <class Visit>
    void ForEachQueryable(uint32_t layerMask, Visit&& visit) const;

    World& owner;
    // Handles, so a collider that vanished without OnDestroy reads as empty, not dangling.
    mutable std::vector<Ref<Collider>> colliders;
};

}  // namespace engine
