/*
 * Compares a deadline fixed at construction with the current World's game time, and asks a click
 * function kept per World only while that deadline is still ahead.
 */
#include "game/GeneralAsset/Jobs/Wait.h"

#include "engine/core/World.h"

namespace {
struct WaitClickSource {
    std::function<bool()> click;
};
double GameTimeNow() { return engine::World::Current().time.time; }
}  // namespace

// Wait(3) made at game time 10 sets until to 13.
Wait::Wait(float time) : until(float(GameTimeNow() + time)) {}

bool Wait::IsDone() const {
    if (GameTimeNow() >= until) return true;
    WaitClickSource* source = engine::World::Current().registry.Find<WaitClickSource>();
    return source && source->click && source->click();
}

void Wait::SetClickSource(std::function<bool()> click) {
    engine::World::Current().registry.Get<WaitClickSource>().click = std::move(click);
}
