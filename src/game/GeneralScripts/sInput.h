#pragma once
// A thin layer over engine::Input with one switch, `locked`, that makes every query read as
// "no input" (the pointer at (0, 0, 0), every button released). One component in the scene
// also measures, each frame, the drag of the primary button in screen-size units (`delta`) and
// the two-finger pinch (`pinch`, the ratio of this frame's finger distance to the last one).
// Positions are pixels from the bottom-left corner. Main thread only; the static state belongs
// to the current World.
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/input/Input.h"

class sInput : public engine::Component {
public:
    // How long a press must last to count as holding, seconds.
    static constexpr float holdTime = 0.3f;

    // While true every query reports no input.
    static bool locked();
    static void SetLocked(bool value);

    // The first touch's position when there is a touch, else the mouse (z = 0); zero while locked.
    static glm::vec3 mousePosition();
    // mousePosition divided by the screen width (x) and height (y).
    static glm::vec3 mouseVpos();
    // The primary button went down this frame / is held / went up this frame.
    static bool click();
    static bool drag();
    static bool lift();
    // The engine's button queries by name ("Fire1" is the primary button); false while locked.
    static bool GetButtonDown(const char* name);
    static bool GetButton(const char* name);
    static bool GetButtonUp(const char* name);
    static bool GetKeyDown(engine::KeyCode key);
    static bool GetKey(engine::KeyCode key);
    // The "Mouse ScrollWheel" axis: notches this frame, up positive; 0 while locked.
    static float scroll();

    // This frame's drag (pointer movement while held) in units of the screen's shorter side.
    static glm::vec3 delta();
    // Finger distance now / last frame while two fingers are down, else 1.
    static float pinch();
    static bool isPinching();

    void Start() override;
    void Update() override;

    // The screen's dots per inch, taken at Start (300 when the system reports none).
    float dpi = 300;

private:
    glm::vec3 lastPointer{0};
    bool dragging = false;
    std::optional<float> lastFingerDistance;
};
