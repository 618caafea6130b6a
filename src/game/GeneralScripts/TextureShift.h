#pragma once
// Shows one cell of a texture sheet on the renderer of its object (its own copy of the
// material): the texture `TextureName` is scaled to one cell of splitX x splitY and offset to
// the cell picked by `delta` in 0..1 (1 counts as just below 1), plus `offset`. Applied late
// each frame.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

class TextureShift : public engine::Component {
public:
    float delta = 0;
    int splitX = 1;
    int splitY = 1;
    glm::vec2 offset{0, 0};
    std::string TextureName = "_MainTex";

    // The texture scale and offset for the current settings.
    glm::vec2 Scale() const;
    glm::vec2 Offset() const;
    void Apply();

    void LateUpdate() override { Apply(); }
};
