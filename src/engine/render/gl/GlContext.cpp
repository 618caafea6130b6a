/*
 * Opens a hidden SDL window with a GL context on it, starting SDL video first if nobody has. Each
 * allowed profile is tried in turn, and the first that yields both window and context wins. The
 * object records what it owns as it goes, so its destructor cleans up after a failed creation as
 * well as a finished one.
 */
#include "engine/render/gl/GlContext.h"

#include <SDL.h>
#include "engine/render/gl/GlApi.h"

namespace engine {

namespace {

struct Attempt {
    GlProfile profile;
    int major;
    int minor;
    int mask;
};

}  // namespace

std::unique_ptr<GlContext> GlContext::CreateOffscreen(int width, int height, std::string* error,
                                                      GlProfile profile) {
    std::unique_ptr<GlContext> made(new GlContext);
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // Forced over SDL_VIDEODRIVER: the picture must not depend on a display being there.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // The hint matters only while the driver is being chosen, so it is reset right afterwards,
        // on success or failure, and does not steer a later start of SDL video.
        const int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (failed != 0) {
            if (error) *error = std::string("SDL offscreen video: ") + SDL_GetError();
            return nullptr;
        }
        made->ownsVideo = true;
    }

    const Attempt attempts[] = {
        {GlProfile::Core33, 3, 3, SDL_GL_CONTEXT_PROFILE_CORE},
        {GlProfile::Es30, 3, 0, SDL_GL_CONTEXT_PROFILE_ES},
    };
    std::string reasons;
    for (const Attempt& a : attempts) {
        if (profile != GlProfile::Any && profile != a.profile) continue;
        // GL attributes are global to SDL and are read when the window and context are created.
        // Resetting them keeps values from an earlier attempt or another window out of this one.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.mask);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_Window* window = SDL_CreateWindow("offscreen", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                              width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window) {
            reasons += std::string(reasons.empty() ? "" : "; ") + "window: " + SDL_GetError();
            continue;
        }
        SDL_GLContext context = SDL_GL_CreateContext(window);
        if (!context) {
            reasons += std::string(reasons.empty() ? "" : "; ") +
                       (a.profile == GlProfile::Es30 ? "GLES 3.0" : "GL 3.3 core") + ": " + SDL_GetError();
            // `made` does not hold this window yet, so its destructor would not destroy it.
            SDL_DestroyWindow(window);
            continue;
        }
        made->window = window;
        made->context = context;
        made->es = a.profile == GlProfile::Es30;
        // The drawable can differ from the requested size on high-density displays, so the real
        // pixel size is stored.
        SDL_GL_GetDrawableSize(window, &made->drawableWidth, &made->drawableHeight);
        // Creating the context also made it current, which these queries need. A null answer
        // becomes an empty string.
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        made->versionText = version ? version : "";
        made->rendererText = renderer ? renderer : "";
        return made;
    }
    // `reasons` is empty only when `profile` matched none of the attempts.
    if (error) *error = reasons.empty() ? "no GL profile to try" : reasons;
    return nullptr;  // the destructor stops SDL video again
}

// The order matters: the context goes before its window, and both before the video subsystem.
// Video that was already running is left alone.
GlContext::~GlContext() {
    if (context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    if (window) SDL_DestroyWindow(static_cast<SDL_Window*>(window));
    if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Needed before GL calls whenever another context has become current on this thread.
void GlContext::MakeCurrent() {
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window), static_cast<SDL_GLContext>(context));
}

}  // namespace engine
