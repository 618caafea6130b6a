#include "engine/physics/Physics.h"

#include "engine/core/World.h"

namespace engine {

PhysicsScene& Physics::Scene() { return World::Current().registry.Get<PhysicsScene>(); }

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           uint32_t layerMask) {
    return Scene().Raycast(origin, direction, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                               float maxDistance, uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    Scene().SphereCastAll(origin, radius, direction, maxDistance, hits, layerMask);
    return hits;
}

int Physics::SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                           std::vector<RaycastHit>& hits, uint32_t layerMask) {
    return Scene().SphereCastAll(origin, radius, direction, maxDistance, hits, layerMask);
}

}  // namespace engine
