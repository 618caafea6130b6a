#pragma once
// Ray and sphere casts against a triangle mesh, in the mesh's own frame, through Bullet's
// collision module (a bounding-volume tree over the triangles). Triangles are hit from both
// sides. The tree is built once; a scale is applied per cast without rebuilding it.
// Bullet stays inside the .cpp.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include <glm/glm.hpp>

#include "engine/physics/ShapeCast.h"

namespace engine {

class TriangleMeshShape {
public:
    // Copies the points and the triangles (three indices each). Triangles with an index out of
    // range are dropped with a warning, as is a trailing partial triangle.
    TriangleMeshShape(std::span<const glm::vec3> vertices, std::span<const uint32_t> indices);
    // The same from signed indices, as engine::Mesh keeps them (negative ones are dropped too):
    //     TriangleMeshShape shape(mesh.vertices(), mesh.triangles());
    TriangleMeshShape(std::span<const glm::vec3> vertices, std::span<const int> indices);
    ~TriangleMeshShape();
    TriangleMeshShape(const TriangleMeshShape&) = delete;
    TriangleMeshShape& operator=(const TriangleMeshShape&) = delete;

    // The first contact with the mesh scaled by `scale` about its origin (any signs), or none
    // within cast.maxDistance. A sphere that overlaps a triangle where it starts hits at
    // distance 0.
    std::optional<ShapeHit> Cast(const ShapeCast& cast, glm::vec3 scale = glm::vec3(1)) const;

    int triangleCount() const;
    // Corners of the unscaled mesh's bounding box (both zero for an empty mesh).
    glm::vec3 boundsMin() const { return lo; }
    glm::vec3 boundsMax() const { return hi; }

private:
    template <class Index>
    void Build(std::span<const glm::vec3> vertices, std::span<const Index> indices);

    struct Impl;
    std::unique_ptr<Impl> impl;
    glm::vec3 lo{0}, hi{0};
};

}  // namespace engine
