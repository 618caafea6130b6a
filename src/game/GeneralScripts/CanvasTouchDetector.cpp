#include "game/GeneralScripts/CanvasTouchDetector.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace {
struct TouchState {
    bool held = false;
    bool click = false;
    bool ignored = false;
};
TouchState* State() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? &world->registry.Get<TouchState>() : nullptr;
}
}  // namespace

bool CanvasTouchDetector::isPointerHeld() {
    TouchState* s = State();
    return s && s->held;
}

bool CanvasTouchDetector::isPointerClick() {
    TouchState* s = State();
    return s && s->click;
}

void CanvasTouchDetector::IgnoreCurrentPress() {
    if (TouchState* s = State()) {
        s->ignored = true;
        s->held = false;
    }
}

void CanvasTouchDetector::Update() {
    TouchState& s = *State();
    auto& input = engine::Input::Current();
    s.click = false;
    if (input.GetPrimaryDown()) {
        s.ignored = false;
        s.held = true;
    }
    if (!input.GetPrimary()) {
        if (s.held && !s.ignored) s.click = true;
        s.held = false;
        s.ignored = false;
    }
}

void CanvasTouchDetector::OnDisable() {
    if (TouchState* s = State()) *s = TouchState{};
}
