#pragma once
// The scene the talking panels' tests build on: a canvas with the panel registry, the input
// blocker, the sound effects (silent clips), a log capture and a listener for the game's
// events. Frames are 1/64 s, so a 0.125 s fade is eight frames and a 0.5 s wait 32.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/GeneralAsset/Basics/GameEvents.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"
#include "support/game/UiTestScene.h"

namespace engine {
class GameObject;
}

namespace talk_test {

using ui_test::kStep;

class TalkScene {
public:
    explicit TalkScene(glm::vec2 screen = {540, 960});
    // Registers every panel built so far (after one frame, as start-up does).
    void Register();
    void Frames(int n);
    // Frames until `done` holds, at most `limit`; the number of frames run.
    int FramesUntil(const std::function<bool()>& done, int limit = 2000);
    double Now();
    // The "text" of every "Message" event of `panel`, in order.
    std::vector<std::string> Messages(const std::string& panel) const;

    testing_support::TestWorld world;
    testing_support::LogCapture log;
    ui_test::SoundProbe sounds;
    engine::GameObject* canvas;
    UI_Blocker* blocker;
    std::vector<GameEvent> events;
};

}  // namespace talk_test
