/*
 * Both builders lay out four corner points and split them into two triangles along the diagonal
 * from point 0 to point 2. The points go in first, since the mesh checks the other arrays and the
 * indices against them.
 */
#include "engine/render/PrimitiveMesh.h"

namespace engine::PrimitiveMesh {

std::shared_ptr<Mesh> Quad(float width, float height, glm::vec2 pivot, std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    // Width 2 with pivot.x 0.5 spans -1 to 1; with pivot.x 0 it spans 0 to 2.
    const float x0 = -pivot.x * width, x1 = x0 + width;
    const float y0 = -pivot.y * height, y1 = y0 + height;
    mesh->SetVertices({{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}});
    mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    mesh->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

std::shared_ptr<Mesh> Plane(float width, float depth, glm::vec2 tiles, std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    const float x = width * 0.5f, z = depth * 0.5f;
    mesh->SetVertices({{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}});
    mesh->SetNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
    mesh->SetUVs({{0, 0}, {0, tiles.y}, {tiles.x, tiles.y}, {tiles.x, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

}  // namespace engine::PrimitiveMesh
