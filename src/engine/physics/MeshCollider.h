#pragma once
// A triangle-mesh collider (a thin shell, hit from both sides), through Bullet. Building the
// mesh's tree costs time in proportion to its triangles, so build once and share: copies of the
// collider (Instantiate) share the same tree, and SetShape lets many colliders share one.
#include <cstdint>
#include <memory>
#include <span>

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/TriangleMeshData.h"
#include "engine/physics/TriangleMeshShape.h"

namespace engine {

class MeshCollider final : public Collider {
public:
    // Points in the object's local units and three indices per triangle (copied).
    void SetMesh(std::span<const glm::vec3> vertices, std::span<const uint32_t> indices);
    // From an engine::Mesh: collider->SetMesh(mesh.vertices(), mesh.triangles()).
    void SetMesh(std::span<const glm::vec3> vertices, std::span<const int> indices);
    void SetMesh(const TriangleMeshData& mesh) { SetMesh(mesh.vertices, mesh.indices); }
    // Uses a mesh shape that others may share; nullptr removes the mesh (nothing is hit).
    void SetShape(std::shared_ptr<const TriangleMeshShape> shape) { meshShape = std::move(shape); }
    // The mesh shape, or nullptr when none is set. Shared with copies of this collider.
    const std::shared_ptr<const TriangleMeshShape>& shape() const { return meshShape; }

protected:
    LocalBounds BoundsAt(const glm::vec3& worldScale) const override;
    std::optional<ShapeHit> CastAt(const ShapeCast& localCast, const glm::vec3& worldScale) const override;

private:
    std::shared_ptr<const TriangleMeshShape> meshShape;
};

}  // namespace engine
