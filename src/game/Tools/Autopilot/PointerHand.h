#pragma once
// The autopilot's hand on the screen: one pointer (the mouse and its primary button), fed into
// engine::Input once a frame before the frame runs, exactly as the platform feeds a player's
// mouse. It drags the pan by moving the pointer so that the point under it on the pan's plane
// moves by the wanted world displacement (the drag reader maps it back one to one), lets go and
// takes a new hold when the pointer would run off the free part of the screen, and taps named
// controls at their centres.
//
// Per frame: call one of Drag / Release / Tap..., then Apply() before the World steps.
#include <functional>
#include <random>
#include <string>

#include <glm/glm.hpp>

#include "game/Tools/Autopilot/HumanLimits.h"

class PointerHand {
public:
    // Moves the pan by `world` (y ignored) this frame. When the pointer is not down yet it is
    // pressed at a free spot first (that frame moves nothing; the drag reader starts from zero).
    // Returns false when this frame's motion is lost to taking a new hold. `toTheEdge`: the
    // pointer may go to the very edge of the screen before it lets go (for a jerk, which must not
    // pause).
    bool Drag(const glm::vec3& world, bool toTheEdge = false);
    // Makes sure a drag of `distance` world units along `direction` fits on the screen from the
    // current hold; takes a new hold (two frames without motion) when it does not. True when the
    // hold is ready and this frame can drag.
    bool Prepare(const glm::vec3& direction, float distance);
    // Lets go of the pointer.
    void Release();
    // Taps (press, hold 0.1 s, release) at a screen point; Busy() while it runs.
    void TapAt(glm::vec2 screen);
    // A tap at a named control ("UI_Result/exit"); false, with `why`, when it cannot be tapped.
    bool TapControl(const std::string& path, std::string& why);
    bool Busy() const { return tapFrames > 0 || regripFrames > 0 || tapPending; }
    bool held() const { return down; }

    // Writes this frame's pointer into engine::Input (call once per frame, before the frame).
    // With a person's limits the pointer written follows the one asked for no faster than they
    // allow, with their unsteadiness, and presses only once it is there.
    void Apply();
    void SetHuman(const HumanLimits& limits);

    // Where every hand's pointer goes instead of engine::Input (empty: Input): a browser test
    // hands it to the page's own touch screen, so the autopilot plays by real touches.
    using Output = std::function<void(glm::vec2 screen, bool down)>;
    static void SetOutput(Output output);

    // The point of the pan's plane (y = 0) under a screen point, through the main camera; false
    // when the camera is missing or the ray misses the plane.
    static bool PlanePoint(glm::vec2 screen, glm::vec3& world);
    // The screen point over a world point, through the main camera.
    static bool ScreenPoint(const glm::vec3& world, glm::vec2& screen);

private:
    // A free spot (no control under it) near `viewport`, in screen pixels.
    glm::vec2 FreeSpot(glm::vec2 viewport) const;
    bool InsideFreeArea(glm::vec2 screen, bool toTheEdge = false) const;
    glm::vec2 Screen() const;
    // Into engine::Input, or to the output set with SetOutput.
    static void Write(glm::vec2 at, bool press);

    glm::vec2 position{0};   // screen pixels, origin bottom left
    bool down = false;
    int tapFrames = 0;       // frames left of a tap's press
    int regripFrames = 0;    // frames left of taking a new hold (1: press now)
    glm::vec2 regripAt{0};
    bool tapPending = false;  // a frame of letting go before the tap
    bool prepared = false;    // the hold was just taken by Prepare
    glm::vec2 tapAt{0};

    HumanLimits human;
    std::mt19937 random;
    glm::vec2 actual{-1};   // where the person's pointer is (screen pixels); -1: not yet placed
    glm::vec2 error{0};     // its wandering error (screen pixels), from one aim error to the next
    glm::vec2 errorFrom{0}, errorTo{0};
    float noiseClock = 0;
    bool pressed = false;   // the person's button
};
