/*
 * Turns the engine's frame calls into GL commands against the context that is current. Create
 * checks the context and builds the shared State, and the other methods read and change it:
 * BeginFrame stores the screen size, SetRenderTarget picks the framebuffer, SetCamera stores the
 * matrices, and Draw combines them with a material and a mesh. Programs come from the State's
 * cache, while GPU copies of meshes and textures come from the Prepare functions, which get the
 * State's generation and trash. GL settings persist between draws, so SetCamera and
 * SetRenderTarget have to come before the draws that depend on them.
 */
#include "engine/render/gl/GlRenderBackend.h"

#include <atomic>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/PropertySheet.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlInternal.h"

namespace engine {

// What the backend keeps between calls. Its trash is held here by the one shared owner, while GPU
// copies hold weak references; once the State is gone, their destructors find no bin and queue
// nothing.
struct GlRenderBackend::State {
    unsigned generation = 0;
    bool es = false;
    std::shared_ptr<gl::Trash> trash = std::make_shared<gl::Trash>();
    gl::ProgramCache programs;
    GLuint whiteTexture = 0;
    glm::ivec2 screenSize{1, 1};
    CameraUniforms camera;
    glm::mat4 viewProjection{1};

    explicit State(bool es) : es(es), programs(es) {}
};

namespace {

// Counts from 1, so the first backend gets 1 and the second 2. The 0 that a Resource starts with
// therefore matches no backend until its generation is filled in.
unsigned NextGeneration() {
    static std::atomic<unsigned> next{1};
    return next.fetch_add(1);
}

GLenum CompareOf(DepthTest test) {
    switch (test) {
        case DepthTest::Less:
            return GL_LESS;
        case DepthTest::LessEqual:
            return GL_LEQUAL;
        case DepthTest::Equal:
            return GL_EQUAL;
        case DepthTest::Greater:
            return GL_GREATER;
        case DepthTest::Always:
            return GL_ALWAYS;
    }
    // Reached by a value that has no case above, which is then treated as LessEqual.
    return GL_LEQUAL;
}

// Sets blend, depth and cull state in full for each draw. GL keeps the previous draw's settings,
// so each branch either enables or disables its feature instead of relying on a default.
void ApplyPassState(const ShaderPass& pass) {
    switch (pass.blend) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            // Alpha gets its own factors so that coverage adds up properly: source alpha 0.5 over
            // an opaque target gives 0.5 * 1 + 1 * 0.5 = 1. With GL_SRC_ALPHA for both it would
            // drop to 0.75 and leave a render texture partly see-through.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Premultiplied:
            glEnable(GL_BLEND);
            // The colour already contains its alpha, so it is added unscaled.
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            break;
    }
    // GL writes no depth while the depth test is disabled. A pass that tests Always but still
    // writes depth must therefore keep the test enabled, with GL_ALWAYS as its comparison.
    if (pass.depthTest == DepthTest::Always && !pass.depthWrite) {
        glDisable(GL_DEPTH_TEST);
    } else {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(CompareOf(pass.depthTest));
    }
    glDepthMask(pass.depthWrite ? GL_TRUE : GL_FALSE);
    if (pass.cull == CullMode::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(pass.cull == CullMode::Back ? GL_BACK : GL_FRONT);
    }
}

// Filter and wrap of the texture bound to GL_TEXTURE_2D.
void ApplySampling(const Texture& texture, std::optional<FilterMode> filterOverride, bool es) {
    // Sampling settings live in the GL texture object and outlast the draw, so they are set again
    // at each use; otherwise one draw's override would leak into the next draw of the same
    // texture.
    const FilterMode filter = filterOverride ? *filterOverride : texture.filterMode;
    // The kind is checked first because the cast is valid for a Texture2D alone. A mipmap filter
    // on a texture without smaller levels would make it incomplete in GL, so the choice below
    // depends on this flag.
    const bool mipmapped =
        texture.kind() == Texture::Kind::Texture2D && static_cast<const Texture2D&>(texture).hasMipmaps();
    GLint minFilter = GL_NEAREST, magFilter = GL_NEAREST;
    switch (filter) {
        case FilterMode::Point:
            minFilter = mipmapped ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
            break;
        case FilterMode::Bilinear:
            magFilter = GL_LINEAR;
            minFilter = mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
            break;
        case FilterMode::Trilinear:
            magFilter = GL_LINEAR;
            minFilter = mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
            break;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    const GLint wrap = texture.wrapMode == WrapMode::Repeat   ? GL_REPEAT
                       : texture.wrapMode == WrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                              : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
#ifdef GL_TEXTURE_LOD_BIAS  // desktop GL only
    if (!es && mipmapped) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, texture.mipMapBias);
#endif
}

// Sends as many components as the uniform's declared type takes, starting from x. Integer and bool
// uniforms take x truncated, so 2.7 arrives as 2.
void SetValue(const gl::Uniform& u, const glm::vec4& v) {
    switch (u.type) {
        case GL_FLOAT:
            glUniform1f(u.location, v.x);
            break;
        case GL_FLOAT_VEC2:
            glUniform2f(u.location, v.x, v.y);
            break;
        case GL_FLOAT_VEC3:
            glUniform3f(u.location, v.x, v.y, v.z);
            break;
        case GL_FLOAT_VEC4:
            glUniform4f(u.location, v.x, v.y, v.z, v.w);
            break;
        case GL_INT:
        case GL_BOOL:
            glUniform1i(u.location, int(v.x));
            break;
        default:
            break;  // matrices and other types are not properties
    }
}

}  // namespace

std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(std::string* error) {
    // glGetString returns null when no context is current, which makes it the first test before
    // other GL calls.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) {
        if (error) *error = "no GL context is current";
        return nullptr;
    }
    const bool es = !epoxy_is_desktop_gl();
    const int number = epoxy_gl_version();
    // epoxy gives the version as major * 10 + minor, so 32 passes on GLES (3.2) but is refused on
    // desktop, where 33 is the minimum.
    if ((es && number < 30) || (!es && number < 33)) {
        if (error) *error = std::string("GL 3.3 or GLES 3.0 needed, have ") + version;
        return nullptr;
    }
    auto state = std::make_unique<State>(es);
    state->generation = NextGeneration();
    // Textures a material leaves unset read white.
    glGenTextures(1, &state->whiteTexture);
    glBindTexture(GL_TEXTURE_2D, state->whiteTexture);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minification filter expects mipmaps, and this texture has a single level;
    // without a plain filter it would be incomplete and not read white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Front faces are clockwise on screen (see Mesh.h).
    glFrontFace(GL_CW);
    Log::Info(std::string("GL renderer: ") + version + ", " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<GlRenderBackend>(new GlRenderBackend(std::move(state)));
}

// The backend is made before Graphics is touched, so on failure the World keeps whatever backend
// it had.
bool GlRenderBackend::Install(World& world, int screenWidth, int screenHeight, std::string* error) {
    auto backend = Create(error);
    if (!backend) return false;
    Graphics& graphics = Graphics::Of(world);
    graphics.SetBackend(std::move(backend));
    graphics.SetScreenSize(screenWidth, screenHeight);
    return true;
}

GlRenderBackend::GlRenderBackend(std::unique_ptr<State> s) : state(std::move(s)) {}

// Needs the context current. The queued names are freed here, then the State's members go, among
// them the program cache.
GlRenderBackend::~GlRenderBackend() {
    state->trash->Empty();
    glDeleteTextures(1, &state->whiteTexture);
}

std::string_view GlRenderBackend::name() const {
    return state->es ? "gles3" : "gl33";
}

bool GlRenderBackend::isEs() const {
    return state->es;
}

int GlRenderBackend::programCount() const {
    return state->programs.count();
}

// The screen size is kept for ReadPixels without a source. Names queued by destroyed assets are
// freed here, where the context is current, and the winding is set again in case it was changed
// between frames.
void GlRenderBackend::BeginFrame(int screenWidth, int screenHeight) {
    state->screenSize = {screenWidth, screenHeight};
    state->trash->Empty();
    glFrontFace(GL_CW);
}

void GlRenderBackend::EndFrame() {
    // With no vertex array bound, a later index buffer binding cannot change the last mesh's
    // array.
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
}

// A null target means the context's own framebuffer. The viewport is x, y, width and height,
// counted from the bottom left corner as GL does.
void GlRenderBackend::SetRenderTarget(RenderTexture* target, const glm::ivec4& viewport) {
    if (target)
        glBindFramebuffer(GL_FRAMEBUFFER,
                          gl::PrepareTarget(*target, state->generation, state->trash).framebuffer);
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    // Clears honour the scissor, not the viewport: keep the two the same.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
}

void GlRenderBackend::Clear(bool color, bool depth, const glm::vec4& clearColor) {
    GLbitfield mask = 0;
    if (color) {
        // glClear obeys the write masks. A pass without depth writes leaves the depth mask off, so
        // the masks are opened first or the clear would have no effect.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(clearColor.x, clearColor.y, clearColor.z, clearColor.w);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        glDepthMask(GL_TRUE);
        glClearDepthf(1.0f);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (mask) glClear(mask);
}

void GlRenderBackend::SetCamera(const CameraUniforms& camera) {
    state->camera = camera;
    // The view applies first, then the projection. The product is worked out once per camera
    // instead of once per draw.
    state->viewProjection = camera.projection * camera.view;
}

// Draws one submesh: program and pass state first, then uniforms and textures, then the mesh. A
// call without a mesh, a material or a usable program is skipped. Expects the target and camera to
// be set already.
void GlRenderBackend::Draw(const DrawCall& call, const PropertySheet& globals) {
    if (!call.mesh || !call.material) return;
    const gl::Program* program = state->programs.Get(*call.material, call.pass);
    if (!program) return;
    // The state comes from the program's own pass, since the cache may hand back the error
    // shader's program in place of the material's.
    ApplyPassState(*program->pass);
    glUseProgram(program->id);

    const glm::vec2 size = state->camera.targetSize;
    for (const gl::Uniform& u : program->uniforms) {
        // In this switch, continue moves on to the next uniform, while None breaks out to the
        // property lookup below.
        switch (u.builtin) {
            case gl::Builtin::ObjectToWorld:
                glUniformMatrix4fv(u.location, 1, GL_FALSE, &call.objectToWorld[0][0]);
                continue;
            case gl::Builtin::WorldToObject: {
                const glm::mat4 inverse = glm::inverse(call.objectToWorld);
                glUniformMatrix4fv(u.location, 1, GL_FALSE, &inverse[0][0]);
                continue;
            }
            case gl::Builtin::MatrixV:
                glUniformMatrix4fv(u.location, 1, GL_FALSE, &state->camera.view[0][0]);
                continue;
            case gl::Builtin::MatrixP:
                glUniformMatrix4fv(u.location, 1, GL_FALSE, &state->camera.projection[0][0]);
                continue;
            case gl::Builtin::MatrixVP:
                glUniformMatrix4fv(u.location, 1, GL_FALSE, &state->viewProjection[0][0]);
                continue;
            case gl::Builtin::CameraPos:
                glUniform3f(u.location, state->camera.position.x, state->camera.position.y,
                            state->camera.position.z);
                continue;
            case gl::Builtin::ScreenParams:
                // For an 800 x 600 target this sends (800, 600, 0.00125, 0.00167).
                glUniform4f(u.location, size.x, size.y, 1 / size.x, 1 / size.y);
                continue;
            case gl::Builtin::None:
                break;
        }
        const PropertyValue* value = call.Resolve(u.propertyId, &globals);
        if (u.type == GL_SAMPLER_2D) {
            // The unit is selected before PrepareTexture, because an upload binds the texture to
            // the active unit and ApplySampling changes whatever is bound there.
            glActiveTexture(GLenum(GL_TEXTURE0 + u.unit));
            const Texture* texture = value ? value->texture.get() : nullptr;
            if (texture) {
                glBindTexture(GL_TEXTURE_2D, gl::PrepareTexture(*texture, state->generation, state->trash));
                ApplySampling(*texture, call.filterOverride, state->es);
            } else {
                glBindTexture(GL_TEXTURE_2D, state->whiteTexture);
            }
            continue;
        }
        // A value set explicitly wins over the derived texel size and the defaults below.
        if (value && value->type != PropertyValue::Type::Texture) {
            SetValue(u, value->vector);
        } else if (u.textureOf >= 0) {
            const PropertyValue* tex = call.Resolve(u.textureOf, &globals);
            const Texture* texture = tex ? tex->texture.get() : nullptr;
            const glm::vec2 t = texture ? glm::vec2(texture->width(), texture->height()) : glm::vec2(1);
            // A 256 x 128 texture gives (1/256, 1/128, 256, 128). Without a texture the result is
            // (1, 1, 1, 1), which fits the 1 x 1 white texture bound in its place.
            SetValue(u, glm::vec4(1 / t.x, 1 / t.y, t.x, t.y));
        } else {
            // An unset "_ST" must be scale 1 and offset 0; zeros would collapse all uvs to a
            // single point.
            SetValue(u, u.isST ? glm::vec4(1, 1, 0, 0) : glm::vec4(0));
        }
    }
    glActiveTexture(GL_TEXTURE0);

    gl::MeshBuffers& buffers = gl::PrepareMesh(*call.mesh, state->generation, state->trash);
    glBindVertexArray(buffers.vertexArray);
    // Arrays a mesh lacks read these constants.
    if (!buffers.hasChannel[1]) glVertexAttrib4f(1, 0, 0, 0, 0);
    // White leaves a shader that multiplies by vertex colour unchanged. These constants belong to
    // the context and not to the vertex array, so they are set at each draw.
    if (!buffers.hasChannel[2]) glVertexAttrib4f(2, 1, 1, 1, 1);
    if (!buffers.hasChannel[3]) glVertexAttrib4f(3, 0, 0, 0, 0);
    const int start = call.mesh->GetIndexStart(call.subMesh);
    const int count = call.mesh->GetIndexCount(call.subMesh);
    // The last argument is a byte offset into the bound index buffer: a submesh starting at index
    // 6 begins at byte 24.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(uintptr_t(start) * sizeof(GLuint)));
}

// Leaves the source framebuffer bound and the scissor off; SetRenderTarget sets both again. On
// failure `out` may already have its new size, but it does not receive the pixels.
bool GlRenderBackend::ReadPixels(RenderTexture* source, Texture2D& out, std::string* error) {
    glm::ivec2 size = state->screenSize;
    if (source) {
        glBindFramebuffer(GL_FRAMEBUFFER,
                          gl::PrepareTarget(*source, state->generation, state->trash).framebuffer);
        size = {source->width(), source->height()};
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glDisable(GL_SCISSOR_TEST);
    if (out.width() != size.x || out.height() != size.y) out.Reinitialize(size.x, size.y);
    std::vector<Color32> pixels(size_t(size.x) * size_t(size.y));
    // An RGBA pixel takes 4 bytes, so rows at this alignment have no padding and fill the vector
    // exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // GL rows run bottom-up like ours: no flip.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const GLenum failure = glGetError();
    if (failure != GL_NO_ERROR) {
        if (error) *error = "glReadPixels failed with GL error " + std::to_string(failure);
        return false;
    }
    out.SetPixels32(std::move(pixels));
    out.Apply();
    return true;
}

}  // namespace engine
