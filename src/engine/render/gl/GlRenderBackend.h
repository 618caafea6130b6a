#pragma once
// The OpenGL backend: OpenGL 3.3 core or GLES 3.0 through libepoxy. Made while a context is
// current (the game window's, or a GlContext); every call must come with that context current.
//
// GPU copies of meshes and textures are made on first draw and refreshed when their change
// stamps move (a soft food's points and colours every frame, nothing else). They hang on the
// assets; an asset destroyed while the backend lives hands its GL names back, and the backend
// frees them at the start of the next frame. Destroy the backend before its context; GL names
// of assets that outlive the backend are left to the context's destruction.
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

class World;

class GlRenderBackend final : public RenderBackend {
public:
    // Null, with the reason in `error`, when no usable context is current.
    static std::unique_ptr<GlRenderBackend> Create(std::string* error = nullptr);
    // Makes a backend on the current context and gives it to the World's Graphics, whose screen
    // becomes `screenWidth` x `screenHeight` (the context's drawable). False, with `error`, when
    // no backend can be made (the World keeps drawing nothing). The context must outlive the
    // World, or the World must get another backend first.
    static bool Install(World& world, int screenWidth, int screenHeight, std::string* error = nullptr);
    ~GlRenderBackend() override;

    std::string_view name() const override;
    void BeginFrame(int screenWidth, int screenHeight) override;
    void EndFrame() override;
    void SetRenderTarget(RenderTexture* target, const glm::ivec4& viewport) override;
    void Clear(bool color, bool depth, const glm::vec4& clearColor) override;
    void SetCamera(const CameraUniforms& camera) override;
    void Draw(const DrawCall& call, const PropertySheet& globals) override;
    bool ReadPixels(RenderTexture* source, Texture2D& out, std::string* error) override;

    // True on a GLES context.
    bool isEs() const;
    // Shader programs compiled so far (one per shader pass and keyword set).
    int programCount() const;

    struct State;

private:
    explicit GlRenderBackend(std::unique_ptr<State> state);
    std::unique_ptr<State> state;
};

}  // namespace engine
