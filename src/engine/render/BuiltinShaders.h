#pragma once
// The shaders every World can draw with, registered before the first Shader::Find:
//   "Unlit/Color"        _Color (white)
//   "Unlit/VertexColor"  vertex colour times _Color (white)
//   "Unlit/Texture"      _MainTex (with _MainTex_ST) times _Color times the vertex colour
//   "Unlit/Transparent"  the same, alpha blended in the transparent queue, no depth writes
//   "Custom/Food"        doneness blend: _TexRaw at vertex red 0, _TexCKD at 0.5, _TexBRN at 1
//                        (linear between), times _Color; _ZBias shifts the surface along the
//                        view direction by that many world units (negative: toward the camera)
//                        so that overlapping foods keep a fixed order; both faces drawn
//   "Hidden/BlitCopy"    copies _MainTex onto a full-target quad (Graphics::Blit)
//   "Hidden/InternalError" magenta, for materials without a shader
#include <vector>

#include "engine/render/Shader.h"

namespace engine {

namespace BuiltinShader {
constexpr const char* UnlitColor = "Unlit/Color";
constexpr const char* UnlitVertexColor = "Unlit/VertexColor";
constexpr const char* UnlitTexture = "Unlit/Texture";
constexpr const char* UnlitTransparent = "Unlit/Transparent";
constexpr const char* Food = "Custom/Food";
constexpr const char* BlitCopy = "Hidden/BlitCopy";
constexpr const char* InternalError = "Hidden/InternalError";
}  // namespace BuiltinShader

// The descriptions of the shaders above (used once, by the shader library).
std::vector<ShaderDesc> BuiltinShaderDescs();

}  // namespace engine
