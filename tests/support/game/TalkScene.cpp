/*
 * Sets up the canvas, the blocker and a listener that collects game events, then steps the world
 * in frames of kStep. Messages() and the log only show what has happened so far, so tests run
 * frames first.
 */
#include "support/game/TalkScene.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/GeneralAsset/Panels/TogglableManager.h"

namespace talk_test {

TalkScene::TalkScene(glm::vec2 screen) {
    canvas = ui_test::MakeCanvas(screen);
    blocker = ui_test::MakeBlocker(canvas);
    GameEvents::SetListener([this](const GameEvent& e) { events.push_back(e); });
}

void TalkScene::Register() {
    Frames(1);
    TogglableManager::instance()->Initialize();
}

void TalkScene::Frames(int n) { world.Frames(n, kStep); }

int TalkScene::FramesUntil(const std::function<bool()>& done, int limit) {
    int n = 0;
    // The condition is tested before each frame, so one that already holds gives 0. A result equal
    // to limit may mean it never held.
    while (!done() && n < limit) {
        Frames(1);
        ++n;
    }
    return n;
}

double TalkScene::Now() { return world->time.time; }

std::vector<std::string> TalkScene::Messages(const std::string& panel) const {
    std::vector<std::string> texts;
    for (const GameEvent& e : events) {
        const auto* from = e.Find("panel");
        const auto* text = e.Find("text");
        // The name and null tests come first, so std::get only touches Message events that carry
        // both fields.
        if (e.name == "Message" && from && text && std::get<std::string>(*from) == panel)
            texts.push_back(std::get<std::string>(*text));
    }
    return texts;
}

}  // namespace talk_test
