#pragma once
// Geometry a canvas element hands to the UI renderer: coloured, textured triangles.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"

namespace engine {

class Texture;
class Material;

struct UIVertex {
    glm::vec3 position;  // element-local while building, screen pixels in a draw list
    glm::vec2 uv;
    glm::vec4 color;     // straight (not premultiplied) alpha
};

struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Adds a quad from corner `lo` to `hi` with texture coordinates uvLo..uvHi.
    void AddQuad(glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, glm::vec4 color);
    // Adds a quad from four arbitrary corners (bottom-left, top-left, top-right, bottom-right).
    void AddQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], glm::vec4 color);
};

// One element's part of a frame's UI, in drawing order.
struct UIDrawItem {
    UIMesh mesh;                      // positions in screen pixels
    const Texture* texture = nullptr;  // nullptr: plain white
    const Material* material = nullptr;
    bool clipped = false;
    Rect clip;                        // screen pixels, when clipped
    bool alphaTexture = false;        // texture holds coverage in its alpha only (glyphs)
};

struct UIDrawList {
    std::vector<UIDrawItem> items;
    glm::vec2 screenSize{0};
};

}  // namespace engine
