#pragma once
// The windowed app loop: one SDL2 window with an OpenGL 3.3 core context (in a browser, the
// page's canvas with WebGL 2). Each frame it turns SDL events into Input and into application
// pause / focus / quit events, and steps the World with the measured frame time through the
// FrameDriver (record, replay, focus, pacing), then presents. Headless runs step a World through
// their own FrameDriver with a fixed dt.
#include <functional>
#include <string>

namespace engine {

class World;
class ReplayRecorder;
struct Replay;

struct AppOptions {
    std::string title = "Tosspan";
    int width = 540;   // portrait at start
    int height = 960;
    int maxFrames = 0;  // quit after this many frames (0: run until the window closes)
    bool vsync = true;
    // Colour the screen is cleared to before the World renders (linear 0..1).
    float clearColor[3] = {1.0f, 0.86f, 0.70f};
    // Recording: every frame's length and input go to it, with the focus and pause events
    // (start it before RunWindowed, so the first screen size is in the first frame).
    ReplayRecorder* recorder = nullptr;
    // Replaying: every frame's length and input come from here instead of the devices (the
    // window's own input, focus and pause are ignored; quitting still works), at the recorded
    // pace; the loop ends after the last frame.
    const Replay* replay = nullptr;
    // Above 0: every frame steps this many seconds of game time and the next follows at once,
    // with no frame cap and no pacing (a replay too runs flat out, on its recorded lengths).
    double fixedStep = 0;
};

struct AppCallbacks {
    // After the context exists and before the first frame.
    std::function<void(World&)> started;
    // Every frame, right before World::Step.
    std::function<void(World&)> beforeStep;
    // Every frame after the World rendered, before presenting.
    std::function<void(World&)> afterStep;
    // After the last frame, while the GL context still exists: release everything that holds
    // GPU resources (the World's objects and services).
    std::function<void(World&)> stopping;
    // The drawable size changed (pixels).
    std::function<void(World&, int width, int height)> resized;
};

// Asks the loop to end after this frame, as if the window had been closed.
void RequestQuit();

// Clears the window's colour and depth (only valid inside the callbacks of RunWindowed).
void ClearScreen(float r, float g, float b);

// Runs until the window is closed (or maxFrames). Returns the process exit status:
// 0 on a clean quit, 1 when no window or GL context could be had (the reason is logged).
int RunWindowed(World& world, const AppOptions& options, const AppCallbacks& callbacks = {});

#ifdef __EMSCRIPTEN__
// The same loop in a browser: opens the canvas's context, calls `started`, and returns at once;
// the browser then calls one frame per animation frame (the loop's state lives on the heap, as
// must the World and whatever the callbacks refer to). Returns 1 when no context could be had.
int RunInBrowser(World& world, const AppOptions& options, const AppCallbacks& callbacks = {});
// The page resized the canvas: the loop reads the new drawable size.
void BrowserScreenChanged();
// The page went to the background or came back (visibilitychange, pagehide): the application's
// pause event, sent at once (a hidden page gets no frames to send it in).
void BrowserSendPause(bool paused);
#endif

}  // namespace engine
