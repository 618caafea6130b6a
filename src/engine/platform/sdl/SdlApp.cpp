#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/App.h"
#include "engine/platform/AppPolicy.h"
#include "engine/platform/Display.h"
#include "engine/platform/FrameDriver.h"
#include "engine/platform/RealClock.h"
#include "engine/platform/Replay.h"
#include "engine/platform/ReplayRecorder.h"
#include "engine/render/gl/GlApi.h"

namespace engine {

namespace {

KeyCode ToKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return KeyCode(int(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    case SDLK_F1: return KeyCode::F1;
    case SDLK_F2: return KeyCode::F2;
    case SDLK_F3: return KeyCode::F3;
    case SDLK_F4: return KeyCode::F4;
    case SDLK_F5: return KeyCode::F5;
    case SDLK_F6: return KeyCode::F6;
    case SDLK_F7: return KeyCode::F7;
    case SDLK_F8: return KeyCode::F8;
    case SDLK_F9: return KeyCode::F9;
    case SDLK_F10: return KeyCode::F10;
    case SDLK_F11: return KeyCode::F11;
    case SDLK_F12: return KeyCode::F12;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    default: return KeyCode::None;
    }
}

// Touches by finger id, kept between events so each frame sees the whole set.
struct TouchState {
    std::vector<Touch> touches;
    void Apply(const SDL_TouchFingerEvent& e, int width, int height) {
        int id = int(e.fingerId);
        glm::vec2 pos{e.x * float(width), (1.0f - e.y) * float(height)};
        auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == id; });
        if (e.type == SDL_FINGERDOWN) {
            if (it == touches.end()) touches.push_back({id, pos, TouchPhase::Began});
        } else if (it != touches.end()) {
            it->position = pos;
            it->phase = e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
        }
    }
};

}  // namespace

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
          driver(world, {.recorder = options.recorder, .replay = options.replay, .realTime = options.fixedStep <= 0, .onAction = {}}) {}

    bool Open() {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error(std::string("Could not start SDL video: ") + SDL_GetError());
            return false;
        }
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
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            Log::Error(std::string("Could not open the window: ") + SDL_GetError());
            SDL_Quit();
            return false;
        }
        context = SDL_GL_CreateContext(window);
        if (!context) {
            Log::Error(std::string("Could not create ") + contextName + ": " + SDL_GetError());
            SDL_DestroyWindow(window);
            SDL_Quit();
            return false;
        }
        // The display settings the game may change while running (ForceRenderRate, QualityController).
        displaySettings.vSyncCount = options.vsync ? 1 : 0;
        appliedSwapInterval = displaySettings.vSyncCount;
        appliedResolution = displaySettings.resolutionRequest().serial;
        appliedOrientation = displaySettings.orientationSerial;
        appliedFullScreen = displaySettings.fullScreenSerial;
#ifndef __EMSCRIPTEN__
        SDL_GL_SetSwapInterval(appliedSwapInterval);
#endif
        drawable = UpdateScreen();

        if (callbacks.started) callbacks.started(world);

        // Screen sleep and running unfocused, as the game asks (AppPolicy); SDL keeps the screen
        // awake by default, so the system's setting is handed back explicitly.
        appliedNeverSleep = policy.neverSleep;
        if (appliedNeverSleep) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
        last = Clock::now();
        return true;
    }

    // One frame; false once the run is over (the window closed, maxFrames, a replay's end).
    bool Frame() {
        bool touchesChanged = false;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            // A replay takes its input, focus and pause from the recording.
            if (driver.replaying() && e.type != SDL_QUIT &&
                !(e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
                continue;
            switch (e.type) {
            case SDL_QUIT: running = false; break;
            case SDL_MOUSEMOTION: input.SetMousePosition(ToPixels(e.motion.x, e.motion.y)); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                input.SetMousePosition(ToPixels(e.button.x, e.button.y));
                input.SetMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            }
            case SDL_MOUSEWHEEL: input.AddScroll(float(e.wheel.y)); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                touches.Apply(e.tfinger, drawable.x, drawable.y);
                touchesChanged = true;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (!e.key.repeat) input.SetKey(ToKey(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT: input.AddText(e.text.text); break;
            case SDL_APP_WILLENTERBACKGROUND: driver.SendPause(true); break;
            case SDL_APP_DIDENTERFOREGROUND: driver.SendPause(false); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: driver.SendFocus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    input.ReleaseAll();
                    driver.SendFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED: driver.SendPause(true); break;
                case SDL_WINDOWEVENT_RESTORED: driver.SendPause(false); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    drawable = UpdateScreen();
                    // The player resized the window across to the other shape: a fixed
                    // orientation turns it back (our own turn's echo is let through).
                    if (realClock.Now() - lastTurn > kTurnEchoSeconds) HoldOrientation();
                    break;
                default: break;
                }
                break;
            default: break;
            }
        }
        if (touchesChanged) {
            input.SetTouches(touches.touches);
            std::erase_if(touches.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
        }
        if (!running) return false;

        if (policy.neverSleep != appliedNeverSleep) {
            appliedNeverSleep = policy.neverSleep;
            if (appliedNeverSleep) SDL_DisableScreenSaver();
            else SDL_EnableScreenSaver();
        }
        if (driver.Paused()) {
            // Paused: wait for events (the focus coming back) without stepping, and start the
            // next frame's clock afresh so the pause is not one long frame.
#ifndef __EMSCRIPTEN__
            SDL_WaitEventTimeout(nullptr, 100);
#endif
            last = Clock::now();
            return true;
        }
        ApplyDisplaySettings();

        auto now = Clock::now();
        const double measured =
            options.fixedStep > 0 ? options.fixedStep : std::chrono::duration<double>(now - last).count();
        last = now;
        const std::optional<double> dt = driver.BeginFrame(measured);
        if (!dt) return false;

        glViewport(0, 0, drawable.x, drawable.y);
        glClearColor(options.clearColor[0], options.clearColor[1], options.clearColor[2], 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (callbacks.beforeStep) callbacks.beforeStep(world);
        driver.Step(*dt);
        if (callbacks.afterStep) callbacks.afterStep(world);
        SDL_GL_SwapWindow(window);
        const double wait = driver.EndFrame();
        if (wait > 0 && options.fixedStep <= 0) realClock.SleepSeconds(wait);

        if (options.maxFrames > 0 && ++frames >= options.maxFrames) running = false;
        return running;
    }

    void Close() {
        world.SendApplicationQuit();
        if (callbacks.stopping) callbacks.stopping(world);
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // The drawable changed size outside SDL's knowledge (the page resized the canvas).
    void ScreenChanged() { drawable = UpdateScreen(); }
    void SendPause(bool paused) { driver.SendPause(paused); }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr double kTurnEchoSeconds = 1.0;

    glm::ivec2 UpdateScreen() {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        float ddpi = 96;
        int display = SDL_GetWindowDisplayIndex(window);
        if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0) ddpi = 96;
        // A replay's screen and desktop are the recorded ones (its frames say so); the window
        // only draws them.
        if (!driver.replaying()) {
            input.SetScreen({float(w), float(h)}, ddpi);
            SDL_DisplayMode mode{};
            if (SDL_GetDesktopDisplayMode(std::max(display, 0), &mode) == 0) {
                const Display::Mode& was = displaySettings.screenMode;
                if (was.width != mode.w || was.height != mode.h || was.refreshRate != mode.refresh_rate)
                    driver.NoteDesktop(mode.w, mode.h, mode.refresh_rate);
                displaySettings.screenMode = {mode.w, mode.h, mode.refresh_rate};
            }
        }
        if (callbacks.resized) callbacks.resized(world, w, h);
        return glm::ivec2(w, h);
    }

    // Window coordinates may differ from drawable pixels on high-density screens.
    glm::vec2 ToPixels(int x, int y) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        float sx = float(drawable.x) / float(std::max(ww, 1));
        float sy = float(drawable.y) / float(std::max(wh, 1));
        return glm::vec2(float(x) * sx, float(drawable.y) - float(y) * sy);
    }

    // A fixed orientation holds the window to its shape: when the window has the other shape it
    // is turned (its size swapped, kept within the desktop's usable area). Auto leaves the
    // window as the player shapes it, and full screen has the desktop's shape whatever is set.
    // (A page cannot turn the phone: the browser's window keeps the shape the phone has.)
    void HoldOrientation() {
#ifndef __EMSCRIPTEN__
        const bool wantLandscape = displaySettings.orientation == Display::Orientation::Landscape;
        const bool wantPortrait = displaySettings.orientation == Display::Orientation::Portrait;
        if (!wantLandscape && !wantPortrait) return;
        if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) return;  // also the desktop kind
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        if (!((wantLandscape && ww < wh) || (wantPortrait && ww > wh))) return;
        SDL_Rect usable{0, 0, wh, ww};
        SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &usable);
        const float fit =
            std::min({1.0f, float(usable.w) / float(std::max(wh, 1)), float(usable.h) / float(std::max(ww, 1))});
        SDL_SetWindowSize(window, std::max(1, int(float(wh) * fit)), std::max(1, int(float(ww) * fit)));
        lastTurn = realClock.Now();
        drawable = UpdateScreen();
#endif
    }

    void ApplyDisplaySettings() {
        if (displaySettings.vSyncCount != appliedSwapInterval) {
            appliedSwapInterval = displaySettings.vSyncCount;
#ifndef __EMSCRIPTEN__
            SDL_GL_SetSwapInterval(appliedSwapInterval > 0 ? 1 : 0);
#endif
        }
        if (const Display::ResolutionRequest& r = displaySettings.resolutionRequest(); r.serial != appliedResolution) {
            appliedResolution = r.serial;
#ifndef __EMSCRIPTEN__
            if (r.width > 0 && r.height > 0) {
                SDL_SetWindowFullscreen(window, r.fullScreen ? SDL_WINDOW_FULLSCREEN : 0);
                SDL_SetWindowSize(window, r.width, r.height);
                drawable = UpdateScreen();
            }
#endif
        }
        if (displaySettings.fullScreenSerial != appliedFullScreen) {
            appliedFullScreen = displaySettings.fullScreenSerial;
#ifndef __EMSCRIPTEN__
            SDL_SetWindowFullscreen(window, displaySettings.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            drawable = UpdateScreen();
            HoldOrientation();
#endif
        }
        if (displaySettings.orientationSerial != appliedOrientation) {
            appliedOrientation = displaySettings.orientationSerial;
            HoldOrientation();
        }
    }

    World& world;
    AppOptions options;
    AppCallbacks callbacks;
    Display& displaySettings;
    RealClock& realClock;
    Input& input;
    AppPolicy& policy;
    FrameDriver driver;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    glm::ivec2 drawable{0};
    int appliedSwapInterval = 0, appliedResolution = 0, appliedOrientation = 0, appliedFullScreen = 0;
    bool appliedNeverSleep = false;
    double lastTurn = -1e9;
    TouchState touches;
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
