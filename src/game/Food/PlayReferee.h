#pragma once
// The play controller as the cooking rules see it: whether the fire burns and an attempt runs,
// the stove, the stars won so far (what unlocks a stage), and the foods' reports of every
// landing and launch, told at once. Game is the one referee of the scene
// (SceneServices::referee, filled where the play controller is built); the foods and the stages
// know it only through this class, so the rules need nothing of the play above them.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Food;
class Stove;

class PlayReferee : public engine::Component {
public:
    // The scene's referee; nullptr, with the error "Game not found." (once per World), when
    // the scene has no play controller.
    static PlayReferee* instance();

    bool fireOn = false;    // the stove's fire burns (heating, frying sound, solid browning)
    bool isInGame = false;  // an attempt runs and landings count
    engine::Ref<Stove> stove;
    int totalStars = 0;     // stars over all stages (Game::CalculateTotalStars)

    // --- reports from the foods ---
    virtual void LaunchInAir(Food* food) = 0;
    virtual void LandedOnPan(Food* food) = 0;
    virtual void LandedOnDish(Food* food) = 0;
    virtual void LandedOnGround(Food* food) = 0;
    // Adds this frame's dt to the attempt's open-flame time while an attempt runs.
    virtual void AddDirectFire() = 0;
    // A food reports its own failure (it fell below the world).
    virtual void FailBy(Food* food) = 0;
    // Ends the attempt in failure (a food destroyed itself).
    virtual void Fail() = 0;
};
