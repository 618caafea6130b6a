/*
 * Keeps the unlock flag in the current World's registry, so it belongs to that World and starts
 * false.
 */
#include "game/Scripts/SlowMode.h"

#include "engine/core/World.h"

namespace {
struct SlowModeState {
    bool isAllowed = false;
};
SlowModeState& State() { return engine::World::Current().registry.Get<SlowModeState>(); }
}  // namespace

bool SlowMode::IsAllowed() { return State().isAllowed; }
void SlowMode::Allow() { State().isAllowed = true; }
