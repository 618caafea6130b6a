/*
 * Turns the primary pointer's down, held and up states into a held flag and a one-frame click,
 * kept in one record per World, so the static queries need no detector object. Update alone
 * switches the two flags on; IgnoreCurrentPress and OnDisable can only clear them.
 */
#include "game/GeneralScripts/CanvasTouchDetector.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

namespace {
struct TouchState {
    bool held = false;
    bool click = false;
    bool ignored = false;
    int ignoredFrame = -1;  // IgnoreCurrentPress was called in this frame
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
        // Update sets `ignored` afresh on a new press, so this frame number is what carries over a
        // call made earlier in the same frame.
        s->ignoredFrame = engine::Time::Current().frameCount;
    }
}

bool CanvasTouchDetector::IsTakenByInterface(glm::vec2 screenPoint) const {
    auto* ui = world().registry.Find<engine::UISystem>();
    if (!ui) return false;
    engine::Graphic* hit = ui->Raycast(screenPoint);
    if (!hit) return false;
    return !hit->transform().IsChildOf(transform());
}

void CanvasTouchDetector::Update() {
    TouchState& s = *State();
    auto& input = engine::Input::Current();
    s.click = false;
    if (input.GetPrimaryDown()) {
        // The interface dispatched this press before any Update: a button under the finger
        // has it already, and so may have called IgnoreCurrentPress in this frame.
        s.ignored = s.ignoredFrame == engine::Time::Current().frameCount || IsTakenByInterface(input.pointerPosition());
        s.held = !s.ignored;
    }
    if (!input.GetPrimary()) {
        if (s.held && !s.ignored) s.click = true;
        s.held = false;
        s.ignored = false;
    }
}

void CanvasTouchDetector::OnDisable() {
    // No Update follows to clear the flags, so a press going on now would otherwise stay held.
    if (TouchState* s = State()) *s = TouchState{};
}
