/*
 * Keeps the blocking image in step with the votes: Enter updates it at once, Exit through a
 * delayed Check. Timed blocks and the press flash run as routines on top of that.
 */
#include "game/GeneralAsset/Panels/UI_Blocker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Services/Instance.h"

UI_Blocker* UI_Blocker::instance() { return OptionalInstance(&SceneServices::blocker); }

void UI_Blocker::Awake() {
    if (!image) image = gameObject().GetComponent<engine::Image>();
    Check();
}

void UI_Blocker::ShowImage(bool on) {
    if (engine::Image* i = image.get()) i->SetEnabled(on);
}

void UI_Blocker::Enter(int level, std::string_view id) {
    priority.Add(level, id);
    Check();
}

void UI_Blocker::Exit(std::string_view id) {
    priority.Remove(id);
    // Check reads the votes afresh when the delay is over, so a block entered within those 0.2
    // seconds keeps the image on.
    if (gameObject().activeInHierarchy() && !world().IsShuttingDown())
        Invoke("Check", kExitTail, [this] { Check(); });
}

void UI_Blocker::Check() {
    ShowImage(priority.highestLevel >= 1);
}

engine::RoutineHandle UI_Blocker::BlockFor(float seconds) {
    return StartRoutine("BlockFor", CR_BlockFor(seconds));
}

engine::Routine UI_Blocker::CR_BlockFor(float seconds) {
    Enter(2, "Auto");
    co_await engine::Seconds(seconds);
    Exit("Auto");
}

void UI_Blocker::OnPointerDown(engine::PointerEventData&) {
    RestartRoutine("CR_Flash", CR_Flash());
}

engine::Routine UI_Blocker::CR_Flash() {
    float f = 0;
    do {
        f = std::min(1.0f, f + engine::Time::Current().deltaTime / kFlashSeconds);
        // f = 0.25 gives alpha (0.5 - 0.25) * 2 * 0.1 = 0.05 and f = 0.5 gives the peak of 0.1. At
        // f = 1 the floor brings g back to 0, so the last step is transparent.
        float g = std::clamp(f - std::floor(f), 0.0f, 1.0f);
        if (engine::Image* i = image.get())
            i->color = {1, 1, 1, (0.5f - std::fabs(g - 0.5f)) * 2 * kFlashPeak};
        co_await engine::NextFrame();
    } while (f < 1);
    if (engine::Image* i = image.get()) i->color = {0, 0, 0, 0};
}
