/*
 * Answers collider queries from a shared, immutable triangle mesh. The mesh stays unscaled, and
 * the world scale is applied at each query, so colliders of different sizes can share it.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

void MeshCollider::SetMesh(std::span<const glm::vec3> vertices, std::span<const uint32_t> indices) {
    meshShape = std::make_shared<const TriangleMeshShape>(vertices, indices);
}

void MeshCollider::SetMesh(std::span<const glm::vec3> vertices, std::span<const int> indices) {
    meshShape = std::make_shared<const TriangleMeshShape>(vertices, indices);
}

Collider::LocalBounds MeshCollider::BoundsAt(const glm::vec3& worldScale) const {
    if (!meshShape || meshShape->triangleCount() == 0) return {};
    // A negative scale swaps lo and hi on that axis, which changes neither the midpoint nor the
    // diagonal's length.
    glm::vec3 lo = meshShape->boundsMin() * worldScale, hi = meshShape->boundsMax() * worldScale;
    return {0.5f * (lo + hi), glm::length(0.5f * (hi - lo)) * 1.0001f + 1e-6f};
}

std::optional<ShapeHit> MeshCollider::CastAt(const ShapeCast& localCast, const glm::vec3& worldScale) const {
    // A mesh flattened on any axis is never hit.
    if (!meshShape || worldScale.x == 0 || worldScale.y == 0 || worldScale.z == 0) return std::nullopt;
    return meshShape->Cast(localCast, worldScale);
}

}  // namespace engine
