/*
 * Describes the food shader in code and registers it under its name, once. The vertex stage passes
 * the mesh's colour and texture coordinates through, and the fragment stage reads doneness from
 * red to blend two of the three pictures.
 */
#include "game/Food/FoodShader.h"

#include "engine/render/Shader.h"

void FoodShader::Register() {
    using engine::Shader;
    if (Shader::FindQuietly(Name)) return;
    engine::ShaderDesc d;
    d.name = Name;
    engine::ShaderPass pass;
    pass.name = "Main";
    // The bias is added between the view and projection matrices, where z is still a distance and
    // not yet a projected depth.
    pass.vertexSource = R"(
uniform float _ZBias;
out vec4 v_Color;
out vec2 v_UV;
void main() {
    v_Color = a_Color;
    v_UV = a_UV;
    vec4 view = _MatrixV * (_ObjectToWorld * vec4(a_Position, 1.0));
    view.z += _ZBias;
    gl_Position = _MatrixP * view;
}
)";
    // Red 0.25 gives an even mix of raw and cooked, 0.75 an even mix of cooked and burned. At 0.5
    // both formulas give the pure cooked picture, so there is no seam.
    pass.fragmentSource = R"(
uniform sampler2D _TexRaw;
uniform sampler2D _TexCKD;
uniform sampler2D _TexBRN;
uniform vec4 _Color;
in vec4 v_Color;
in vec2 v_UV;
void main() {
    // Doneness in the red channel: 0 raw, 0.5 cooked, 1 burned (and anything beyond).
    float r = clamp(v_Color.r, 0.0, 1.0);
    vec4 raw = texture(_TexRaw, v_UV);
    vec4 ckd = texture(_TexCKD, v_UV);
    vec4 brn = texture(_TexBRN, v_UV);
    vec4 c = r < 0.5 ? mix(raw, ckd, r * 2.0) : mix(ckd, brn, r * 2.0 - 1.0);
    FragColor = c * _Color;
}
)";
    pass.cull = engine::CullMode::Off;
    d.passes.push_back(pass);
    // Food materials set only the three pictures and rely on this white default; a zero colour
    // would multiply the result to black.
    d.defaults.SetVector(Shader::PropertyToID("_Color"), glm::vec4(1));
    d.defaults.SetFloat(Shader::PropertyToID("_ZBias"), 0);
    Shader::Register(std::move(d));
}
