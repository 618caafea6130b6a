#pragma once
// The dish the foods are tossed onto at the end of an attempt. It waits, inactive (neither seen
// nor hit by rays), 5 units left of where it stands in the scene, and slides in over one second
// of game time when brought. One in the scene, on the layer "Pan" with its collider.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/Food/DishCollider.h"

namespace engine {
class GameObject;
}

class Dish : public DishCollider {
public:
    // The scene's dish (SceneServices::dish); nullptr, with the error "Dish not found." (once),
    // when the scene has none.
    static Dish* instance();

    glm::vec3 dishPos{0};      // where it stands when brought (its scene position)
    glm::vec3 dishWaitPos{0};  // where it waits: dishPos + (-5, 0, 0)
    bool brought = false;
    // Alternative looks and decorations, one of each shown at a time.
    std::vector<engine::Ref<engine::GameObject>> dishModels;
    std::vector<engine::Ref<engine::GameObject>> dishParts;
    engine::Ref<engine::GameObject> model, currentDish, currentParts;

    // Activates the dish and slides it in (a dish already brought only reappears; one sliding
    // goes on sliding).
    void Bring();
    // Stops the slide, puts it back to its waiting place, not brought, inactive.
    void PutAway();
    void Hide() { PutAway(); }
    // Shows the next look / decoration after the current one (wrapping), hiding the others.
    void ShiftDish();
    void ShiftParts();

    void Awake() override;

private:
    engine::Routine BringDish();
};
