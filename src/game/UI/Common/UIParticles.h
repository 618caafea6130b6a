#pragma once
// Draws the ParticleSystem on its object on the canvas: each particle a small turned quad of
// `sprite`, tinted by one of `colors` (picked by the particle's starting turn, so a piece keeps
// its colour), fading out over the last `fadeOutShare` of its life. Confetti for celebrations.
//
// The canvas's world is screen pixels, so the effect's speed, size and gravity are set here in
// canvas units and handed to the particle system scaled to the screen every frame (SyncScale):
// the effect looks the same at any resolution.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

class UIParticles : public engine::Graphic {
public:
    std::shared_ptr<engine::Sprite> sprite;
    // Tints, picked per particle; empty: white.
    std::vector<glm::vec4> colors;
    // Canvas units (per second, per second squared).
    float startSpeed = 300;
    float startSize = 14;
    float gravity = 400;
    // Share of a particle's life over which it fades out at the end.
    float fadeOutShare = 0.25f;

    // The particle system on this object (added with the graphic by the builders).
    engine::ParticleSystem* system() const;
    // Hands speed, size and gravity to the particle system in screen pixels.
    void SyncScale();

    void Update() override { SyncScale(); }
    void Populate(engine::UIMesh& mesh) const override;
    const engine::Texture* mainTexture() const override;
};
