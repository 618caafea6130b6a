#pragma once
// The game's touch surface: tells whether the pointer is held on the free part of the screen
// (a drag there moves the pan) and whether it was just clicked there. One in the scene; it
// reads engine::Input in its Update. A press counts from the frame it goes down until its
// release. A press that the user interface takes (the front-most canvas element under the
// pointer catches rays: a button, a panel's backdrop, the input blocker) is no press on the
// surface, unless that element is the detector's own object or lies below it (a full-screen
// surface image behind everything). IgnoreCurrentPress() leaves out the press going on now.
#include <glm/vec2.hpp>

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

private:
    // The front-most element catching rays at that point is not part of the detector.
    bool IsTakenByInterface(glm::vec2 screenPoint) const;
};
