/*
 * Makes and fires the four particle systems of the cooking scene. BuildSystems creates them as
 * children with their look and stores each in its slot; the Make calls then move a system to the
 * wanted place and emit a fixed number of particles. Each effect has a single shared system, so
 * nothing is created per burst.
 */
#include "game/Effect/Effect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "game/Services/Instance.h"

namespace {
// The move comes first so that the new particles start at `pos`. A slot that has not been built is
// skipped quietly.
void EmitAt(engine::ParticleSystem* ps, const glm::vec3& pos, int count) {
    if (!ps) return;
    ps->transform().SetPosition(pos);
    ps->Emit(count);
}

// The caller gives each system a seed of its own, 11 to 14.
engine::ParticleSystem* MakeSystem(engine::Transform& parent, const char* name, uint32_t seed) {
    auto* go = engine::GameObject::Create(name, &parent);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->seed = seed;
    return ps;
}
}  // namespace

Effect* Effect::instance() { return RequiredInstance(&SceneServices::effect, "Effect"); }

void Effect::MakeSpinAt(const glm::vec3& pos) { EmitAt(ps_spin.get(), pos, 1); }
void Effect::MakeStarsAt(const glm::vec3& pos) { EmitAt(ps_star.get(), pos, 5); }
void Effect::MakeSmokeAt(const glm::vec3& pos) { EmitAt(ps_smoke.get(), pos, 3); }
void Effect::MakeSplashAt(const glm::vec3& pos) { EmitAt(ps_splash.get(), pos, 5); }

namespace {
// Each system gets its own material, named after its object. The fades are shares of a particle's
// lifetime, and `endSizeScale` multiplies its starting size.
void Draw(engine::ParticleSystem* ps, const std::shared_ptr<engine::Texture>& sprite, float endSizeScale, float fadeIn,
          float fadeOut) {
    auto* r = ps->gameObject().AddComponent<engine::ParticleSystemRenderer>();
    auto material = std::make_shared<engine::Material>(engine::BuiltinShader::ParticlesBillboard, ps->gameObject().name);
    if (sprite) material->SetMainTexture(sprite);
    r->SetSharedMaterial(material);
    r->endSizeScale = endSizeScale;
    r->fadeInShare = fadeIn;
    r->fadeOutShare = fadeOut;
}
}  // namespace

void Effect::BuildSystems(const Look& look) {
    // The check on each slot makes a second call harmless and keeps a system that was assigned
    // beforehand.
    if (!ps_smoke) {
        auto* ps = MakeSystem(transform(), "ps_smoke", 11);
        ps->startLifetime = 0.8f;
        ps->startSpeed = 0.6f;
        ps->coneAngle = 40;
        ps->startSize = 0.6f;
        ps->startRotationRange = 360;
        ps->rotationSpeed = 40;
        ps->color = glm::vec4(0.9f, 0.9f, 0.9f, 0.6f);
        // Grows from 0.6 to 1.32, fading in over 0.08 s and out over the last 0.56 s of its 0.8 s.
        Draw(ps, look.smoke, 2.2f, 0.1f, 0.7f);
        ps_smoke = ps;
    }
    if (!ps_star) {
        auto* ps = MakeSystem(transform(), "ps_star", 12);
        ps->startLifetime = 0.6f;
        ps->startSpeed = 2.5f;
        ps->coneAngle = 60;
        ps->gravityModifier = 0.3f;
        ps->startSize = 0.6f;
        ps->startRotationRange = 72;
        ps->rotationSpeed = 220;
        ps->color = glm::vec4(1, 0.85f, 0.2f, 1);
        // Shrinks from 0.6 to 0.3 while gravity at 0.3 strength bends its path.
        Draw(ps, look.star, 0.5f, 0, 0.35f);
        ps_star = ps;
    }
    if (!ps_splash) {
        auto* ps = MakeSystem(transform(), "ps_splash", 13);
        ps->startLifetime = 0.4f;
        ps->startSpeed = 1.5f;
        ps->coneAngle = 70;
        ps->gravityModifier = 1;
        ps->startSize = 0.3f;
        ps->startRotationRange = 360;
        ps->color = glm::vec4(1, 0.95f, 0.6f, 0.8f);
        Draw(ps, look.splash, 0.7f, 0, 0.5f);
        ps_splash = ps;
    }
    if (!ps_spin) {
        auto* ps = MakeSystem(transform(), "ps_spin", 14);
        ps->startLifetime = 0.3f;
        // With no speed the mark stays where it was emitted. At -720 degrees per second for 0.3 s
        // it turns by 216 degrees, against the direction of smoke and stars.
        ps->startSpeed = 0;
        ps->startSize = 1.2f;
        ps->rotationSpeed = -720;
        ps->color = glm::vec4(1, 1, 1, 0.5f);
        Draw(ps, look.spin, 1.6f, 0, 0.8f);
        ps_spin = ps;
    }
}
