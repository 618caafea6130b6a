// tosspan in a browser: the page (scripts/web's index.html) mounts the data folder on IndexedDB,
// takes the folder's Web Lock and loads the asset package, then calls main, which opens the
// canvas's WebGL 2 context and hands the frames to the browser (one per animation frame). The
// World and the loop live on the heap: main returns while the game goes on.
//   --events      every game event is written to the console as the line `tosspan-sim play` prints
//   --touchpilot  the autopilot plays every stage, its pointer written to the console as touches
//                 ({"touch": "start"|"move"|"end", "x", "y"} in page pixels) for a test to play
//                 back on the real touch screen; nothing reaches the game's input otherwise
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include <emscripten.h>
#include <emscripten/html5.h>

#include <glm/vec2.hpp>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/App.h"
#include "game/AutoPlay/AutoPlay.h"
#include "game/Tools/Autopilot/Autopilot.h"
#include "game/Tools/Autopilot/PointerHand.h"
#include "game/GeneralAsset/Basics/GameEvents.h"
#include "game/Scripts/ControlLookup.h"
#include "game/Scripts/Scene/Initializer.h"
#include "game/Services/Instance.h"
#include "game/Tools/PlayScript/PlayScript.h"
#include "GameCallbacks.h"

extern "C" {
// Pulls in the JavaScript SDL's audio needs (web/library_tosspan.js).
void tosspan_web_library();

// The page went to the background (hidden, or being left) or came back: the game's pause event,
// at once, since a hidden page gets no animation frames (the store is flushed and written back).
EMSCRIPTEN_KEEPALIVE void tosspan_page_hidden(int hidden) { engine::BrowserSendPause(hidden != 0); }

// For browser tests, which tap the game's controls by name as play scripts do: where a tap on
// the control lands, "x y" in canvas pixels from the top left, or "" when it cannot be tapped
// (missing, hidden, covered). The tap itself is the test's own touch.
EMSCRIPTEN_KEEPALIVE const char* tosspan_control_point(const char* name) {
    static std::string answer;
    answer.clear();
    glm::vec2 screen;
    std::string why;
    if (name && ControlLookup::TapPoint(name, screen, why)) {
        const float height = engine::Input::Current().screenSize().y;
        answer = std::to_string(screen.x) + " " + std::to_string(height - screen.y);
    }
    return answer.c_str();
}
}

int main(int argc, char** argv) {
    Initializer::launchClock = std::chrono::steady_clock::now();
    tosspan_web_library();
    bool events = false, touchpilot = false;
    for (int i = 1; i < argc; ++i) {
        events = events || std::strcmp(argv[i], "--events") == 0;
        touchpilot = touchpilot || std::strcmp(argv[i], "--touchpilot") == 0;
    }

    auto* world = new engine::World(engine::WorldOptions{});
    if (events) {
        GameEvents::SetListener([](const GameEvent& e) { std::printf("%s\n", PlayScript::EventLine(e).c_str()); });
    }
    engine::AppOptions options;
    options.vsync = true;
    engine::AppCallbacks callbacks = GameCallbacks({});
    if (touchpilot) {
        PointerHand::SetOutput([](glm::vec2 screen, bool down) {
            static bool wasDown = false;
            static glm::vec2 was{-1};
            if (!down && !wasDown) return;
            const glm::vec2 size = engine::Input::Current().screenSize();
            const char* kind = down && !wasDown ? "start" : !down ? "end" : "move";
            if (down && wasDown && screen == was) return;
            wasDown = down;
            was = screen;
            const double scale = emscripten_get_device_pixel_ratio();
            const double x = screen.x / scale, y = (size.y - screen.y) / scale;
            std::printf("{\"touch\":\"%s\",\"x\":%.2f,\"y\":%.2f}\n", kind, x, y);
            // ?touchpilot=page: the page turns it into a touch event on the canvas at once.
            EM_ASM({ if (Module.tosspanTouch) Module.tosspanTouch(UTF8ToString($0), $1, $2); }, kind, x, y);
        });
        // Once the set-up is done (the stage select, or the first launch's tutorial), the autopilot plays the whole game (as `tosspan-sim play`'s
        // {"autopilot": "all"} does), telling each stage it is done with.
        callbacks.beforeStep = [before = callbacks.beforeStep](engine::World& w) {
            if (before) before(w);
            static bool started = false;
            if (started) return;
            const Initializer* setup = OptionalInstance(&SceneServices::initializer);
            AutoPlay* autoPlay = setup && setup->done ? AutoPlay::instance() : nullptr;
            if (!autoPlay) return;
            started = true;
            autoPlay->driver = Autopilot::Driver({}, {}, Autopilot::EmitReport);
            autoPlay->Enter();
        };
    }
    return engine::RunInBrowser(*world, options, callbacks);
}
