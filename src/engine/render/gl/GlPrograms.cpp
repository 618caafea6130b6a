// Shader programs of the GL backend: the common declarations put in front of every pass, the
// compile and link, and the table of uniforms each program reads.
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlInternal.h"

namespace engine::gl {

namespace {

// Uniform names here must match the table in BuiltinOf, or Draw would treat them as material
// properties. Those a pass does not use normally drop out at link time and never reach its uniform
// table.
const char* kCommon = R"(
uniform mat4 _ObjectToWorld;
uniform mat4 _WorldToObject;
uniform mat4 _MatrixV;
uniform mat4 _MatrixP;
uniform mat4 _MatrixVP;
uniform vec3 _WorldSpaceCameraPos;
uniform vec4 _ScreenParams;
vec4 ObjectToClipPos(vec3 p) { return _MatrixVP * (_ObjectToWorld * vec4(p, 1.0)); }
vec2 TransformTex(vec2 uv, vec4 st) { return uv * st.xy + st.zw; }
)";

// Locations follow the order of MeshBuffers::vertexBuffers and appear as fixed numbers in
// GlRenderBackend::Draw, so all three change together.
const char* kVertexInputs = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_UV;
)";

const char* kFragmentOutput = R"(
layout(location = 0) out vec4 FragColor;
)";

// Builds the text put before a pass's source. The #version line has to come first, and the keyword
// defines precede the source so that it can test them: keyword FOG gives "#define FOG 1".
std::string Preamble(bool es, bool vertex, const std::vector<std::string>& keywords) {
    std::string text =
        es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
    for (const std::string& k : keywords) text += "#define " + k + " 1\n";
    text += vertex ? "#define VERTEX_STAGE 1\n" : "#define FRAGMENT_STAGE 1\n";
    text += kCommon;
    text += vertex ? kVertexInputs : kFragmentOutput;
    // Errors then count lines from the start of the pass's own text.
    text += "#line 1\n";
    return text;
}

// Returns 0 on failure, with the compiler's message appended to log, cut to 2047 characters; the
// shader object is already deleted then.
GLuint Compile(GLenum stage, const std::string& source, std::string& log) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = {};
        glGetShaderInfoLog(shader, sizeof buffer, nullptr, buffer);
        log += (stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + std::string(buffer);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

Builtin BuiltinOf(const std::string& name) {
    static const std::pair<const char*, Builtin> table[] = {
        {"_ObjectToWorld", Builtin::ObjectToWorld},
        {"_WorldToObject", Builtin::WorldToObject},
        {"_MatrixV", Builtin::MatrixV},
        {"_MatrixP", Builtin::MatrixP},
        {"_MatrixVP", Builtin::MatrixVP},
        {"_WorldSpaceCameraPos", Builtin::CameraPos},
        {"_ScreenParams", Builtin::ScreenParams},
    };
    for (const auto& [text, builtin] : table)
        if (name == text) return builtin;
    return Builtin::None;
}

bool EndsWith(const std::string& s, const char* suffix) {
    const size_t n = std::strlen(suffix);
    // The size test comes first, since s.size() - n would wrap around for a shorter name.
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

}  // namespace

// Needs the GL context current. Failed entries hold id 0 and own nothing.
ProgramCache::~ProgramCache() {
    for (auto& [key, program] : programs)
        if (program->id) glDeleteProgram(program->id);
}

const Program* ProgramCache::Get(const Material& material, int pass) {
    const Shader& shader = material.shader();
    if (pass < 0 || pass >= shader.passCount()) return nullptr;
    // Shader Lit, pass 0, with keywords A and B gives Lit#0#A#B. Shader names must therefore be
    // unique, and B listed before A would make a separate program.
    std::string key = shader.name() + "#" + std::to_string(pass);
    for (const std::string& k : material.shaderKeywords()) key += "#" + k;
    auto it = programs.find(key);
    const Program* program =
        it != programs.end() ? it->second.get() : Build(shader, pass, material.shaderKeywords(), key);
    // Failed builds stay in the map too, so a broken pass goes straight to the fallback without
    // compiling again.
    if (!program->failed) return program;
    const Shader* error = Shader::ErrorShader();
    // The error shader has no further fallback.
    if (&shader == error) return nullptr;
    // Same key as pass 0 of the error shader without keywords, so all broken passes share one
    // program.
    const std::string errorKey = error->name() + "#0";
    auto found = programs.find(errorKey);
    const Program* fallback = found != programs.end() ? found->second.get() : Build(*error, 0, {}, errorKey);
    return fallback->failed ? nullptr : fallback;
}

const Program* ProgramCache::Build(const Shader& shader, int pass, const std::vector<std::string>& keywords,
                                   const std::string& key) {
    auto program = std::make_unique<Program>();
    const ShaderPass& source = shader.pass(pass);
    program->pass = &source;
    std::string log;
    // Both stages compile even if the first fails, so one log shows the errors of both.
    GLuint vertex = Compile(GL_VERTEX_SHADER, Preamble(es, true, keywords) + source.vertexSource, log);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, Preamble(es, false, keywords) + source.fragmentSource, log);
    if (vertex && fragment) {
        program->id = glCreateProgram();
        glAttachShader(program->id, vertex);
        glAttachShader(program->id, fragment);
        glLinkProgram(program->id);
        GLint ok = 0;
        glGetProgramiv(program->id, GL_LINK_STATUS, &ok);
        if (!ok) {
            char buffer[2048] = {};
            glGetProgramInfoLog(program->id, sizeof buffer, nullptr, buffer);
            log += "link: " + std::string(buffer);
            glDeleteProgram(program->id);
            program->id = 0;
        }
    }
    // A linked program no longer needs its shader objects; this also frees the one stage that
    // compiled when the other did not.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    if (!program->id) {
        Log::Error("Shader " + shader.name() + " pass " + std::to_string(pass) + " does not build (" +
                   (es ? "GLES 3.0" : "GL 3.3") + "): " + log);
        program->failed = true;
        return programs.emplace(key, std::move(program)).first->second.get();
    }

    // The uniforms it reads: engine values, properties, and texture units for samplers.
    GLint count = 0;
    glGetProgramiv(program->id, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    // glUniform1i below writes to the program in use.
    glUseProgram(program->id);
    for (GLint i = 0; i < count; ++i) {
        char nameBuffer[256] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program->id, GLuint(i), sizeof nameBuffer, nullptr, &size, &type, nameBuffer);
        std::string name = nameBuffer;
        // GL reports an array as name[0]; properties go by the bare name.
        if (EndsWith(name, "[0]")) name.resize(name.size() - 3);
        Uniform u;
        u.location = glGetUniformLocation(program->id, name.c_str());
        // Uniform block members have no location and cannot be set one by one.
        if (u.location < 0) continue;
        u.type = type;
        u.builtin = BuiltinOf(name);
        if (u.builtin == Builtin::None) {
            u.propertyId = Shader::PropertyToID(name);
            // _TexelSize has 10 characters, so _MainTex_TexelSize refers to _MainTex. Draw fills
            // it from that texture's size.
            if (EndsWith(name, "_TexelSize"))
                u.textureOf = Shader::PropertyToID(name.substr(0, name.size() - 10));
            u.isST = EndsWith(name, "_ST");
        }
        if (type == GL_SAMPLER_2D) {
            // Units are dealt out once per program, 0, 1, 2 in the order GL lists the samplers, so
            // Draw only has to bind textures to them.
            u.unit = nextUnit++;
            glUniform1i(u.location, u.unit);
        }
        program->uniforms.push_back(u);
    }
    return programs.emplace(key, std::move(program)).first->second.get();
}

}  // namespace engine::gl
