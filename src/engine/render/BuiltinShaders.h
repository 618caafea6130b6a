#pragma once
// The shaders every World can draw with, registered before the first Shader::Find:
//   "Unlit/Color"        _Color (white)
//   "Unlit/VertexColor"  vertex colour times _Color (white)
//   "Unlit/Texture"      _MainTex (with _MainTex_ST) times _Color times the vertex colour
//   "Unlit/Transparent"  the same, alpha blended in the transparent queue, no depth writes
//   "Unlit/Additive"     _MainTex times _Color times the vertex colour, added to the picture
//                        (src * a + dst) in the transparent queue, no depth writes (flames)
//   "Particles/Billboard" camera-facing quads of a ParticleSystemRenderer: _MainTex times _Color
//                        times the particle colour, alpha blended, no depth writes
//   "Particles/Additive" the same, added to the picture (sparks, glows)
//   "Hidden/BlitCopy"    copies _MainTex onto a full-target quad (Graphics::Blit)
//   "Hidden/FXAA"        fast approximate anti-aliasing for Graphics::Blit, two passes:
//                        0 "Luminance" writes the colour with its luma in alpha; 1 "FXAA" reads
//                        luma from alpha (or green with the keyword LUMINANCE_GREEN) and smooths
//                        edges. Values _ContrastThreshold (0.0312), _RelativeThreshold (0.063),
//                        _SubpixelBlending (1); keywords LOW_QUALITY (a shorter edge search),
//                        GAMMA_BLENDING (mix the stored colours as they are instead of in linear
//                        light). The source should be sampled bilinearly (the default).
//   "Hidden/InternalError" magenta, for materials without a shader
#include <vector>

#include "engine/render/Shader.h"

namespace engine {

// Vertex stage of full-screen passes: the blit quad's points are already in clip space (-1..1);
// hands the texture coordinates on as v_UV. For image filters of the engine and the game.
extern const char* const kFullScreenVertex;

namespace BuiltinShader {
constexpr const char* UnlitColor = "Unlit/Color";
constexpr const char* UnlitVertexColor = "Unlit/VertexColor";
constexpr const char* UnlitTexture = "Unlit/Texture";
constexpr const char* UnlitTransparent = "Unlit/Transparent";
constexpr const char* UnlitAdditive = "Unlit/Additive";
constexpr const char* ParticlesBillboard = "Particles/Billboard";
constexpr const char* ParticlesAdditive = "Particles/Additive";
constexpr const char* BlitCopy = "Hidden/BlitCopy";
constexpr const char* Fxaa = "Hidden/FXAA";
constexpr const char* InternalError = "Hidden/InternalError";
}  // namespace BuiltinShader

// The descriptions of the shaders above (used once, by the shader library).
std::vector<ShaderDesc> BuiltinShaderDescs();
// "Hidden/FXAA" alone (FxaaShader.cpp).
ShaderDesc FxaaShaderDesc();

}  // namespace engine
