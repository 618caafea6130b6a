// The windowed loop, in its pieces: the window (SdlWindow), events to input (SdlEvents), the
// window's settings and orientation (SdlWindowSettings), pause and pacing (below); the frame
// driver owns the frame's length, record and replay, focus and pause (FrameDriver).
#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/App.h"
#include "engine/platform/AppPolicy.h"
#include "engine/platform/Display.h"
#include "engine/platform/FrameDriver.h"
#include "engine/platform/RealClock.h"
#include "engine/platform/Replay.h"
#include "engine/platform/ReplayRecorder.h"
#include "engine/platform/sdl/SdlEvents.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/platform/sdl/SdlWindowSettings.h"
#include "engine/render/gl/GlApi.h"

namespace engine {

// Queues the same event as closing the window, so the loop ends at its usual place and the
// shutdown steps run.
void RequestQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

void ClearScreen(float r, float g, float b) {
    glClearColor(r, g, b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

namespace {

// One window and its frames. Open() makes the window and the context and calls `started`;
// each Frame() is one frame (events, the World's step, presenting); Close() ends the run.
class WindowedLoop {
public:
    WindowedLoop(World& world, const AppOptions& options, const AppCallbacks& callbacks)
        : world(world), options(options), callbacks(callbacks), displaySettings(Display::Of(world)),
          realClock(RealTime::Of(world)), input(world.registry.Get<Input>()), policy(AppPolicy::Of(world)),
          driver(world, {.recorder = options.recorder, .replay = options.replay, .realTime = options.fixedStep <= 0, .onAction = {}}),
          events(input, driver, window, drawable),
          settings(window, displaySettings, realClock, [this] { drawable = UpdateScreen(); }) {
        events.resized = [this] {
            drawable = UpdateScreen();
            settings.Resized();
        };
    }

    bool Open() {
        if (!window.Open(options.title, options.width, options.height)) return false;
        // The display settings the game may change while running (ForceRenderRate, QualityController).
        settings.Start(options.vsync);
        drawable = UpdateScreen();

        if (callbacks.started) callbacks.started(world);

        // Screen sleep and running unfocused, as the game asks (AppPolicy); SDL keeps the screen
        // awake by default, so the system's setting is handed back explicitly.
        appliedNeverSleep = policy.neverSleep;
        ApplyScreenSleep();
        last = Clock::now();
        return true;
    }

    // One frame; false once the run is over (the window closed, maxFrames, a replay's end).
    bool Frame() {
        if (!events.Pump()) running = false;
        if (!running) return false;
        KeepScreenSleepAsAsked();
        if (driver.Paused()) {
            WaitWhilePaused();
            return true;
        }
        settings.Apply();

        const std::optional<double> dt = driver.BeginFrame(MeasureFrame());
        if (!dt) return false;
        Draw(*dt);
        WaitForNextFrame();

        if (options.maxFrames > 0 && ++frames >= options.maxFrames) running = false;
        return running;
    }

    void Close() {
        world.SendApplicationQuit();
        if (callbacks.stopping) callbacks.stopping(world);
        window.Close();
    }

    // The drawable changed size outside SDL's knowledge (the page resized the canvas).
    void ScreenChanged() { drawable = UpdateScreen(); }
    void SendPause(bool paused) { driver.SendPause(paused); }

private:
    using Clock = std::chrono::steady_clock;

    // The drawable's size and density to Input, the desktop's mode to the Display (both as
    // recorded instead while replaying: the window only draws them); tells `resized`.
    glm::ivec2 UpdateScreen() {
        const glm::ivec2 size = window.DrawableSize();
        const int display = window.DisplayIndex();
        const float ddpi = window.Dpi();
        if (!driver.replaying()) {
            input.SetScreen({float(size.x), float(size.y)}, ddpi);
            SDL_DisplayMode mode{};
            if (SDL_GetDesktopDisplayMode(std::max(display, 0), &mode) == 0) {
                const Display::Mode& was = displaySettings.screenMode;
                if (was.width != mode.w || was.height != mode.h || was.refreshRate != mode.refresh_rate)
                    driver.NoteDesktop(mode.w, mode.h, mode.refresh_rate);
                displaySettings.screenMode = {mode.w, mode.h, mode.refresh_rate};
            }
        }
        if (callbacks.resized) callbacks.resized(world, size.x, size.y);
        return size;
    }

    // --- pause ---
    void ApplyScreenSleep() {
        if (appliedNeverSleep) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
    }
    void KeepScreenSleepAsAsked() {
        if (policy.neverSleep == appliedNeverSleep) return;
        appliedNeverSleep = policy.neverSleep;
        ApplyScreenSleep();
    }
    // Paused: wait for events (the focus coming back) without stepping, and start the next
    // frame's clock afresh so the pause is not one long frame.
    void WaitWhilePaused() {
#ifndef __EMSCRIPTEN__
        SDL_WaitEventTimeout(nullptr, 100);
#endif
        last = Clock::now();
    }

    // --- pacing ---
    // Real seconds since the last frame began.
    double MeasureFrame() {
        const auto now = Clock::now();
        const double measured = std::chrono::duration<double>(now - last).count();
        last = now;
        return options.fixedStep > 0 ? options.fixedStep : measured;
    }
    // The frame driver's wait (a replay's pace, or the frame-rate cap).
    void WaitForNextFrame() {
        const double wait = driver.EndFrame();
        if (wait > 0 && options.fixedStep <= 0) realClock.SleepSeconds(wait);
    }

    // Clears, steps the World (which renders) and presents.
    void Draw(double dt) {
        glViewport(0, 0, drawable.x, drawable.y);
        glClearColor(options.clearColor[0], options.clearColor[1], options.clearColor[2], 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (callbacks.beforeStep) callbacks.beforeStep(world);
        driver.Step(dt);
        if (callbacks.afterStep) callbacks.afterStep(world);
        window.Present();
    }

    World& world;
    AppOptions options;
    AppCallbacks callbacks;
    Display& displaySettings;
    RealClock& realClock;
    Input& input;
    AppPolicy& policy;
    FrameDriver driver;
    SdlWindow window;
    glm::ivec2 drawable{0};
    SdlEvents events;
    SdlWindowSettings settings;
    bool appliedNeverSleep = false;
    Clock::time_point last;
    bool running = true;
    int frames = 0;
};

}  // namespace

int RunWindowed(World& world, const AppOptions& options, const AppCallbacks& callbacks) {
    WindowedLoop loop(world, options, callbacks);
    if (!loop.Open()) return 1;
    while (loop.Frame()) {
    }
    loop.Close();
    return 0;
}

#ifdef __EMSCRIPTEN__
namespace {
// The browser's one loop, for the page's events (a resize, the page going hidden).
WindowedLoop* browserLoop = nullptr;
}  // namespace

int RunInBrowser(World& world, const AppOptions& options, const AppCallbacks& callbacks) {
    // The loop outlives main(): the browser calls one frame per animation frame.
    browserLoop = new WindowedLoop(world, options, callbacks);
    if (!browserLoop->Open()) return 1;
    emscripten_set_main_loop_arg(
        [](void* arg) {
            auto* loop = static_cast<WindowedLoop*>(arg);
            if (!loop->Frame()) {
                emscripten_cancel_main_loop();
                loop->Close();
            }
        },
        browserLoop, 0, 0);
    return 0;
}

void BrowserScreenChanged() {
    if (browserLoop) browserLoop->ScreenChanged();
}

void BrowserSendPause(bool paused) {
    if (browserLoop) browserLoop->SendPause(paused);
}
#endif

}  // namespace engine
