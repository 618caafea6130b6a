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

    // Asks for a window (or full screen) of `width` x `height` pixels; the loop applies it once.
    void SetResolution(int width, int height, bool fullScreen);
    struct ResolutionRequest {
        int width = 0;
        int height = 0;
        bool fullScreen = false;
        int serial = 0;  // counts requests; 0: none yet
    };
    const ResolutionRequest& resolutionRequest() const { return request; }

    // True when `targetFrameRate` asks the loop to cap.
    bool capsFrameRate() const { return targetFrameRate > 0 && targetFrameRate < 9999; }

private:
    ResolutionRequest request;
};

}  // namespace engine
