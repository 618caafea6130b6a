#pragma once
// The window's settings as the game asks for them (Display): vertical synchronisation, a
// requested resolution, full screen, and the orientation, which holds the window to its shape:
// when a fixed orientation finds the window the other shape it turns it (its size swapped, kept
// within the desktop's usable area). Auto leaves the window as the player shapes it, and full
// screen has the desktop's shape whatever is set. (A page cannot turn the phone: the browser's
// window keeps the shape the phone has.)
#include <functional>

namespace engine {

class Display;
class RealClock;
class SdlWindow;

class SdlWindowSettings {
public:
    // `screenChanged` runs whenever a setting changed the window's size.
    SdlWindowSettings(SdlWindow& window, Display& display, RealClock& clock, std::function<void()> screenChanged)
        : window(window), display(display), clock(clock), screenChanged(std::move(screenChanged)) {}

    // Once the window is open: `vsync` as the starting vertical synchronisation, and the settings
    // as they are now count as applied.
    void Start(bool vsync);
    // Applies what changed since the last frame.
    void Apply();
    // The player resized the window (not our own turn's echo): a fixed orientation turns it back.
    void Resized();

private:
    static constexpr double kTurnEchoSeconds = 1.0;
    void HoldOrientation();

    SdlWindow& window;
    Display& display;
    RealClock& clock;
    std::function<void()> screenChanged;
    int appliedSwapInterval = 0, appliedResolution = 0, appliedOrientation = 0, appliedFullScreen = 0;
    double lastTurn = -1e9;
};

}  // namespace engine
