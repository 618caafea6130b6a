#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/input/InputFeed.h"

namespace engine {

Input::Input(World& w) : world(w) {
    hook = world.AddHook(FramePhase::EndFrame, [this] { EndFrame(); });
}

Input::~Input() { world.RemoveHook(hook); }

Input& Input::Current() { return World::Current().registry.Get<Input>(); }

void Input::Press(Button& b, bool held) {
    if (held && !b.held) b.down = true;
    if (!held && b.held) b.up = true;
    b.held = held;
}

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
    if (feedListener) {
        InputFeed feed;
        feed.kind = InputFeed::Kind::MousePosition;
        feed.position = position;
        feedListener(feed);
    }
    mouse = position;
}

void Input::SetMouseButton(int button, bool held) {
    if (feedListener) {
        InputFeed feed;
        feed.kind = InputFeed::Kind::MouseButton;
        feed.button = button;
        feed.held = held;
        feedListener(feed);
    }
    if (button >= 0 && button < 3) Press(mouseButtons[size_t(button)], held);
}

void Input::AddText(std::string_view typed) {
    if (feedListener && !typed.empty()) {
        InputFeed feed;
        feed.kind = InputFeed::Kind::Text;
        feed.text = std::string(typed);
        feedListener(feed);
    }
    text.append(typed);
}

void Input::AddScroll(float notches) {
    if (feedListener) {
        InputFeed feed;
        feed.kind = InputFeed::Kind::Scroll;
        feed.scroll = notches;
        feedListener(feed);
    }
    scroll += notches;
}

void Input::SetTouches(std::vector<Touch> list) {
    if (feedListener) {
        InputFeed feed;
        feed.kind = InputFeed::Kind::Touches;
        feed.touches = list;
        feedListener(feed);
    }
    bool anyDown = false;
    for (auto& t : list)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) anyDown = true;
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
    if (feedListener) {
        InputFeed feed;
        feed.kind = InputFeed::Kind::Key;
        feed.key = key;
        feed.held = held;
        feedListener(feed);
    }
    size_t i = size_t(key);
    if (i > 0 && i < keys.size()) Press(keys[i], held);
}

void Input::SetScreen(glm::vec2 sizePixels, float dotsPerInchValue) {
    if (feedListener) {
        InputFeed feed;
        feed.kind = InputFeed::Kind::Screen;
        feed.position = sizePixels;
        feed.dpi = dotsPerInchValue;
        feedListener(feed);
    }
    screen = sizePixels;
    dotsPerInch = dotsPerInchValue;
}

void Input::ReleaseAll() {
    if (feedListener) {
        InputFeed feed;
        feed.kind = InputFeed::Kind::ReleaseAll;
        feedListener(feed);
    }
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
