/*
 * Remaps a mesh's texture coordinates into a rectangle, so that it can use part of a larger
 * texture.
 */
#include "game/Food/MeshEditor.h"

engine::Mesh& MeshEditor::ShiftUV(engine::Mesh& mesh, const engine::ViewportRect& rect) {
    std::vector<glm::vec2> uv = mesh.uv();
    for (glm::vec2& t : uv) t = glm::vec2(rect.x + rect.width * t.x, rect.y + rect.height * t.y);
    mesh.SetUVs(std::move(uv));
    return mesh;
}
