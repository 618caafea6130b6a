#pragma once
// Scene queries against the current World's colliders (see PhysicsScene for the rules).
//     if (auto hit = Physics::Raycast(from, {0, -1, 0}, 10, LayerMask::GetMask({"Pan"}))) ...
//     for (const RaycastHit& hit : Physics::SphereCastAll(p, 0.1f, {0, -1, 0}, 1.5f)) ...
// Hot loops should reuse one vector through the filling form of SphereCastAll.
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Physics {
public:
    static constexpr float kInfinity = PhysicsScene::kInfinity;

    // The first hit of the ray on `layerMask` within maxDistance, or none.
    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = kInfinity,
                                             uint32_t layerMask = LayerMask::kEverything);

    // Every collider the swept sphere meets, one hit each (the first contact), nearest first.
    static std::vector<RaycastHit> SphereCastAll(const glm::vec3& origin, float radius,
                                                 const glm::vec3& direction, float maxDistance = kInfinity,
                                                 uint32_t layerMask = LayerMask::kEverything);
    // The same into `hits` (cleared first); returns the count.
    static int SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                             float maxDistance, std::vector<RaycastHit>& hits,
                             uint32_t layerMask = LayerMask::kEverything);

    // The current World's scene.
    static PhysicsScene& Scene();

    // A scene being destroyed calls this so that no lookup outlives it.
    static void Forget(const PhysicsScene& scene);
};

}  // namespace engine
