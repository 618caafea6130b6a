#pragma once
// The spawner: lays a list of food templates out above `instantiatePoint` and starts them.
// One food stands one unit above the point; two stand 0.7 apart; three in a row 1.4 long; four
// or more put the first in the centre and the others on an even ring of radius 0.7 around it.
// Each spawned food i of n gets the yaw 20 * i degrees and the depth bias -0.01 * (i + 1) / n.
// A new request replaces the foods of the previous one. One in the scene.
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}
class Food;

class FoodController : public engine::Component {
public:
    // The scene's spawner (SceneServices::foodController); nullptr, with the error
    // "FoodController not found." (once), when the scene has none.
    static FoodController* instance();

    static constexpr float zBiasRange = 0.01f;

    // The spawned foods of the last request, or none.
    std::optional<std::vector<engine::Ref<Food>>> currentFoods;
    std::vector<engine::Ref<Food>> foodsToInstantiate;
    engine::Ref<engine::GameObject> instantiatePoint;
    bool isHidden = false;

    // Replaces the current foods by copies of `templates` (cloaked when isHidden) and starts
    // them; returns the spawning routine, which removes the old foods (then waits 0.3 s),
    // spawns, waits a frame and starts the simulations. `onComplete` is kept, never run.
    // A copy is not drawn before its simulation has started (the template's look and its
    // place in the air would show for a frame).
    engine::RoutineHandle InstantiateFood(std::vector<Food*> templates, std::function<void()> onComplete = {},
                                          bool isHidden = false);
    // The same for the stage select's preview, where each food is drawn only from the moment it
    // first lies on something (the pan): the preview never shows a food dropping in. The routine
    // ends when every food lies, or after kPreviewRevealSeconds, when all are shown.
    engine::RoutineHandle InstantiatePreview(std::vector<Food*> templates, bool isHidden);
    static constexpr double kPreviewRevealSeconds = 2;

    // Puts a copy of the food template `kind` in the scene: active, at `position` (world), and
    // turned over (half a turn about its own right axis) unless `faceUp`. The copy is not
    // started yet: BeginSimulation() sets it going. Every food that enters the scene comes
    // through here. Null when `kind` is.
    static Food* Place(const Food* kind, const glm::vec3& position, bool faceUp = true);

private:
    engine::Routine CR_Instantiate();
    engine::RoutineHandle Start(std::vector<Food*> templates, std::function<void()> done, bool hidden, bool preview);
    bool revealOnLanding = false;
    std::function<void()> onComplete;
    engine::RoutineHandle running;
};
