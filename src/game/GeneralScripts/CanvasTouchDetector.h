#pragma once
// The game's touch surface: tells whether the pointer is held on the free part of the screen
// (a drag there moves the pan) and whether it was just clicked there. One in the scene; it
// reads engine::Input in its Update. A press counts from the frame it goes down until its
// release. The user interface keeps presses on its buttons out by calling IgnoreCurrentPress().
#include "engine/core/Component.h"

class CanvasTouchDetector : public engine::Component {
public:
    // Held since a press on the surface that has not been released yet.
    static bool isPointerHeld();
    // True during the frame in which a press on the surface was released.
    static bool isPointerClick();
    // The press going on now (if any) does not count as one on the surface.
    static void IgnoreCurrentPress();

    void Update() override;
    void OnDisable() override;
};
