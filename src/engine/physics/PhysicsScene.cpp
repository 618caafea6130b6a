/*
 * Runs scene queries by walking a list of collider handles. Both queries normalise the direction
 * once in Prepare, then hand ForEachQueryable a visitor that casts against each collider passing
 * the layer and activity filters. Raycast keeps the nearest hit, while SphereCastAll gathers and
 * sorts them all. Handles that have gone empty are purged along the way.
 */
#include "engine/physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {

// Returns false for input that can hit nothing, leaving unit unset. The negated comparisons also
// catch NaN; an infinite maxDistance is accepted.
bool Prepare(const glm::vec3& direction, float maxDistance, float radius, glm::vec3& unit) {
    if (!(maxDistance >= 0) || !(radius >= 0)) return false;
    float length = glm::length(direction);
    if (!(length > 0) || !std::isfinite(length)) return false;
    unit = direction / length;
    return true;
}

}  // namespace

template <class Visit>
void PhysicsScene::ForEachQueryable(uint32_t layerMask, Visit&& visit) const {
    // Erasing inside the loop would invalidate its iterators, so empty handles are only noted here
    // and removed afterwards. For the same reason a visitor must not add or remove colliders.
    bool stale = false;
    for (const Ref<Collider>& ref : colliders) {
        Collider* collider = ref.get();
        if (!collider) {
            stale = true;
            continue;
        }
        if ((LayerMask::FromLayer(collider->gameObject().layer) & layerMask) == 0) continue;
        if (!collider->isActiveAndEnabled()) continue;
        visit(*collider);
    }
    if (stale) std::erase_if(colliders, [](const Ref<Collider>& ref) { return !ref; });
}

std::optional<RaycastHit> PhysicsScene::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, uint32_t layerMask) const {
    glm::vec3 unit;
    if (!Prepare(direction, maxDistance, 0, unit)) return std::nullopt;
    std::optional<RaycastHit> best;
    ForEachQueryable(layerMask, [&](const Collider& collider) {
        // Each hit shortens the reach for the colliders still to come: after a hit at 4, the next
        // is cast only to 4. The strict comparison below lets the earlier collider win a tie.
        float reach = best ? best->distance : maxDistance;
        if (std::optional<RaycastHit> hit = collider.Cast({origin, unit, reach, 0});
            hit && (!best || hit->distance < best->distance))
            best = hit;
    });
    return best;
}

int PhysicsScene::SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                float maxDistance, std::vector<RaycastHit>& hits, uint32_t layerMask) const {
    // Cleared before validation, so rejected input leaves an empty list rather than the previous
    // results.
    hits.clear();
    glm::vec3 unit;
    if (!Prepare(direction, maxDistance, radius, unit)) return 0;
    ShapeCast cast{origin, unit, maxDistance, radius};
    ForEachQueryable(layerMask, [&](const Collider& collider) {
        if (std::optional<RaycastHit> hit = collider.Cast(cast)) hits.push_back(*hit);
    });
    // Nearest first, ties in collider order; a handful of hits, so an insertion sort (which
    // also keeps the hot path free of allocations).
    for (size_t i = 1; i < hits.size(); ++i)
        for (size_t j = i; j > 0 && hits[j].distance < hits[j - 1].distance; --j)
            std::swap(hits[j], hits[j - 1]);
    return int(hits.size());
}

PhysicsScene::PhysicsScene(World& world) : owner(world) {}

PhysicsScene::~PhysicsScene() {
    // Physics caches a pointer to the last scene used, which would dangle without this.
    Physics::Forget(*this);
}

void PhysicsScene::Add(Collider& collider) {
    // A collider enabled again is already listed, and a second entry would give it two hits in
    // SphereCastAll.
    for (const Ref<Collider>& ref : colliders)
        if (ref.get() == &collider) return;
    colliders.emplace_back(&collider);
}

void PhysicsScene::Remove(Collider& collider) {
    // Drops empty handles too, whichever collider is leaving.
    std::erase_if(colliders, [&](const Ref<Collider>& ref) { return !ref || ref.get() == &collider; });
}

int PhysicsScene::colliderCount() const {
    return int(std::count_if(colliders.begin(), colliders.end(),
                             [](const Ref<Collider>& ref) { return bool(ref); }));
}

}  // namespace engine
