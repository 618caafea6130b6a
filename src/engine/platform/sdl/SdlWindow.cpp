/*
 * Ties SDL's start and shutdown to one window and its OpenGL context: Open() acquires them in
 * order, undoing the earlier steps if a later one fails, and Close() releases them in reverse. The
 * other methods work on the window that Open() made.
 */
#include "engine/platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

bool SdlWindow::Open(const std::string& title, int width, int height) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Could not start SDL video: ") + SDL_GetError());
        return false;
    }
    // Keeps SDL from making mouse events out of touches, which would report one finger as both a
    // touch and a mouse button.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
#ifdef __EMSCRIPTEN__
    // WebGL 2.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    const char* contextName = "an OpenGL ES 3.0 (WebGL 2) context";
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    const char* contextName = "an OpenGL 3.3 core context";
#endif
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        // The error text is read before SDL_Quit(), while SDL still holds it.
        Log::Error(std::string("Could not open the window: ") + SDL_GetError());
        SDL_Quit();
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        Log::Error(std::string("Could not create ") + contextName + ": " + SDL_GetError());
        SDL_DestroyWindow(window);
        window = nullptr;
        SDL_Quit();
        return false;
    }
    return true;
}

void SdlWindow::Close() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
    SDL_Quit();
}

glm::ivec2 SdlWindow::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return {w, h};
}

int SdlWindow::DisplayIndex() const { return SDL_GetWindowDisplayIndex(window); }

float SdlWindow::Dpi() const {
    float ddpi = 96;
    int display = SDL_GetWindowDisplayIndex(window);
    // Sets 96 again because a failed call need not leave the starting value alone.
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0) ddpi = 96;
    return ddpi;
}

// In an 800 x 600 window with a 1600 x 1200 drawable, (100, 50) becomes (200, 1100): both scales
// are 2 and y is turned over. The lower bound of 1 avoids dividing by zero.
glm::vec2 SdlWindow::ToPixels(int x, int y, glm::ivec2 drawable) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    float sx = float(drawable.x) / float(std::max(ww, 1));
    float sy = float(drawable.y) / float(std::max(wh, 1));
    return glm::vec2(float(x) * sx, float(drawable.y) - float(y) * sy);
}

void SdlWindow::Present() { SDL_GL_SwapWindow(window); }

}  // namespace engine
