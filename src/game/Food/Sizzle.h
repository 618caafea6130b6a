#pragma once
// The sizzle sprites around a frying food: the hotter the food, the more of its child sprites
// show (all of them from a burn rate of 1/1.1 on), jittering every frame, with the open-flame
// look while the food flies through the flame. It also pushes the frying sound's heat up.
// Made from the template "Sizzle" per food; destroys itself once its food is gone.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine
class Food;

class Sizzle : public engine::Component {
public:
    std::shared_ptr<engine::Material> mt_oil, mt_fire;
    engine::Ref<Food> currentFood;
    std::vector<engine::Ref<engine::GameObject>> children;
    std::vector<engine::Ref<engine::Renderer>> renderers;

    // Lists every child and its renderer (template preparation).
    void Gather();
    void Enter();
    // Sprites shown now.
    int shownCount() const { return shown; }

    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Routine CR_Enter();
    int shown = 0;
};
