#pragma once
// What Graphics asks of a GPU backend: pick a target, clear it, set a camera, draw one mesh with
// one pass of a material, read pixels back. Graphics decides what is drawn and in which order;
// a backend only carries it out. NullRenderBackend does nothing (headless runs);
// GlRenderBackend (gl/) draws with OpenGL 3.3 core or GLES 3.0.
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine {

class Material;
class Mesh;
class PropertySheet;
class RenderTexture;
class Renderer;
class Texture2D;
struct PropertyValue;

// The camera values the engine's shader uniforms carry (see Shader.h).
struct CameraUniforms {
    glm::mat4 view{1};        // world to camera (left-handed: +Z forward)
    glm::mat4 projection{1};  // camera to clip
    glm::vec3 position{0};    // camera position, world
    glm::vec2 targetSize{1};  // pixels of the render target
};

// One mesh drawn with one pass of one material.
struct DrawCall {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    int pass = 0;
    // The renderer's per-renderer values (null: none).
    const PropertySheet* block = nullptr;
    glm::mat4 objectToWorld{1};
    // Set for blits: every texture is sampled with this filter instead of its own.
    std::optional<FilterMode> filterOverride;
    // Where the order came from (for tests and debugging).
    const Renderer* renderer = nullptr;
    int queue = 0;
    float zBias = 0;
    float viewDepth = 0;  // of the renderer's bounds centre, world units along the camera's view

    // The value a shader sees for property `id`: the block's, else the material's, else the
    // shader's default, else the global one (`globals` may be null); null when none has it.
    const PropertyValue* Resolve(int id, const PropertySheet* globals) const;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual std::string_view name() const = 0;
    // False for a backend that draws nothing: Graphics then skips building draw lists (the
    // camera hooks still run).
    virtual bool drawsAnything() const { return true; }

    // Around everything drawn in one frame; the screen (default framebuffer) has that size.
    virtual void BeginFrame(int screenWidth, int screenHeight) = 0;
    virtual void EndFrame() = 0;

    // `target` null: the screen. `viewport` in pixels of the target: x, y (from the bottom
    // left), width, height.
    virtual void SetRenderTarget(RenderTexture* target, const glm::ivec4& viewport) = 0;
    // Clears the viewport of the current target.
    virtual void Clear(bool color, bool depth, const glm::vec4& clearColor) = 0;
    virtual void SetCamera(const CameraUniforms& camera) = 0;
    // `globals`: the World's global shader values.
    virtual void Draw(const DrawCall& call, const PropertySheet& globals) = 0;
    // Copies the pixels of `source` (null: the screen) into `out`, resized to match. False, with
    // `error`, when the backend has no pixels to give.
    virtual bool ReadPixels(RenderTexture* source, Texture2D& out, std::string* error) = 0;
};

class NullRenderBackend final : public RenderBackend {
public:
    std::string_view name() const override { return "null"; }
    bool drawsAnything() const override { return false; }
    void BeginFrame(int, int) override {}
    void EndFrame() override {}
    void SetRenderTarget(RenderTexture*, const glm::ivec4&) override {}
    void Clear(bool, bool, const glm::vec4&) override {}
    void SetCamera(const CameraUniforms&) override {}
    void Draw(const DrawCall&, const PropertySheet&) override {}
    bool ReadPixels(RenderTexture*, Texture2D&, std::string* error) override {
        if (error) *error = "the null renderer has no pixels";
        return false;
    }
};

}  // namespace engine
