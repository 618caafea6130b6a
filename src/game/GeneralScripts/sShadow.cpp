/*
 * Rebuilds the mesh as one tinted copy per offset followed by the untouched original, so that
 * index order draws the copies first and the graphic over them.
 */
#include "game/GeneralScripts/sShadow.h"

void sShadow::ModifyMesh(engine::UIMesh& mesh, const engine::Graphic&) {
    if (mesh.vertices.empty()) return;
    const engine::UIMesh original = mesh;
    mesh.Clear();
    for (const glm::vec2& offset : Offsets()) {
        auto base = uint32_t(mesh.vertices.size());
        for (engine::UIVertex v : original.vertices) {
            v.position += glm::vec3(offset, 0);
            float alpha = useGraphicAlpha ? effectColor.w * v.color.w : effectColor.w;
            v.color = {effectColor.x, effectColor.y, effectColor.z, alpha};
            mesh.vertices.push_back(v);
        }
        // Indices count from their own copy's first vertex: with 4 vertices per copy, index 2 of
        // the second copy becomes 6.
        for (uint32_t i : original.indices) mesh.indices.push_back(base + i);
    }
    auto base = uint32_t(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), original.vertices.begin(), original.vertices.end());
    for (uint32_t i : original.indices) mesh.indices.push_back(base + i);
}
