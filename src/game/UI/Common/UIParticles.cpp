/*
 * Converts between canvas units and the particle system's world, using the object's horizontal
 * scale both ways. SyncScale multiplies the settings by it before particles are simulated with
 * them, and Populate brings positions and sizes back into local space to build the quads. Both do
 * nothing without a particle system on the object.
 */
#include "game/UI/Common/UIParticles.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

engine::ParticleSystem* UIParticles::system() const { return gameObject().GetComponent<engine::ParticleSystem>(); }

void UIParticles::SyncScale() {
    engine::ParticleSystem* ps = system();
    if (!ps) return;
    float scale = transform().lossyScale().x;
    ps->startSpeed = startSpeed * scale;
    ps->startSize = startSize * scale;
    // The modifier counts in multiples of 9.81, hence the division: a gravity of 400 at scale 1
    // becomes about 40.8.
    ps->gravityModifier = gravity * scale / 9.81f;
}

void UIParticles::Populate(engine::UIMesh& mesh) const {
    engine::ParticleSystem* ps = system();
    if (!ps || !ps->isEnabled()) return;
    const engine::Transform& t = transform();
    // The lower bound keeps the size division below from dividing by zero when the object is
    // scaled to nothing.
    const float scale = std::max(1e-6f, t.lossyScale().x);
    glm::vec2 uvLo{0, 0}, uvHi{1, 1};
    if (sprite && sprite->texture) {
        engine::Rect px = sprite->PixelRect();
        glm::vec2 texSize{float(sprite->texture->width()), float(sprite->texture->height())};
        // Pixel bounds become texture fractions, so a sprite that is part of a larger texture
        // draws only its own area.
        uvLo = px.min() / texSize;
        uvHi = px.max() / texSize;
    }
    const glm::vec2 uvs[4] = {{uvLo.x, uvLo.y}, {uvLo.x, uvHi.y}, {uvHi.x, uvHi.y}, {uvHi.x, uvLo.y}};
    for (const engine::ParticleSystem::Particle& p : ps->particles()) {
        glm::vec3 local = t.InverseTransformPoint(p.position);
        float half = p.size / scale * 0.5f;
        // Pieces are a little wider than tall, as the confetti picture is.
        glm::vec2 ex{half, 0}, ey{0, half * 0.75f};
        float a = glm::radians(p.rotation);
        glm::vec2 cx{std::cos(a), std::sin(a)}, cy{-std::sin(a), std::cos(a)};
        glm::vec2 dx = cx * ex.x, dy = cy * ey.y;
        glm::vec2 c{local.x, local.y};
        const glm::vec2 corners[4] = {c - dx - dy, c - dx + dy, c + dx + dy, c + dx - dy};
        glm::vec4 tint{1};
        if (!colors.empty()) {
            // The starting turn, undone from the spin so far: one colour for the piece's life.
            float start = p.rotation - ps->rotationSpeed * p.age;
            float turn = start / 360.0f;
            // Taking off the floor also wraps negative turns: a start of -90 degrees gives -0.25,
            // then 0.75, which picks index 3 of four colours. The modulo below covers a turn that
            // rounds up to exactly 1.
            turn -= std::floor(turn);
            tint = colors[size_t(turn * float(colors.size())) % colors.size()];
        }
        float life = p.lifetime > 0 ? p.age / p.lifetime : 1;
        // With a share of 0.25, a piece at 0.9 of its life keeps 0.1 / 0.25 = 0.4 of its opacity.
        // A zero lifetime counts as fully aged.
        if (fadeOutShare > 0 && life > 1 - fadeOutShare) tint.w *= std::max(0.0f, (1 - life) / fadeOutShare);
        mesh.AddQuad(corners, uvs, tint * color);
    }
}

const engine::Texture* UIParticles::mainTexture() const { return sprite ? sprite->texture.get() : nullptr; }
