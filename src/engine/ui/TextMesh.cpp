/*
 * Lays text out with GenerateText and copies the quads into a Mesh that the object's MeshRenderer
 * draws. Awake creates the mesh and material and builds once; after that, setters only mark the
 * text dirty and LateUpdate rebuilds at most once per call. Each build records the font size,
 * character size, anchor and atlas generation it used, so LateUpdate can also notice changes made
 * directly to those fields or to the font.
 */
#include "engine/ui/TextMesh.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UIMesh.h"

namespace engine {

// A copy gets its own mesh and material on Awake; only the settings are copied.
TextMesh::TextMesh(const TextMesh& other)
    : Component(other),
      fontSize(other.fontSize),
      characterSize(other.characterSize),
      anchor(other.anchor),
      richText(other.richText),
      lineSpacing(other.lineSpacing),
      font(other.font),
      content(other.content),
      baseColor(other.baseColor) {}

Font& TextMesh::UsedFont() const {
    return font ? *font : Font::Default();
}

void TextMesh::SetText(std::string value) {
    if (value == content) return;
    content = std::move(value);
    dirty = true;
}

void TextMesh::ChangeColor(const glm::vec4& value) {
    if (value == baseColor) return;
    baseColor = value;
    dirty = true;
}

// Existing filter and renderer components are reused, but their shared mesh and material are
// replaced with ones created for this text.
void TextMesh::Awake() {
    auto* filter = gameObject().GetComponent<MeshFilter>();
    if (!filter) filter = gameObject().AddComponent<MeshFilter>();
    auto* renderer = gameObject().GetComponent<MeshRenderer>();
    if (!renderer) renderer = gameObject().AddComponent<MeshRenderer>();
    mesh = std::make_shared<Mesh>("TextMesh");
    mesh->MarkDynamic();
    filter->SetSharedMesh(mesh);
    material = std::make_shared<Material>(BuiltinShader::UnlitTransparent, "TextMesh");
    renderer->SetSharedMaterial(material);
    dirty = true;
    Rebuild();
}

void TextMesh::LateUpdate() {
    // The atlas belongs to the font, so other text using it can move the glyphs; the generation
    // check catches texture coordinates that went stale that way.
    if (dirty || builtGeneration != UsedFont().atlasGeneration() || builtFontSize != fontSize ||
        builtCharacterSize != characterSize || builtAnchor != anchor)
        Rebuild();
}

void TextMesh::Rebuild() {
    // Before Awake there is no mesh. Returning here leaves dirty set.
    if (!mesh) return;
    Font& f = UsedFont();
    TextSettings settings;
    settings.fontSize = fontSize;
    settings.richText = richText;
    settings.wrap = false;
    settings.lineSpacing = lineSpacing;
    settings.color = baseColor;
    settings.alignment = anchor;
    // A measuring pass comes first because the box's position depends on its size. Wrapping is
    // off, so the still empty rectangle doesn't affect the result.
    TextMetrics metrics = GenerateText(f, content, settings, nullptr);
    // The box, placed so that the anchor point of it is the origin.
    int a = int(anchor);
    // With a = 4 both factors are 0.5, so a 200 by 60 box starts at (-100, -30). With a = 0, ay is
    // 1 and the box hangs below the origin.
    float ax = float(a % 3) * 0.5f, ay = 1.0f - float(a / 3) * 0.5f;
    settings.rect = {-metrics.preferredWidth * ax, -metrics.preferredHeight * ay, metrics.preferredWidth,
                     metrics.preferredHeight};
    UIMesh built;
    // Rasterizing new glyphs may grow (twice at most) or rebuild the atlas, which moves every
    // glyph: lay out again then.
    for (int attempt = 0; attempt < 4 && !content.empty(); ++attempt) {
        // An unchanged generation means that all quads of this pass refer to the same atlas
        // layout. Clear() is needed because GenerateText appends to the mesh.
        unsigned before = f.atlasGeneration();
        built.Clear();
        GenerateText(f, content, settings, &built);
        if (f.atlasGeneration() == before) break;
    }

    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<int> triangles;
    positions.reserve(built.vertices.size());
    for (const UIVertex& v : built.vertices) {
        // Layout is in glyph pixels; characterSize scales it to the object's units.
        positions.push_back(glm::vec3(v.position.x, v.position.y, 0) * characterSize);
        uvs.push_back(v.uv);
        colors.push_back(v.color);
    }
    for (uint32_t i : built.indices) triangles.push_back(int(i));
    mesh->Clear();
    mesh->SetVertices(std::move(positions));
    mesh->SetUVs(std::move(uvs));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(triangles));
    // Assigned on each build, since the font may be using a different atlas texture by now.
    if (material && f.atlas()) material->SetMainTexture(f.atlas());

    // Empty text gets zero width but keeps the height of one line.
    boxSize = glm::vec2(metrics.preferredWidth, metrics.preferredHeight) * characterSize;
    builtGeneration = f.atlasGeneration();
    builtFontSize = fontSize;
    builtCharacterSize = characterSize;
    builtAnchor = anchor;
    dirty = false;
}

}  // namespace engine
