/*
 * Puts one lock in front of pointer, key and scroll input and derives drag and pinch movement from
 * it. The static queries read the engine's input directly, while delta(), pinch() and isPinching()
 * return what Update() last stored in the World's shared InputState. They therefore need an sInput
 * component being updated, and a new lock reaches them only at the next Update().
 */
#include "game/GeneralScripts/sInput.h"

#include <algorithm>
#include <cstring>

#include "engine/core/World.h"

namespace {
struct InputState {
    bool locked = false;
    glm::vec3 delta{0};
    float pinch = 1;
    bool isPinching = false;
};
InputState& State() { return engine::World::Current().registry.Get<InputState>(); }
engine::Input& In() { return engine::Input::Current(); }
// The button queries know this one name; any other name, or null, reads as not pressed.
bool IsFire1(const char* name) { return name && std::strcmp(name, "Fire1") == 0; }
float ShortSide() {
    glm::vec2 s = In().screenSize();
    // At least 1, because Update() divides by it.
    return std::max(1.0f, std::min(s.x, s.y));
}
}  // namespace

bool sInput::locked() { return State().locked; }
void sInput::SetLocked(bool value) { State().locked = value; }

glm::vec3 sInput::mousePosition() {
    // A locked pointer reads as the bottom-left corner, so callers can't tell it from a real (0,
    // 0) by position alone.
    if (locked()) return glm::vec3(0);
    glm::vec2 p = In().pointerPosition();
    return glm::vec3(p, 0);
}

glm::vec3 sInput::mouseVpos() {
    glm::vec3 p = mousePosition();
    glm::vec2 s = In().screenSize();
    return glm::vec3(s.x > 0 ? p.x / s.x : 0, s.y > 0 ? p.y / s.y : 0, 0);
}

bool sInput::click() { return !locked() && In().GetPrimaryDown(); }
bool sInput::drag() { return !locked() && In().GetPrimary(); }
bool sInput::lift() { return !locked() && In().GetPrimaryUp(); }
bool sInput::GetButtonDown(const char* name) { return IsFire1(name) && click(); }
bool sInput::GetButton(const char* name) { return IsFire1(name) && drag(); }
bool sInput::GetButtonUp(const char* name) { return IsFire1(name) && lift(); }
bool sInput::GetKeyDown(engine::KeyCode key) { return !locked() && In().GetKeyDown(key); }
bool sInput::GetKey(engine::KeyCode key) { return !locked() && In().GetKey(key); }
float sInput::scroll() { return locked() ? 0.0f : In().scrollDelta(); }

glm::vec3 sInput::delta() { return State().delta; }
float sInput::pinch() { return State().pinch; }
bool sInput::isPinching() { return State().isPinching; }

void sInput::Start() {
    float reported = In().dpi();
    // Falls back to 300 when the device reports no usable density.
    dpi = reported > 0 ? reported : 300.0f;
}

void sInput::Update() {
    InputState& s = State();
    if (drag()) {
        glm::vec3 p = mousePosition();
        // The first frame of a drag starts from its own position, so delta is 0 there instead of a
        // jump from where the last drag ended.
        if (!dragging) lastPointer = p;
        dragging = true;
        // Measured in short sides of the screen, making it independent of resolution: 60 pixels on
        // 1200 x 600 gives 0.1.
        s.delta = (p - lastPointer) / ShortSide();
        lastPointer = p;
    } else {
        s.delta = glm::vec3(0);
        dragging = false;
    }
    const auto& touches = In().GetTouches();
    if (!locked() && touches.size() == 2) {
        float d = glm::distance(touches[0].position, touches[1].position) / ShortSide();
        // The ratio to the previous frame, not to the start of the pinch: 0.2 growing to 0.25
        // gives 1.25. The first two-finger frame has no earlier distance and leaves the pinch at
        // 1.
        if (lastFingerDistance && *lastFingerDistance > 0) s.pinch = d / *lastFingerDistance;
        lastFingerDistance = d;
        s.isPinching = true;
    } else {
        s.pinch = 1;
        // Forgotten once the touch count changes or input is locked, so the next pinch isn't
        // compared with an old distance.
        lastFingerDistance.reset();
        s.isPinching = false;
    }
}
