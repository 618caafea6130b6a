#pragma once
// A shader: a named program (one or more passes of GLSL) with the render state of each pass,
// its default draw order and its default property values. Shaders are process-wide, immutable
// once registered, and found by name: Shader::Find("Unlit/VertexColor"). The engine registers
// its built-in shaders (BuiltinShaders.h); a game registers its own with Shader::Register.
//
// GLSL is written once for OpenGL 3.3 core and GLES 3.0: a pass gives the bodies of its vertex
// and fragment stages without a #version line. The backend puts in front of each:
//   #version 330 core  |  #version 300 es + precision highp float;
//   #define KEYWORD 1 for every keyword enabled on the material;
//   vertex stage:   in vec3 a_Position (location 0), in vec3 a_Normal (1), in vec4 a_Color (2,
//                   white when the mesh has no colours), in vec2 a_UV (3);
//   both stages:    uniform mat4 _ObjectToWorld, _WorldToObject, _MatrixV, _MatrixP, _MatrixVP;
//                   uniform vec3 _WorldSpaceCameraPos; uniform vec4 _ScreenParams (target width,
//                   height, 1/width, 1/height); vec4 ObjectToClipPos(vec3 p);
//                   vec2 TransformTex(vec2 uv, vec4 st) (st = scale xy, offset zw);
//   fragment stage: out vec4 FragColor (location 0).
// Every other uniform is a property, looked up by its own name: the renderer's property block,
// then the material, then the shader's defaults, then the global values; a missing float or
// vector is zero (a "<texture>_ST" vector is (1, 1, 0, 0)) and a missing texture is white.
// View space is the camera's own: +X right, +Y up, +Z forward (left-handed).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/PropertySheet.h"

namespace engine {

class Texture;

// Draw order bands (Material::renderQueue): lower draws first. Queues above 2500 count as
// transparent and are drawn after the opaque ones, far to near.
namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int AlphaTest = 2450;
constexpr int GeometryLast = 2500;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
}  // namespace RenderQueue

// How a pass's output combines with the picture: Opaque replaces it; Alpha is the usual
// src*a + dst*(1-a); Premultiplied src + dst*(1-a); Additive src*a + dst.
enum class BlendMode { Opaque, Alpha, Premultiplied, Additive };
enum class CullMode { Off, Back, Front };
enum class DepthTest { Less, LessEqual, Equal, Greater, Always };

struct ShaderPass {
    std::string name;
    std::string vertexSource;    // GLSL body; see docs/shaders.md
    std::string fragmentSource;  // GLSL body; writes `out vec4` at location 0
    BlendMode blend = BlendMode::Opaque;
    bool depthWrite = true;
    DepthTest depthTest = DepthTest::LessEqual;
    CullMode cull = CullMode::Back;
};

// What Register needs to make a shader.
struct ShaderDesc {
    std::string name;
    int renderQueue = RenderQueue::Geometry;
    std::vector<ShaderPass> passes;
    // Values used when neither the property block nor the material sets one (they win over the
    // global values; leave a property out here to let a global value through).
    PropertySheet defaults;
};

class Shader {
public:
    // The shader of that name, or null (with an error in the log) when none is registered.
    static const Shader* Find(std::string_view name);
    // Like Find, without the error.
    static const Shader* FindQuietly(std::string_view name);
    // Registers a shader and returns it. A name registered before keeps its first shader (with
    // a warning), so pointers handed out never dangle. A desc without passes is refused (null).
    static const Shader* Register(ShaderDesc desc);
    // The magenta shader drawn for materials whose shader is missing.
    static const Shader* ErrorShader();

    // Property names are mapped to small ids once; the same name always gives the same id.
    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);

    // --- global values (current World), used by every material that does not set the name ---
    static void SetGlobalFloat(std::string_view name, float value);
    static void SetGlobalVector(std::string_view name, const glm::vec4& value);
    static void SetGlobalColor(std::string_view name, const glm::vec4& value) {
        SetGlobalVector(name, value);
    }
    static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> value);
    // 0 / zero vector / null when the value was never set.
    static float GetGlobalFloat(std::string_view name);
    static glm::vec4 GetGlobalVector(std::string_view name);
    static std::shared_ptr<Texture> GetGlobalTexture(std::string_view name);

    const std::string& name() const { return desc.name; }
    int renderQueue() const { return desc.renderQueue; }
    int passCount() const { return int(desc.passes.size()); }
    const ShaderPass& pass(int index) const { return desc.passes.at(size_t(index)); }
    // Index of the pass of that name, or -1.
    int FindPass(std::string_view passName) const;
    const PropertySheet& defaults() const { return desc.defaults; }

    explicit Shader(ShaderDesc desc) : desc(std::move(desc)) {}
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

private:
    ShaderDesc desc;
};

// The World's global shader values (what Shader::SetGlobal* writes).
struct ShaderGlobals {
    PropertySheet values;
};

}  // namespace engine
