#pragma once
// Draws a frame's user interface (the UISystem's UIDrawList: screen-pixel triangles with
// straight-alpha vertex colours) onto the screen through the World's render backend, after the
// 3D cameras. All of a frame's triangles go into one dynamic mesh, one sub-mesh per run of
// items that share a texture, a material and a clip rectangle; each run is one draw. Clip
// rectangles become GL scissor boxes.
//
// Shading: the default UI shader multiplies the texture by the vertex colour, or, for glyph
// atlases (UIDrawItem::alphaTexture), takes the texture's alpha as coverage of the vertex
// colour; it writes premultiplied colour, blended "over" (one, one minus source alpha), so
// straight-alpha art and text keep clean edges on any background. An item with a material of
// its own draws with that material's shader instead; it sees "_MainTex" (the item's texture),
// "_UITime" (seconds of game time) and positions in screen pixels through ObjectToClipPos,
// and is expected to write premultiplied colour too (see UIShaders.h).
//
// Needs the GL context of the backend current while drawing (any other backend draws nothing).
#include <memory>
#include <vector>

namespace engine {

class Graphics;
class Material;
class Mesh;
struct UIDrawList;

class GlUiPass {
public:
    GlUiPass();
    ~GlUiPass();
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    // Draws `list` onto the screen of `graphics` with its backend. `seconds` feeds "_UITime".
    void Draw(const UIDrawList& list, Graphics& graphics, float seconds = 0);

    // Draws made for the last list (one per run of items that could share a draw).
    int lastDrawCount() const { return draws; }

    // Name of the default UI shader (registered on first use).
    static constexpr const char* kShaderName = "Hidden/UI/Default";

private:
    std::unique_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    int draws = 0;
};

}  // namespace engine
