#pragma once
// The pan's oil: a level from 0 (dry) to 1 that makes the pan slippery (foods stick less and are
// carried along less) and that fatty foods raise while they fry. Its visible surface (a renderer
// on the same object, hidden until there is oil) rises slowly with the level, shimmers and tilts
// a little against the pan's motion (`pan`, given when the pan is built). One in the scene.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class FryingPan;

class Oil : public engine::Component {
public:
    // The scene's oil (SceneServices::oil), or nullptr.
    static Oil* s();
    // The level of the scene's oil, 0 when there is none.
    static float Level();

    float oilLevel = 0;   // 0..1
    float angLimit = 0.5f;  // largest tilt of the surface, degrees
    glm::vec3 angVel{0};  // tilt speed, degrees per second
    glm::vec3 rot{0};     // current tilt (x and z), degrees
    engine::Ref<FryingPan> pan;  // whose motion tilts the surface

    // Restarts the surface routine (which first empties the pan).
    void StartOil();
    // Stops it and puts the surface back at its parent's origin; the level stays.
    void Reset();
    // level = clamp01(level + f).
    void AddOil(float f);

    void Awake() override;

private:
    engine::Routine Go();
    void ShowSurface(bool on);
    float surfaceY = 0;
};
