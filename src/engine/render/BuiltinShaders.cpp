/*
 * Builds the engine's own shaders as descriptions: GLSL for the vertex and fragment stages, the
 * pass's render state, and default property values. Small builder functions share a few vertex and
 * fragment sources, and BuiltinShaderDescs() gathers their results into one list. The sources use
 * names they do not declare, such as a_Position, FragColor and ObjectToClipPos, so these must come
 * from text put ahead of them before compiling.
 */
#include "engine/render/BuiltinShaders.h"

namespace engine {

// Takes the position as clip coordinates with no matrix, so a mesh has to span -1 to 1 in x and y
// to cover the screen.
const char* const kFullScreenVertex = R"(
out vec2 v_UV;
void main() {
    v_UV = a_UV;
    gl_Position = vec4(a_Position.xy, 0.0, 1.0);
}
)";

namespace {

// Vertex stage shared by the plain shaders: object to clip, uv with the texture's scale/offset.
const char* kStandardVertex = R"(
uniform vec4 _MainTex_ST;
out vec4 v_Color;
out vec2 v_UV;
void main() {
    v_Color = a_Color;
    v_UV = TransformTex(a_UV, _MainTex_ST);
    gl_Position = ObjectToClipPos(a_Position);
}
)";

// Blending, depth and culling stay at ShaderPass's defaults; builders that need other state set it
// on the pass afterwards.
ShaderPass Pass(const char* vertex, const char* fragment) {
    ShaderPass pass;
    pass.name = "Main";
    pass.vertexSource = vertex;
    pass.fragmentSource = fragment;
    return pass;
}

ShaderDesc UnlitColor() {
    ShaderDesc d;
    d.name = BuiltinShader::UnlitColor;
    d.passes.push_back(Pass(R"(
void main() { gl_Position = ObjectToClipPos(a_Position); }
)",
                            R"(
uniform vec4 _Color;
void main() { FragColor = _Color; }
)"));
    // White until a material sets its own colour; a GL uniform that is never set reads as zero.
    d.defaults.SetVector(Shader::PropertyToID("_Color"), glm::vec4(1));
    return d;
}

// The tint multiplies the mesh's colours, so a vertex red of 0.5 under a _Color red of 0.5 comes
// out as 0.25.
ShaderDesc UnlitVertexColor() {
    ShaderDesc d;
    d.name = BuiltinShader::UnlitVertexColor;
    d.passes.push_back(Pass(kStandardVertex, R"(
uniform vec4 _Color;
in vec4 v_Color;
in vec2 v_UV;
void main() { FragColor = v_Color * _Color; }
)"));
    d.defaults.SetVector(Shader::PropertyToID("_Color"), glm::vec4(1));
    return d;
}

// Fits both the standard and the billboard vertex stage, because each writes v_Color and v_UV;
// renaming either output means changing all three sources.
const char* kTextureFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec4 v_Color;
in vec2 v_UV;
void main() { FragColor = texture(_MainTex, v_UV) * _Color * v_Color; }
)";

// Uses the same sources as the transparent variants but keeps the default queue, blending, depth
// and culling.
ShaderDesc UnlitTexture() {
    ShaderDesc d;
    d.name = BuiltinShader::UnlitTexture;
    d.passes.push_back(Pass(kStandardVertex, kTextureFragment));
    d.defaults.SetVector(Shader::PropertyToID("_Color"), glm::vec4(1));
    return d;
}

// A tinted texture drawn in the transparent queue, both faces, without writing depth.
ShaderDesc TransparentTexture(const char* name, BlendMode blend) {
    ShaderDesc d;
    d.name = name;
    d.renderQueue = RenderQueue::Transparent;
    ShaderPass pass = Pass(kStandardVertex, kTextureFragment);
    pass.blend = blend;
    // A see-through surface that wrote depth would hide whatever is drawn behind it later.
    pass.depthWrite = false;
    pass.cull = CullMode::Off;
    d.passes.push_back(pass);
    d.defaults.SetVector(Shader::PropertyToID("_Color"), glm::vec4(1));
    return d;
}

ShaderDesc UnlitTransparent() { return TransparentTexture(BuiltinShader::UnlitTransparent, BlendMode::Alpha); }
ShaderDesc UnlitAdditive() { return TransparentTexture(BuiltinShader::UnlitAdditive, BlendMode::Additive); }

// Billboards: the corner offset rides in the normal's x and y (view units), see
// ParticleSystemRenderer.h.
const char* kBillboardVertex = R"(
uniform vec4 _MainTex_ST;
out vec4 v_Color;
out vec2 v_UV;
void main() {
    v_Color = a_Color;
    v_UV = TransformTex(a_UV, _MainTex_ST);
    vec4 view = _MatrixV * (_ObjectToWorld * vec4(a_Position, 1.0));
    view.xy += a_Normal.xy;
    gl_Position = _MatrixP * view;
}
)";

// The vertex stage adds the corner offset after the view transform, so the quad faces the camera
// and the object's rotation and scale do not affect its size. A centre at view (2, 1, -5) with a
// normal of (-0.5, 0.5) puts that corner at (1.5, 1.5, -5).
ShaderDesc Particles(const char* name, BlendMode blend) {
    ShaderDesc d;
    d.name = name;
    d.renderQueue = RenderQueue::Transparent;
    ShaderPass pass = Pass(kBillboardVertex, kTextureFragment);
    pass.blend = blend;
    pass.depthWrite = false;
    pass.cull = CullMode::Off;
    d.passes.push_back(pass);
    d.defaults.SetVector(Shader::PropertyToID("_Color"), glm::vec4(1));
    return d;
}

ShaderDesc BlitCopy() {
    ShaderDesc d;
    d.name = BuiltinShader::BlitCopy;
    d.renderQueue = RenderQueue::Overlay;
    ShaderPass pass = Pass(kFullScreenVertex,
                           R"(
uniform sampler2D _MainTex;
in vec2 v_UV;
void main() { FragColor = texture(_MainTex, v_UV); }
)");
    pass.depthWrite = false;
    // The copy has to reach every pixel it covers whatever depth the scene left there, and it
    // leaves that depth as it was.
    pass.depthTest = DepthTest::Always;
    pass.cull = CullMode::Off;
    d.passes.push_back(pass);
    return d;
}

// Paints solid magenta and reads no material property or texture, so it needs nothing set to be
// visible.
ShaderDesc InternalError() {
    ShaderDesc d;
    d.name = BuiltinShader::InternalError;
    d.passes.push_back(Pass(R"(
void main() { gl_Position = ObjectToClipPos(a_Position); }
)",
                            R"(
void main() { FragColor = vec4(1.0, 0.0, 1.0, 1.0); }
)"));
    // Set through back() because the pass is already in the list; with culling off, the magenta
    // shows from either side.
    d.passes.back().cull = CullMode::Off;
    return d;
}

}  // namespace

// Builds a fresh list on each call. A new builder has to be added here too, or its shader is not
// returned.
std::vector<ShaderDesc> BuiltinShaderDescs() {
    std::vector<ShaderDesc> all;
    all.push_back(UnlitColor());
    all.push_back(UnlitVertexColor());
    all.push_back(UnlitTexture());
    all.push_back(UnlitTransparent());
    all.push_back(UnlitAdditive());
    all.push_back(Particles(BuiltinShader::ParticlesBillboard, BlendMode::Alpha));
    all.push_back(Particles(BuiltinShader::ParticlesAdditive, BlendMode::Additive));
    all.push_back(BlitCopy());
    all.push_back(FxaaShaderDesc());
    all.push_back(InternalError());
    return all;
}

}  // namespace engine
