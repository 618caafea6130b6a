#include "engine/physics/Physics.h"

#include "engine/core/World.h"

namespace engine {

namespace {
// The last scene looked up: casts come by the thousand per frame, and a registry lookup hashes
// the type's name. Main thread only, like the World itself.
PhysicsScene* lastScene = nullptr;
}  // namespace

PhysicsScene& Physics::Scene() {
    World& world = World::Current();
    if (lastScene && &lastScene->world() == &world) return *lastScene;
    lastScene = &world.registry.Get<PhysicsScene>();
    return *lastScene;
}

void Physics::Forget(const PhysicsScene& scene) {
    if (lastScene == &scene) lastScene = nullptr;
}

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, uint32_t layerMask) {
    return Scene().Raycast(origin, direction, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::SphereCastAll(const glm::vec3& origin, float radius,
                                               const glm::vec3& direction, float maxDistance,
                                               uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    Scene().SphereCastAll(origin, radius, direction, maxDistance, hits, layerMask);
    return hits;
}

int Physics::SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                           float maxDistance, std::vector<RaycastHit>& hits, uint32_t layerMask) {
    return Scene().SphereCastAll(origin, radius, direction, maxDistance, hits, layerMask);
}

}  // namespace engine
