/*
 * Turns horizontal distance into heat and keeps the flames moving. The heat queries only read the
 * position, the radii and the pan's vote, while the flicker is a separate endless routine that
 * affects nothing but the flames' rotation and the shared random source.
 */
#include "game/Stove/Stove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/GeneralAsset/Basics/CNS.h"

namespace {
float Clamp01(float x) { return x < 0 ? 0 : (x > 1 ? 1 : x); }
}  // namespace

float Stove::GetBurnRate(const glm::vec3& wpos, bool directFire) const {
    const FryingPan* p = pan.get();
    if (p && !p->allowBurn.GetValue()) return 0;
    return RateAt(CNS::FlatDist(transform().position(), wpos), directFire, radius, radius_directFire);
}

float Stove::RateAt(float d, bool directFire, float radius, float radius_directFire) {
    // Both radii must be above zero, as they divide. With radius_directFire 2.2, a point at 1.925
    // gives 4 * (1 - 0.875) = 0.5, so 2.5.
    if (directFire) return 5.0f * Clamp01(4.0f * (1.0f - Clamp01(d / radius_directFire)));
    return Clamp01(2.0f * (1.0f - Clamp01(d / radius)));
}

bool Stove::IsInside(const glm::vec3& wpos) const { return CNS::FlatDist(transform().position(), wpos) < radius; }

bool Stove::IsInsideDirectFire(const glm::vec3& wpos) const {
    return CNS::FlatDist(transform().position(), wpos) < radius_directFire;
}

// Every attempt calls Enter: one flicker is all there is, or each attempt would add one more
// routine drawing from the random source the tosses use.
void Stove::Enter() {
    if (!IsRunning("CR_Enter")) StartRoutine("CR_Enter", CR_Enter());
}

engine::Routine Stove::CR_Enter() {
    const glm::quat base = engine::Quat::AngleAxis(20, glm::vec3(1, 0, 0));
    auto& random = engine::Random::Current();
    for (;;) {
        if (engine::GameObject* parent = fireParent.get()) {
            for (engine::Transform* flame : parent->transform().children()) {
                flame->SetRotation(base);
                // Separate draws fix which number goes to which axis; calls inside the argument
                // list could run in any order.
                float r1 = random.value(), r2 = random.value(), r3 = random.value();
                flame->Rotate(glm::vec3((r1 - 0.5f) * 10, (r2 - 0.5f) * 10, (r3 - 0.5f) * 10), engine::Space::Self);
            }
        }
        co_await engine::NextFrame();
    }
}
