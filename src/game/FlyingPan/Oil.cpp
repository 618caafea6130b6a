/*
 * Holds the oil level and animates the visible surface. StartOil() restarts one routine that
 * empties the pan, hides the surface and waits until something raises oilLevel. From then on it
 * adjusts height, shimmer and tilt once per frame. The tilt is driven by the pan's published
 * velocity and leaks back to level when the pan rests.
 */
#include "game/FlyingPan/Oil.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/Services/Instance.h"

namespace {
float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
// Steps x toward t by at most s and returns t itself once it is in reach, so callers may compare
// the result with t exactly.
float MoveTowards(float x, float t, float s) { return std::fabs(t - x) <= s ? t : x + (t > x ? s : -s); }
glm::vec3 ClampLength(const glm::vec3& v, float limit) {
    float l = glm::length(v);
    return l > limit ? v / l * limit : v;
}
}  // namespace

Oil* Oil::s() { return OptionalInstance(&SceneServices::oil); }

float Oil::Level() {
    Oil* oil = s();
    return oil ? oil->oilLevel : 0.0f;
}

void Oil::Awake() {
    transform().SetLocalPosition(glm::vec3(0));
}

void Oil::StartOil() { RestartRoutine("Go", Go()); }

void Oil::Reset() {
    StopRoutine("Go");
    transform().SetLocalPosition(glm::vec3(0));
}

void Oil::AddOil(float f) { oilLevel = Clamp01(oilLevel + f); }

void Oil::ShowSurface(bool on) {
    if (auto* r = gameObject().GetComponent<engine::Renderer>()) r->SetEnabled(on);
}

engine::Routine Oil::Go() {
    oilLevel = 0;
    surfaceY = 0;
    ShowSurface(false);
    while (oilLevel <= 0) co_await engine::NextFrame();
    ShowSurface(true);
    auto& random = engine::Random::Current();
    for (;;) {
        float dt = world().time.deltaTime;
        // The height follows the level with a small offset, so even a thin film lies above the
        // pan: level 0.5 gives 0.008, level 1 gives 0.013. At 0.01 units per second the full
        // height takes 1.3 s; an emptied pan sinks ten times faster.
        float target = oilLevel > 0 ? 0.01f * oilLevel + 0.003f : 0.0f;
        surfaceY = MoveTowards(surfaceY, target, dt * (oilLevel > 0 ? 0.01f : 0.1f));
        glm::vec3 local = transform().localPosition();
        transform().SetLocalPosition(glm::vec3(local.x, surfaceY, local.z));

        // Both numbers are drawn before the renderer check, so the count of draws per frame does
        // not depend on it.
        float r1 = random.value(), r2 = random.value();
        if (auto* r = gameObject().GetComponent<engine::Renderer>())
            if (auto mat = r->material()) mat->SetTextureOffset("_MainTex", glm::vec2(r1, r2));

        const FryingPan* p = pan.get();
        glm::vec3 panVelocity = p ? p->velocity : glm::vec3(0);
        // The tilt axis is horizontal and at right angles to the motion: moving along x tilts
        // about z, and moving along z tilts about x. The speed is capped at 2 degrees per second.
        angVel = ClampLength(glm::vec3(panVelocity.z, 0, -panVelocity.x), 2.0f);
        rot += angVel * dt;
        float len = glm::length(rot), pull = dt * len;
        // Removes the share dt of the tilt, so it fades at about one e-fold per second. The first
        // case also covers a zero tilt, which could not be divided by its length.
        rot = len <= pull ? glm::vec3(0) : rot - rot / len * pull;
        // A thin film may tilt less: level 0.002 allows 0.4 of angLimit, and from 0.005 on the
        // full limit applies.
        float m = angLimit * Clamp01(oilLevel * 200.0f);
        rot.x = std::clamp(rot.x, -m, m);
        rot.z = std::clamp(rot.z, -m, m);
        rot.y = 0;
        transform().SetLocalEulerAngles(glm::vec3(rot.x, 0, rot.z));
        co_await engine::NextFrame();
    }
}
