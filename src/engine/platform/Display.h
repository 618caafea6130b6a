#pragma once
// What the game asks of the display, per World: waiting for vertical synchronisation, a cap on
// the frame rate, and a new window resolution. The windowed loop (App.h) applies them before
// each frame; headless runs only record them.
namespace engine {

class World;

class Display {
public:
    static Display& Current();
    static Display& Of(World& world);

    // Frames to wait for the display's refresh per presented frame: 0 off, 1 on (the loop's
    // start-up choice, AppOptions::vsync, until set).
    int vSyncCount = 1;
    // Frames per second the loop caps itself at by sleeping; 0 or less, or 9999 and above:
    // no cap.
    int targetFrameRate = -1;

    // How the screen may turn. Auto follows the device (on the desktop: the window's shape as
    // the player resizes it); Landscape and Portrait turn the window to that shape (its size
    // swapped within the desktop's bounds when it has the other shape) and turn it back when
    // the player resizes it across. Full screen keeps the desktop's shape whatever is set.
    enum class Orientation { Auto, Landscape, Portrait };
    Orientation orientation = Orientation::Auto;
    // Counts changes of `orientation`, so the loop applies each once.
    int orientationSerial = 0;
    void SetOrientation(Orientation value) {
        orientation = value;
        ++orientationSerial;
    }
    // Whether the window fills the screen; the loop applies a change once (F11 toggles it).
    bool fullScreen = false;
    int fullScreenSerial = 0;
    void SetFullScreen(bool value) {
        fullScreen = value;
        ++fullScreenSerial;
    }

    // Asks for a window (or full screen) of `width` x `height` pixels; the loop applies it once.
    void SetResolution(int width, int height, bool fullScreen);
    struct ResolutionRequest {
        int width = 0;
        int height = 0;
        bool fullScreen = false;
        int serial = 0;  // counts requests; 0: none yet
    };
    const ResolutionRequest& resolutionRequest() const { return request; }

    // The screen the window is on, as the desktop runs it (pixels, refresh rate in Hz); the
    // windowed loop keeps it current. Zero sizes until a loop reports one (headless runs).
    struct Mode {
        int width = 0;
        int height = 0;
        int refreshRate = 0;  // 0: unknown
    };
    Mode screenMode;

    // True when `targetFrameRate` asks the loop to cap.
    bool capsFrameRate() const { return targetFrameRate > 0 && targetFrameRate < 9999; }

private:
    ResolutionRequest request;
};

}  // namespace engine
