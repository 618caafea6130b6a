/*
 * Registers the canvas's special-effect shaders and makes materials from them. Both share one
 * vertex shader and one set of render states, and differ only in the fragment source. Registration
 * is skipped for known names, so RegisterAll can be called repeatedly.
 */
#include "engine/ui/UIShaders.h"

#include <string>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine {

namespace {

const char* kVertex = R"(
out vec4 v_Color;
out vec2 v_UV;
void main() {
    v_Color = a_Color;
    v_UV = a_UV;
    gl_Position = ObjectToClipPos(a_Position);
}
)";

// The vertex colour's red is the gleam's progress here, not a tint: 0 puts the centre at -0.3 and
// 1 at 1.3, both far enough outside the 0 to 1 diagonal for the gleam to vanish.
const char* kShinableFragment = R"(
uniform sampler2D _MainTex;
in vec4 v_Color;
in vec2 v_UV;
void main() {
    vec4 t = texture(_MainTex, v_UV);
    // The gleam's centre runs from before the bottom-left corner to past the top-right one.
    float centre = v_Color.r * 1.6 - 0.3;
    float d = (v_UV.x + v_UV.y) * 0.5 - centre;
    float gleam = exp(-d * d * 90.0) * 0.85;
    vec3 rgb = mix(t.rgb, vec3(1.0), gleam);
    FragColor = vec4(rgb * t.a, t.a);
}
)";

// The hue pattern repeats every 4 units of _UITime (0.25 per unit) and is mixed in at 35 percent
// over the tinted texture.
const char* kHoloFragment = R"(
uniform sampler2D _MainTex;
uniform float _UITime;
in vec4 v_Color;
in vec2 v_UV;
void main() {
    vec4 c = texture(_MainTex, v_UV) * v_Color;
    float h = v_UV.x * 0.8 + v_UV.y * 0.5 + _UITime * 0.25;
    vec3 rainbow = 0.5 + 0.5 * cos(6.2831853 * (h + vec3(0.0, 0.33, 0.67)));
    vec3 rgb = mix(c.rgb, rainbow, 0.35);
    FragColor = vec4(rgb * c.a, c.a);
}
)";

void RegisterOne(const char* name, const char* fragment) {
    if (Shader::FindQuietly(name)) return;
    ShaderDesc desc;
    desc.name = name;
    desc.renderQueue = RenderQueue::Overlay;
    ShaderPass pass;
    pass.name = "UI";
    pass.vertexSource = kVertex;
    pass.fragmentSource = fragment;
    // Matches the fragment shaders, which output rgb already multiplied by alpha.
    pass.blend = BlendMode::Premultiplied;
    pass.depthWrite = false;
    pass.depthTest = DepthTest::Always;
    pass.cull = CullMode::Off;
    desc.passes.push_back(pass);
    Shader::Register(std::move(desc));
}

}  // namespace

void UIShaders::RegisterAll() {
    RegisterOne(Shinable, kShinableFragment);
    RegisterOne(Holo, kHoloFragment);
}

std::shared_ptr<Material> UIShaders::MakeMaterial(const char* shaderName) {
    // Must come before Shader::Find, so that the names are known even if no UI rendering was
    // installed.
    RegisterAll();
    return std::make_shared<Material>(Shader::Find(shaderName), shaderName);
}

}  // namespace engine
