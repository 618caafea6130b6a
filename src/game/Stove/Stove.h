#pragma once
// The stove under the pan: how strongly it heats a point (by horizontal distance from the
// stove, height plays no part) and where its open flame reaches. Its flames flicker once Enter()
// has been called. One in the scene (the play controller keeps it as Game::stove). Its `pan`,
// given when the stove is built, votes on whether it may burn.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}
class FryingPan;

class Stove : public engine::Component {
public:
    // Parent of the flame models; each child is one flame.
    engine::Ref<engine::GameObject> fireParent;
    // The pan above it: while its allowBurn vote says no, nothing burns.
    engine::Ref<FryingPan> pan;
    // Reach of the fire's heat and of the open flame (horizontal distance, world units).
    float radius = 2.0f;
    float radius_directFire = 2.2f;

    // Heat at `wpos` per second of doneness rate: 0 while the pan forbids burning; in the open
    // flame 5 within 3/4 of its radius falling to 0 at the radius; otherwise 1 within half the
    // fire's radius falling to 0 at the radius.
    float GetBurnRate(const glm::vec3& wpos, bool directFire) const;
    // The same rule for a point at horizontal distance `d`, burning allowed.
    static float RateAt(float d, bool directFire, float radius, float radius_directFire);
    bool IsInside(const glm::vec3& wpos) const;
    bool IsInsideDirectFire(const glm::vec3& wpos) const;

    // Starts the flame flicker; it runs for the rest of the program. Calling it again while it
    // runs changes nothing.
    void Enter();

private:
    engine::Routine CR_Enter();
};
