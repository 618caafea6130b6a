#pragma once
// Shaders for canvas graphics with a material of their own (Graphic::material). They are drawn
// by the UI pass (ui/gl/GlUiPass.h): positions in screen pixels through ObjectToClipPos,
// "_MainTex" is the graphic's texture, "_UITime" the game clock in seconds, the vertex colour
// the graphic's colour; they write premultiplied colour.
//
//   "Custom/UI/Shinable"  the picture with a white gleam sweeping across it diagonally; the
//                         colour's red channel is the sweep's progress (0 before, 1 after)
//   "Custom/UI/Holo"      the picture tinted by the colour with a slowly drifting rainbow sheen
#include <memory>

namespace engine {

class Material;
class Shader;

namespace UIShaders {
constexpr const char* Shinable = "Custom/UI/Shinable";
constexpr const char* Holo = "Custom/UI/Holo";

// Registers the shaders above (once per process; later calls do nothing).
void RegisterAll();
// A new material with that shader (registered first when needed).
std::shared_ptr<Material> MakeMaterial(const char* shaderName);
}  // namespace UIShaders

}  // namespace engine
