#pragma once
// The window of the windowed loop: one SDL2 window with an OpenGL 3.3 core context (in a
// browser, the page's canvas with WebGL 2), its drawable size and density, and presenting.
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace engine {

class SdlWindow {
public:
    SdlWindow() = default;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Starts SDL's video and opens the window `width` x `height` with its context. False, with
    // the reason logged and SDL shut down again, when either cannot be had.
    bool Open(const std::string& title, int width, int height);
    // Deletes the context, closes the window and shuts SDL down.
    void Close();

    SDL_Window* handle() const { return window; }
    // The drawable's size in pixels (larger than the window's on high-density screens).
    glm::ivec2 DrawableSize() const;
    // The display the window is on (-1 when SDL cannot tell) and its dots per inch (96 when SDL
    // cannot tell).
    int DisplayIndex() const;
    float Dpi() const;
    // A point in window coordinates (origin top left) as drawable pixels (origin bottom left),
    // for a drawable `drawable` pixels big.
    glm::vec2 ToPixels(int x, int y, glm::ivec2 drawable) const;
    // Shows the frame drawn.
    void Present();

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;  // SDL_GLContext
};

}  // namespace engine
