#pragma once
// An OpenGL context of our own, on a hidden window: for headless pictures (screenshots of a
// simulated run, golden-image tests). Without a window system SDL's "offscreen" video driver
// gives one on Mesa's software renderer (EGL); when SDL video is already running (a game
// window exists) the hidden window uses the same driver.
//
// The context is current on the calling thread after creation. Destroy every GPU user (the
// World's GlRenderBackend) before the context.
#include <memory>
#include <string>

namespace engine {

enum class GlProfile {
    Any,     // OpenGL 3.3 core, else GLES 3.0
    Core33,  // OpenGL 3.3 core only
    Es30,    // GLES 3.0 only
};

class GlContext {
public:
    // A hidden `width` x `height` drawable with a depth buffer. Null, with the reason in
    // `error`, when no such context can be had.
    static std::unique_ptr<GlContext> CreateOffscreen(int width, int height, std::string* error = nullptr,
                                                      GlProfile profile = GlProfile::Any);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    void MakeCurrent();
    bool isEs() const { return es; }
    // The GL_VERSION and GL_RENDERER strings.
    const std::string& version() const { return versionText; }
    const std::string& renderer() const { return rendererText; }
    int width() const { return drawableWidth; }
    int height() const { return drawableHeight; }

private:
    GlContext() = default;

    void* window = nullptr;   // SDL_Window
    void* context = nullptr;  // SDL_GLContext
    bool ownsVideo = false;   // we started SDL video and stop it again
    bool es = false;
    int drawableWidth = 0;
    int drawableHeight = 0;
    std::string versionText;
    std::string rendererText;
};

}  // namespace engine
