#pragma once
// The scene the talking panels' tests build on: a canvas with the panel registry, the input
// blocker, the sound effects (silent clips), a log capture and a listener for the game's
// events. Frames are 1/64 s, so a 0.125 s fade is eight frames and a 0.5 s wait 32.
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/GeneralAsset/Basics/GameEvents.h"
#include "game/GeneralAsset/UiTestScene.h"
#include "support/LogCapture.h"

namespace talk_test {

using ui_test::kStep;

class TalkScene {
public:
    explicit TalkScene(glm::vec2 screen = {540, 960}) {
        canvas = ui_test::MakeCanvas(screen);
        blocker = ui_test::MakeBlocker(canvas);
        GameEvents::SetListener([this](const GameEvent& e) { events.push_back(e); });
    }
    // Registers every panel built so far (after one frame, as start-up does).
    void Register() {
        Frames(1);
        TogglableManager::instance()->Initialize();
    }
    void Frames(int n) { world.Frames(n, kStep); }
    // Frames until `done` holds, at most `limit`; the number of frames run.
    template <class F>
    int FramesUntil(F done, int limit = 2000) {
        int n = 0;
        while (!done() && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
    double Now() { return world->time.time; }
    // The "text" of every "Message" event of `panel`, in order.
    std::vector<std::string> Messages(const std::string& panel) const {
        std::vector<std::string> texts;
        for (const GameEvent& e : events) {
            const auto* from = e.Find("panel");
            const auto* text = e.Find("text");
            if (e.name == "Message" && from && text && std::get<std::string>(*from) == panel)
                texts.push_back(std::get<std::string>(*text));
        }
        return texts;
    }

    testing_support::TestWorld world;
    testing_support::LogCapture log;
    ui_test::SoundProbe sounds;
    engine::GameObject* canvas;
    UI_Blocker* blocker;
    std::vector<GameEvent> events;
};

}  // namespace talk_test
