#pragma once
// The particle bursts of the cooking scene: smoke and splash where a food lands, stars for a
// counted flip or a landing on the dish, a spin mark each time a flying food turns over.
// One in the scene; each call moves its particle system to `pos` (world) and emits.
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
class Texture;
}

class Effect : public engine::Component {
public:
    // The sprites the four systems are drawn with (any may be null: a plain soft square).
    struct Look {
        std::shared_ptr<engine::Texture> smoke, star, splash, spin;
    };

    // The scene's effects; nullptr, with the error "Effect not found." (once), when it has none.
    static Effect* instance();

    engine::Ref<engine::ParticleSystem> ps_smoke, ps_star, ps_splash, ps_spin;

    void MakeSpinAt(const glm::vec3& pos);    // 1 particle of ps_spin
    void MakeStarsAt(const glm::vec3& pos);   // 5 of ps_star
    void MakeSmokeAt(const glm::vec3& pos);   // 3 of ps_smoke
    void MakeSplashAt(const glm::vec3& pos);  // 5 of ps_splash

    // Makes the four systems as children, each drawn as billboards of its sprite: smoke puffs
    // grow and fade, stars turn and shrink, splashes fall and fade, the spin swirl turns and
    // widens. Slots already filled are left as they are.
    void BuildSystems(const Look& look);
};
