/*
 * Births go through Spawn, whether from a burst or from the rate accumulated in Simulate, which
 * LateUpdate runs with the frame's delta time. Simulate adds births first, then ages and moves the
 * live particles, newborns included, and last erases the expired ones. The stamp rises along the
 * way, so a renderer can tell that its quads are stale.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

void ParticleSystem::Awake() { random.SetSeed(seed); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Play() {
    playing = true;
    pendingBirths = 0;
}

void ParticleSystem::Stop(bool clear) {
    playing = false;
    pendingBirths = 0;
    if (clear) live.clear();
    ++stamp;
}

void ParticleSystem::Spawn() {
    // Counted before the cap check, so totalEmitted includes births dropped at maxParticles.
    ++emitted;
    ++stamp;
    if (int(live.size()) >= maxParticles) return;
    // A direction in the cone around the object's up: uniform in azimuth, uniform in cos(angle).
    float cosMax = std::cos(glm::radians(std::clamp(coneAngle, 0.0f, 180.0f)));
    // With a 60 degree cone cosMax is 0.5, so cosA runs from 1 down to 0.5; a uniform cosine
    // spreads directions evenly over the cone's spherical cap.
    float cosA = 1.0f - random.value() * (1.0f - cosMax);
    float sinA = std::sqrt(std::max(0.0f, 1.0f - cosA * cosA));
    float azimuth = random.value() * 6.2831853f;
    glm::vec3 local(sinA * std::cos(azimuth), cosA, sinA * std::sin(azimuth));
    float speed = startSpeed * (1.0f + (random.value() * 2.0f - 1.0f) * speedSpread);
    Particle p;
    p.position = transform().position();
    p.velocity = transform().rotation() * local * speed;
    p.lifetime = startLifetime;
    p.size = startSize;
    if (startRotationRange > 0) p.rotation = random.value() * startRotationRange;
    live.push_back(p);
}

void ParticleSystem::LateUpdate() { Simulate(world().time.deltaTime); }

void ParticleSystem::Simulate(float dt) {
    if (playing && rateOverTime > 0) {
        pendingBirths += rateOverTime * dt;
        // The fraction carries over: a rate of 10 with dt 0.25 gives 2.5, so two births now and
        // 0.5 kept.
        while (pendingBirths >= 1.0f) {
            Spawn();
            pendingBirths -= 1.0f;
        }
    }
    glm::vec3 gravity(0, -9.81f * gravityModifier, 0);
    for (Particle& p : live) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += rotationSpeed * dt;
    }
    if (!live.empty()) ++stamp;  // before the dead go: their leaving is a change too
    live.erase(std::remove_if(live.begin(), live.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
               live.end());
}

}  // namespace engine
