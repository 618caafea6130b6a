/*
 * Derives a texture scale and offset from the public fields and writes them to the renderer's
 * material, doing nothing without either.
 */
#include "game/GeneralScripts/TextureShift.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

glm::vec2 TextureShift::Scale() const {
    return {1.0f / float(std::max(1, splitX)), 1.0f / float(std::max(1, splitY))};
}

glm::vec2 TextureShift::Offset() const {
    float sx = float(std::max(1, splitX)), sy = float(std::max(1, splitY));
    // Keeps the last column reachable: with splitX 4, delta 1 would give 4.0, whose fraction 0
    // means column 0, while 0.999 gives 3.996 and column 3.
    float d = delta >= 1 ? 0.999f : delta;
    float fx = d * sx - std::floor(d * sx);
    float m = std::fmod(d * sy + 1, sy);
    return glm::vec2(std::floor(fx * sx) / sx, 1 - std::floor(std::clamp(m, 0.0f, sy)) / sy) + offset;
}

void TextureShift::Apply() {
    auto* renderer = gameObject().GetComponent<engine::Renderer>();
    if (!renderer) return;
    auto material = renderer->material();
    if (!material) return;
    material->SetTextureScale(TextureName, Scale());
    material->SetTextureOffset(TextureName, Offset());
}
