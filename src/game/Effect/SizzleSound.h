#pragma once
// The frying sound: a looping clip on the same object whose volume follows the hottest frying
// food. Sizzles push `heat` up every frame (SetHeat); it falls back by 10 per second. While the
// fire burns the volume is clamp01(heat + 0.05); with the fire off it is 0. One in the scene.
// Whether the fire burns it asks `fireOn`, which the scene's builder connects to the play
// controller (unconnected: the fire is out).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class SizzleSound : public engine::Component {
public:
    // The scene's frying sound; nullptr, with the error "SizzleSound not found." (once), when
    // it has none.
    static SizzleSound* instance();

    std::function<bool()> fireOn;

    float heat = 0;    // 0..1 in practice
    float volume = 0;  // what the sound plays at now, 0..1

    // Restarts the volume routine (and starts the loop playing).
    void Enter();
    // heat = max(heat, f).
    void SetHeat(float f);

private:
    engine::Routine CR_Enter();
};
