#pragma once
// One seasoning of the scene (a shaker with its shower of particles), a child of Seasonings.
// Foods name it by `id` in their seasoningIDs. Hidden when the scene starts.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
class GameObject;
}

class Seasoning : public engine::Component {
public:
    std::string id;
    // The visible tool; its renderer is switched on and off.
    engine::Ref<engine::GameObject> model;
    engine::Ref<engine::ParticleSystem> particle;
    bool showing = false;

    // Presents the seasoning at a world position; nothing in the base.
    virtual void Enter(const glm::vec3& pos) { (void)pos; }

    // Renderer on, particles playing / renderer off, particles stopped.
    void Show();
    void Hide();
    // Hide one second of game time from now (a pending hide is replaced).
    void DelayedHide();

    void Awake() override;
};
