/*
 * Keeps the player's input as state that the feeding calls change before a frame and the getters
 * read during it. A feeding call first tells the listener, then updates the state; buttons, keys
 * and the combined touch go through Press, which turns changes of held into one-frame edges. A
 * hook in the EndFrame phase wipes the edges, text and scroll but leaves held alone, so a button
 * stays down across frames until it is released.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/input/InputFeed.h"

namespace engine {

Input::Input(World& w) : world(w) {
    // The hook captures this, so the destructor must remove it, and the World must outlive this
    // object.
    hook = world.AddHook(FramePhase::EndFrame, [this] { EndFrame(); });
}

Input::~Input() { world.RemoveHook(hook); }

Input& Input::Current() { return World::Current().registry.Get<Input>(); }

// Edges add up within a frame: a press and a release fed before the same Step leave held false
// with down and up both true, so a quick tap isn't lost. Repeating the same held value sets no
// edge.
void Input::Press(Button& b, bool held) {
    if (held && !b.held) b.down = true;
    if (!held && b.held) b.up = true;
    b.held = held;
}

// A finger that just lifted stays in touches until EndFrame, so its last position still counts on
// that frame.
glm::vec2 Input::pointerPosition() const { return touches.empty() ? mouse : touches.front().position; }

bool Input::GetMouseButton(int button) const {
    return button >= 0 && button < 3 && mouseButtons[size_t(button)].held;
}
bool Input::GetMouseButtonDown(int button) const {
    return button >= 0 && button < 3 && mouseButtons[size_t(button)].down;
}
bool Input::GetMouseButtonUp(int button) const {
    return button >= 0 && button < 3 && mouseButtons[size_t(button)].up;
}

bool Input::GetPrimary() const { return mouseButtons[0].held || primaryTouch.held; }
bool Input::GetPrimaryDown() const { return mouseButtons[0].down || primaryTouch.down; }
bool Input::GetPrimaryUp() const { return mouseButtons[0].up || primaryTouch.up; }

void Input::SetMousePosition(glm::vec2 position) {
    if (feedListener) feedListener({.kind = InputFeed::Kind::MousePosition, .position = position});
    mouse = position;
}

void Input::SetMouseButton(int button, bool held) {
    if (feedListener) feedListener({.kind = InputFeed::Kind::MouseButton, .button = button, .held = held});
    if (button >= 0 && button < 3) Press(mouseButtons[size_t(button)], held);
}

void Input::AddText(std::string_view typed) {
    if (feedListener && !typed.empty()) feedListener({.kind = InputFeed::Kind::Text, .text = std::string(typed)});
    text.append(typed);
}

void Input::AddScroll(float notches) {
    if (feedListener) feedListener({.kind = InputFeed::Kind::Scroll, .scroll = notches});
    scroll += notches;
}

void Input::SetTouches(std::vector<Touch> list) {
    if (feedListener) feedListener({.kind = InputFeed::Kind::Touches, .touches = list});
    bool anyDown = false;
    for (auto& t : list)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) anyDown = true;
    // All fingers act as one button: a second finger landing while the first is held gives no new
    // down, and up comes when the last one lifts.
    Press(primaryTouch, anyDown);
    touches = std::move(list);
}

bool Input::GetKey(KeyCode key) const {
    size_t i = size_t(key);
    return i < keys.size() && keys[i].held;
}
bool Input::GetKeyDown(KeyCode key) const {
    size_t i = size_t(key);
    return i < keys.size() && keys[i].down;
}
bool Input::GetKeyUp(KeyCode key) const {
    size_t i = size_t(key);
    return i < keys.size() && keys[i].up;
}
bool Input::anyKeyDown() const {
    for (auto& k : keys)
        if (k.down) return true;
    return mouseButtons[0].down || primaryTouch.down;
}

void Input::SetKey(KeyCode key, bool held) {
    if (feedListener) feedListener({.kind = InputFeed::Kind::Key, .held = held, .key = key});
    size_t i = size_t(key);
    // Index 0 is KeyCode::None and is never pressed; a negative code becomes a huge size_t and
    // fails the upper bound.
    if (i > 0 && i < keys.size()) Press(keys[i], held);
}

void Input::SetScreen(glm::vec2 sizePixels, float dotsPerInchValue) {
    if (feedListener) feedListener({.kind = InputFeed::Kind::Screen, .position = sizePixels, .dpi = dotsPerInchValue});
    screen = sizePixels;
    dotsPerInch = dotsPerInchValue;
}

void Input::ReleaseAll() {
    if (feedListener) feedListener({.kind = InputFeed::Kind::ReleaseAll});
    // Uses Press, not SetMouseButton or SetKey, so the listener hears one ReleaseAll instead of a
    // feed per button.
    for (auto& b : mouseButtons) Press(b, false);
    for (auto& k : keys) Press(k, false);
    Press(primaryTouch, false);
    touches.clear();
}

void Input::EndFrame() {
    text.clear();
    for (auto& b : mouseButtons) b.down = b.up = false;
    for (auto& k : keys) k.down = k.up = false;
    primaryTouch.down = primaryTouch.up = false;
    scroll = 0;
    // Finished touches are gone next frame; the others count as stationary until moved.
    std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches) t.phase = TouchPhase::Stationary;
}

}  // namespace engine
