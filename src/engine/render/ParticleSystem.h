#pragma once
// A particle effect as data: particles born at the object's position with a random speed in a
// cone around the object's up, falling with gravity and dying after their lifetime. Emit(count)
// makes a burst now; Play() also keeps emitting at `rateOverTime` until Stop(). The particles
// advance in LateUpdate on the scaled frame time; drawing them is a renderer's business.
//
// Each system draws its randomness from its own generator (seeded from `seed`), so effects never
// disturb the game's random sequence: a replay gives the same game whether effects exist or not.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Random.h"

namespace engine {

class ParticleSystem : public Component {
public:
    struct Particle {
        glm::vec3 position{0};   // world units
        glm::vec3 velocity{0};   // world units per second
        float age = 0;           // seconds since birth
        float lifetime = 1;      // seconds
        float size = 0.1f;       // world units
        float rotation = 0;      // degrees about the view axis (billboards)
    };

    // --- settings ---
    float startLifetime = 1.0f;     // seconds
    float startSpeed = 1.0f;        // world units per second
    float speedSpread = 0.5f;       // speed varies by +- this share
    float coneAngle = 30.0f;        // degrees around the object's up; 180 is every direction
    float startSize = 0.1f;         // world units
    float gravityModifier = 0.0f;   // times 9.81 downwards
    float rateOverTime = 0.0f;      // particles per second while playing
    int maxParticles = 256;         // births beyond this are dropped
    glm::vec4 color{1};             // RGBA 0..1
    // Each particle starts turned by a random angle in [0, range) (0: upright, and no random
    // number is drawn, so older effects keep their sequence).
    float startRotationRange = 0;   // degrees
    float rotationSpeed = 0;        // degrees per second
    uint32_t seed = 1;

    // Makes `count` particles at once at the object's current position (playing or not).
    void Emit(int count);
    // Starts the continuous emission (rateOverTime); a burst-only effect just plays.
    void Play();
    // Ends the continuous emission; live particles finish their lives. With clear, they go too.
    void Stop(bool clear = false);
    bool isPlaying() const { return playing; }
    // Advances the effect by `seconds` now, as one LateUpdate of that length would (births while
    // playing, motion, deaths); a few calls in a row start an effect in full flow.
    void Simulate(float seconds);

    const std::vector<Particle>& particles() const { return live; }
    int particleCount() const { return int(live.size()); }
    // Every particle ever born (for replays and tests).
    int64_t totalEmitted() const { return emitted; }
    // Differs after every change of the particles (births, steps, clears): renderers rebuild
    // their quads only when it moved.
    uint64_t changeStamp() const { return stamp; }

    void Awake() override;
    void LateUpdate() override;

private:
    void Spawn();

    Random random{1};
    std::vector<Particle> live;
    bool playing = false;
    float pendingBirths = 0;
    int64_t emitted = 0;
    uint64_t stamp = 0;
};

}  // namespace engine
