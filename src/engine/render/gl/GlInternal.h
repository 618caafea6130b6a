#pragma once
// Internals of the GL backend shared by its files (GL headers allowed here only).
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/GlApi.h"
#include <glm/glm.hpp>

#include "engine/render/GpuResource.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlRenderBackend.h"

namespace engine {

class Material;
class Shader;
struct ShaderPass;
class Texture;
class Texture2D;

namespace gl {

// GL names given back by destroyed assets, freed by the backend while its context is current.
struct Trash {
    std::vector<GLuint> buffers, textures, framebuffers, renderbuffers, vertexArrays;
    void Empty();
};

// Base of the backend's GPU copies: knows its backend (by generation number, so a copy made by
// an earlier backend is never taken for ours) and where to hand its names back.
struct Resource : GpuResource {
    unsigned generation = 0;
    std::weak_ptr<Trash> trash;
};

struct MeshBuffers final : Resource {
    GLuint vertexArray = 0;
    std::array<GLuint, 4> vertexBuffers{};  // positions, normals, colours, uvs
    GLuint indexBuffer = 0;
    std::array<unsigned long long, Mesh::kChannelCount> uploaded{};
    std::array<bool, 4> hasChannel{};
    ~MeshBuffers() override;
};

struct TextureObject final : Resource {
    GLuint texture = 0;
    unsigned long long uploaded = 0;
    ~TextureObject() override;
};

struct TargetObject final : Resource {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    GLuint depthBuffer = 0;
    ~TargetObject() override;
};

// What the engine sets on a uniform other than a property value.
enum class Builtin {
    None,
    ObjectToWorld,
    WorldToObject,
    MatrixV,
    MatrixP,
    MatrixVP,
    CameraPos,
    ScreenParams
};

struct Uniform {
    GLint location = -1;
    GLenum type = 0;
    int propertyId = -1;
    Builtin builtin = Builtin::None;
    int textureOf = -1;  // for "<tex>_TexelSize": the texture's property id
    bool isST = false;   // "<tex>_ST": (1, 1, 0, 0) when unset
    int unit = -1;       // texture unit of a sampler
};

struct Program {
    GLuint id = 0;
    const ShaderPass* pass = nullptr;  // its render state (shaders never go away)
    bool failed = false;
    std::vector<Uniform> uniforms;
};

// Compiles shader passes into programs, one per pass and keyword set, and keeps them.
class ProgramCache {
public:
    explicit ProgramCache(bool es) : es(es) {}
    ~ProgramCache();
    // The program for the material's pass; the error shader's when that one fails to build
    // (logged once per pass and keyword set); null only if even that fails.
    const Program* Get(const Material& material, int pass);
    int count() const { return int(programs.size()); }

private:
    const Program* Build(const Shader& shader, int pass, const std::vector<std::string>& keywords,
                         const std::string& key);
    bool es;
    std::unordered_map<std::string, std::unique_ptr<Program>> programs;
};

// The GL texture for any engine texture, uploaded or made as needed.
GLuint PrepareTexture(const Texture& texture, unsigned generation, const std::shared_ptr<Trash>& trash);
// The GPU copy of a mesh, refreshed where its stamps moved.
MeshBuffers& PrepareMesh(const Mesh& mesh, unsigned generation, const std::shared_ptr<Trash>& trash);
// The framebuffer of a render texture (made on first use).
TargetObject& PrepareTarget(const RenderTexture& target, unsigned generation,
                            const std::shared_ptr<Trash>& trash);

}  // namespace gl

}  // namespace engine
