#pragma once
// The frying pan: follows the player's drag (Move::delta) across the horizontal plane while its
// move vote allows and the job queue is clear, kept within 6 units of the world origin; dips
// briefly when a food lands on it. Its votes also decide whether the stove may burn foods.
// One in the scene, on the layer "Pan" with its collider; `model` is its visible child.
//
// Votes on allowMove / allowBurn (id, value, authority): "Game" allow 1 while an attempt runs;
// "Game_Fail" and "Game_Success" forbid 15 during the end routines; "PromptSlowMode" forbid 15
// (both); "Tutorial" forbid 20 (both).
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/FlyingPan/FoodCollider.h"
#include "game/GeneralAsset/Priority/PriorityBool.h"

namespace engine {
class GameObject;
}

class FryingPan : public FoodCollider {
public:
    // The scene's pan (SceneServices::fryingPan); nullptr, with the error "FryingPan not found."
    // (once), when the scene has none.
    static FryingPan* instance();

    // The pan's velocity this frame, world units per second (0 while it may not move).
    glm::vec3 velocity{0};
    PriorityBool allowMove{false};
    PriorityBool allowBurn{true};
    // The visible model, a child; the landing dip moves it.
    engine::Ref<engine::GameObject> model;
    // How strongly the backdrop follows the drag (the pan itself moves one to one).
    float speed = 2;

    // Starts the movement routine (stopping every routine of the pan first).
    void Enter();
    // Back to the origin / out of view at (50, 0, 0).
    void Reset();
    void Hide();
    // Restarts the landing dip: 0.1 units down and back over 0.1 s.
    void Bounce();

    void AllowMove(const std::string& id, int authority) { allowMove.Add(id, true, authority); }
    void ForbitMove(const std::string& id, int authority) { allowMove.Add(id, false, authority); }
    void CancelMove(const std::string& id) { allowMove.Remove(id); }
    void AllowBurn(const std::string& id, int authority) { allowBurn.Add(id, true, authority); }
    void ForbitBurn(const std::string& id, int authority) { allowBurn.Add(id, false, authority); }
    void CancelBurn(const std::string& id) { allowBurn.Remove(id); }

    // Farthest the pan may go from the world origin.
    static constexpr float moveLimit = 5.0f;

private:
    engine::Routine CR_Enter();
    engine::Routine CR_Bounce();
};
