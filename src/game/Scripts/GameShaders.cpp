/*
 * Builds the descriptions of the game's shaders, GLSL source plus render state, and hands them to
 * the engine's shader library. Each description starts from Pass, which supplies the common state,
 * and then overrides blending, depth use and queue where it needs to. Three of them form a chain
 * at run time: the caster draws darkness over white, the blur softens that picture, and the
 * receiver multiplies the scenery by it. Register is the sole entry point.
 */
#include "game/Scripts/GameShaders.h"

#include "engine/render/BuiltinShaders.h"
#include "engine/render/Shader.h"
#include "game/Food/FoodShader.h"

namespace {
using engine::BlendMode;
using engine::CullMode;
using engine::DepthTest;
namespace RenderQueue = engine::RenderQueue;
using engine::Shader;
using engine::ShaderDesc;
using engine::ShaderPass;

// Returns a pass by value, so callers can change its blending and depth state without affecting
// other shaders.
ShaderPass Pass(const char* vertex, const char* fragment) {
    ShaderPass pass;
    pass.name = "Main";
    pass.vertexSource = vertex;
    pass.fragmentSource = fragment;
    // Our procedural scenery is not wound consistently enough to cull.
    pass.cull = CullMode::Off;
    return pass;
}

// White is the neutral factor: a material that never sets _Color shows its texture unchanged
// instead of depending on an unset uniform.
void SetColorDefault(ShaderDesc& d) { d.defaults.SetVector(Shader::PropertyToID("_Color"), glm::vec4(1)); }

// Shared by the basic and the receiver shader. v_World serves the receiver's shadow lookup; the
// basic fragment declares it but does not use it.
const char* kWorldVertex = R"(
uniform vec4 _MainTex_ST;
out vec4 v_Color;
out vec2 v_UV;
out vec3 v_World;
void main() {
    v_Color = a_Color;
    v_UV = TransformTex(a_UV, _MainTex_ST);
    vec4 world = _ObjectToWorld * vec4(a_Position, 1.0);
    v_World = world.xyz;
    gl_Position = _MatrixVP * world;
}
)";

const char* kBasicFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _Amb;
in vec4 v_Color;
in vec2 v_UV;
in vec3 v_World;
void main() {
    vec4 c = texture(_MainTex, v_UV) * _Color * v_Color;
    c.rgb *= 2.0 * _Amb.rgb;
    FragColor = c;
}
)";

// The shadow picture is multiplied in, so white leaves the scenery alone. With _ShadowArea = (-2,
// -1, 4, 2), the world point x = 0, z = 0 gives s = (0.5, 0.5), the middle of the picture. An area
// without width or depth skips the lookup, which also avoids dividing by zero.
const char* kReceiverFragment = R"(
uniform sampler2D _MainTex;
uniform sampler2D _ShadowTex;
uniform vec4 _ShadowArea;
uniform vec4 _Color;
uniform vec4 _Amb;
in vec4 v_Color;
in vec2 v_UV;
in vec3 v_World;
void main() {
    vec4 c = texture(_MainTex, v_UV) * _Color * v_Color;
    c.rgb *= 2.0 * _Amb.rgb;
    if (_ShadowArea.z > 0.0 && _ShadowArea.w > 0.0) {
        vec2 s = (v_World.xz - _ShadowArea.xy) / _ShadowArea.zw;
        if (s.x >= 0.0 && s.x <= 1.0 && s.y >= 0.0 && s.y <= 1.0) c.rgb *= texture(_ShadowTex, s).rgb;
    }
    FragColor = c;
}
)";

ShaderDesc BasicShader(const char* name, const char* fragment) {
    ShaderDesc d;
    d.name = name;
    d.passes.push_back(Pass(kWorldVertex, fragment));
    SetColorDefault(d);
    return d;
}

// The cooking rate runs through two blends that meet at 0.5: 0.25 gives half raw and half cooked,
// 0.5 gives cooked alone from the second branch, and 0.75 gives half cooked and half burned. The
// bias is added in view space, before projection, so it shifts depth along the camera's axis
// whatever way the object is turned.
ShaderDesc DecorationDesc() {
    ShaderDesc d;
    d.name = GameShaders::Decoration;
    d.passes.push_back(Pass(R"(
uniform float _ZBias;
out vec2 v_UV;
void main() {
    v_UV = a_UV;
    vec4 view = _MatrixV * (_ObjectToWorld * vec4(a_Position, 1.0));
    view.z += _ZBias;
    gl_Position = _MatrixP * view;
}
)",
                            R"(
uniform sampler2D _TexRaw;
uniform sampler2D _TexCKD;
uniform sampler2D _TexBRN;
uniform float _Rate;
uniform vec4 _Color;
in vec2 v_UV;
void main() {
    float r = clamp(_Rate, 0.0, 1.0);
    vec4 raw = texture(_TexRaw, v_UV);
    vec4 ckd = texture(_TexCKD, v_UV);
    vec4 brn = texture(_TexBRN, v_UV);
    vec4 c = r < 0.5 ? mix(raw, ckd, r * 2.0) : mix(ckd, brn, r * 2.0 - 1.0);
    FragColor = c * _Color;
}
)"));
    SetColorDefault(d);
    d.defaults.SetFloat(Shader::PropertyToID("_ZBias"), 0);
    return d;
}

const char* kTransparentVertex = R"(
uniform vec4 _MainTex_ST;
out vec2 v_UV;
void main() {
    v_UV = TransformTex(a_UV, _MainTex_ST);
    gl_Position = ObjectToClipPos(a_Position);
}
)";

ShaderDesc OilDesc() {
    ShaderDesc d;
    d.name = GameShaders::Oil;
    d.renderQueue = RenderQueue::Transparent;
    ShaderPass pass = Pass(kTransparentVertex, R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 v_UV;
void main() { FragColor = texture(_MainTex, v_UV) * _Color; }
)");
    // Added light: a golden film over dark iron reads as sheen, not as murk.
    pass.blend = BlendMode::Additive;
    // The film is still tested against depth, but leaves none behind, so it cannot hide what is
    // drawn after it.
    pass.depthWrite = false;
    d.passes.push_back(pass);
    SetColorDefault(d);
    return d;
}

ShaderDesc BackdropDesc() {
    ShaderDesc d;
    d.name = GameShaders::Backdrop;
    // After the opaque scenery, tested against its depth: hidden parts cost nothing.
    d.renderQueue = RenderQueue::AlphaTest;
    // The dot product sums four rate and drift pairs into one horizontal shift: a rate of (0.1, 0,
    // 0, 0) with a drift of 2 in x moves the texture coordinate by 0.2. The vertical coordinate is
    // not shifted.
    ShaderPass pass = Pass(R"(
uniform vec4 _MainTex_ST;
uniform vec4 _Rate_Cloud;
uniform vec4 _Drift;
out vec2 v_UV;
void main() {
    v_UV = TransformTex(a_UV, _MainTex_ST) + vec2(dot(_Rate_Cloud, _Drift), 0.0);
    gl_Position = ObjectToClipPos(a_Position);
}
)",
                           R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 v_UV;
void main() { FragColor = texture(_MainTex, v_UV) * _Color; }
)");
    pass.blend = BlendMode::Alpha;
    pass.depthWrite = false;
    d.passes.push_back(pass);
    SetColorDefault(d);
    return d;
}

ShaderDesc ShadowCasterDesc() {
    ShaderDesc d;
    d.name = GameShaders::ShadowCaster;
    d.renderQueue = RenderQueue::Transparent;
    // Only the texture's alpha is used, as the blob's shape; the colour comes from _Color alone.
    ShaderPass pass = Pass(kTransparentVertex, R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 v_UV;
void main() { FragColor = vec4(_Color.rgb, texture(_MainTex, v_UV).a * _Color.a); }
)");
    pass.blend = BlendMode::Alpha;
    pass.depthWrite = false;
    // Blobs do not hide one another, so overlapping ones both darken the picture.
    pass.depthTest = DepthTest::Always;
    d.passes.push_back(pass);
    // Half-opaque black: where the texture's alpha is 1, one blob turns white into 0.5 grey, and
    // two overlapping blobs leave 0.25.
    d.defaults.SetVector(Shader::PropertyToID("_Color"), glm::vec4(0, 0, 0, 0.5f));
    return d;
}

ShaderDesc ShadowBlurDesc() {
    ShaderDesc d;
    d.name = GameShaders::ShadowBlur;
    d.renderQueue = RenderQueue::Overlay;
    // The weights are 4 for the centre, 2 for each of the four sides and 1 for each of the four
    // corners. They add up to 16, so dividing by 16 keeps an even area at its brightness.
    ShaderPass pass = Pass(engine::kFullScreenVertex,
                           R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
in vec2 v_UV;
void main() {
    vec2 t = _MainTex_TexelSize.xy;
    vec4 sum = 4.0 * texture(_MainTex, v_UV);
    sum += 2.0 * (texture(_MainTex, v_UV + vec2(t.x, 0.0)) + texture(_MainTex, v_UV - vec2(t.x, 0.0)) +
                  texture(_MainTex, v_UV + vec2(0.0, t.y)) + texture(_MainTex, v_UV - vec2(0.0, t.y)));
    sum += texture(_MainTex, v_UV + t) + texture(_MainTex, v_UV - t) +
           texture(_MainTex, v_UV + vec2(t.x, -t.y)) + texture(_MainTex, v_UV + vec2(-t.x, t.y));
    FragColor = sum / 16.0;
}
)");
    pass.depthWrite = false;
    pass.depthTest = DepthTest::Always;
    d.passes.push_back(pass);
    return d;
}
}  // namespace

void GameShaders::Register() {
    FoodShader::Register();
    // Basic stands for the whole set below: once it is found, none of the others is registered
    // again. FoodShader::Register runs before this check, on every call.
    if (Shader::FindQuietly(Basic)) return;
    Shader::Register(BasicShader(GameShaders::Basic, kBasicFragment));
    Shader::Register(BasicShader(GameShaders::ShadowReceiver, kReceiverFragment));
    Shader::Register(DecorationDesc());
    Shader::Register(OilDesc());
    Shader::Register(BackdropDesc());
    Shader::Register(ShadowCasterDesc());
    Shader::Register(ShadowBlurDesc());
}
