#pragma once
// Text in the 3D scene (a caption over the title model, pop-ups above the pan): the canvas
// text's layout (rich-text colour runs, line breaks, Japanese fallback) turned into a mesh that
// the object's MeshRenderer draws with the font's glyph atlas, alpha blended. The text lies in
// the object's local x-y plane, readable from a camera looking along the object's +Z.
//
// The mesh is rebuilt in LateUpdate when the string, a setting or the font's atlas changed.
// Awake adds a MeshFilter and a MeshRenderer when the object has none.
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class Font;
class Material;
class Mesh;

class TextMesh : public Component {
public:
    TextMesh() = default;
    TextMesh(const TextMesh& other);

    const std::string& text() const { return content; }
    void SetText(std::string value);

    // Colour of the text outside colour tags (straight alpha).
    glm::vec4 color() const { return baseColor; }
    void ChangeColor(const glm::vec4& value);

    // Glyphs are rasterized at this many pixels per em.
    int fontSize = 48;
    // World units per glyph pixel: 0.01 makes a 48-pixel line about half a unit tall.
    float characterSize = 0.01f;
    // Where the object's origin sits on the text's box (MiddleCenter: the box is centred on it),
    // and how lines are aligned within the box (by the anchor's column).
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool richText = true;
    float lineSpacing = 1;
    Font* font = nullptr;  // nullptr: Font::Default(); borrowed, the font outlives the text

    // The size of the text's box in world units of the object (before its scale).
    glm::vec2 size() const { return boxSize; }
    // Rebuilds the mesh now (LateUpdate does it when needed).
    void Rebuild();

    void Awake() override;
    void LateUpdate() override;

private:
    Font& UsedFont() const;
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    std::string content;
    glm::vec4 baseColor{1, 1, 1, 1};
    glm::vec2 boxSize{0};
    bool dirty = true;
    unsigned builtGeneration = ~0u;
    int builtFontSize = 0;
    float builtCharacterSize = 0;
    TextAnchor builtAnchor = TextAnchor::MiddleCenter;
};

}  // namespace engine
