#pragma once
// Events to input: each frame, the windowed loop's SDL events become the World's Input (mouse,
// touches, keys, text) and the application's events of the frame driver (focus, pause). While a
// replay plays, its recording has the input, focus and pause: only quitting and the window's
// resizing get through.
#include <functional>
#include <vector>

#include "engine/input/Input.h"

struct SDL_TouchFingerEvent;

namespace engine {

class FrameDriver;
class SdlWindow;

class SdlEvents {
public:
    // Pointer positions are drawable pixels of `drawable` (the loop's, which `resized` updates).
    SdlEvents(Input& input, FrameDriver& driver, const SdlWindow& window, const glm::ivec2& drawable)
        : input(input), driver(driver), window(window), drawable(drawable) {}

    // Runs, in the order of the events, when the window changed size.
    std::function<void()> resized;

    // Takes every pending event. False when the window was closed (or RequestQuit asked).
    bool Pump();

private:
    void Touched(const SDL_TouchFingerEvent& e);

    Input& input;
    FrameDriver& driver;
    const SdlWindow& window;
    const glm::ivec2& drawable;
    // Touches by finger id, kept between events so each frame sees the whole set.
    std::vector<Touch> touches;
};

}  // namespace engine
