// The play controller's side of the foods' reports: the flip rule, the dish, failure, slow motion.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/Effect/SoundGate.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/Food/Food.h"
#include "game/Food/FoodStatus.h"
#include "game/Game/Game.h"
#include "game/Scripts/Dish.h"
#include "support/game/SimSandbox.h"
#include "game/Seasonings/Seasoning.h"
#include "game/Seasonings/Seasonings.h"

namespace {

// Lands `food` on the pan with the given face up, as its flight would.
void LandWith(SimSandbox& sim, Food* food, bool faceUp) {
    // The report passes only the food, so the face has to be set first; set afterwards, the
    // landing would be judged by the old face.
    food->faceUp = faceUp;
    sim.scene.game->LandedOnPan(food);
}

// Five landings (up, down, down, up, down) hold three changes of face: the second, fourth and
// fifth. The pancake needs two flips, so its own count stops at 2 while the controller's flipCount
// goes on to 3.
TEST(FlipRule, CountsALandingWithTheOtherFaceUpAndNothingElse) {
    SimSandbox sim;
    Game* game = sim.scene.game;
    Food* pancake = sim.Place("Pancake", {0, 0.5f, 0});  // two flips, seasonings "", "Sauce"
    const FoodStatus* s = game->StatusOf(pancake);
    ASSERT_NE(s, nullptr);
    LandWith(sim, pancake, true);
    EXPECT_EQ(s->count_flip, 0) << "the same face as at the start";
    LandWith(sim, pancake, false);
    EXPECT_EQ(s->count_flip, 1);
    EXPECT_EQ(game->flipCount, 1);
    LandWith(sim, pancake, false);
    EXPECT_EQ(s->count_flip, 1) << "face down again counts nothing";
    LandWith(sim, pancake, true);
    EXPECT_EQ(s->count_flip, 2);
    // This counts finished foods, not flips: it rises once, on the landing that takes the pancake
    // to its second flip.
    EXPECT_EQ(game->count_flipDone, 1);
    LandWith(sim, pancake, false);
    EXPECT_EQ(s->count_flip, 2) << "a finished food counts no more flips";
    EXPECT_EQ(game->flipCount, 3) << "but its face changes are still counted";
    // The third change of face left this at 2, so it follows the food's counted flips and not
    // flipCount.
    EXPECT_EQ(sim.Count("Flip", pancake), 2);
}

// Each counted flip takes its own entry of the pancake's seasonings: flip one the empty entry,
// which summons nothing, and flip two "Sauce".
TEST(FlipRule, SummonsTheSeasoningOfTheFlipAndPlaysTheFlipSound) {
    SimSandbox sim;
    Food* pancake = sim.Place("Pancake", {0, 0.5f, 0});
    auto sauce = [] {
        for (auto& s : Seasonings::s()->ssngs)
            if (s->id == "Sauce") return s.get();
        return static_cast<Seasoning*>(nullptr);
    }();
    LandWith(sim, pancake, false);
    EXPECT_FALSE(sauce->showing) << "the first entry is empty";
    // Calling back() on an empty history would be undefined, so this check stops the test first.
    ASSERT_FALSE(SoundGate::History().empty());
    EXPECT_EQ(SoundGate::History().back().id, "flip");
    EXPECT_EQ(SoundGate::History().back().pitch, 1.5f);
    LandWith(sim, pancake, true);
    EXPECT_TRUE(sauce->showing);
}

// The foods need 2 + 1 = 3 counted flips. The egg's second landing is the third change of face but
// only a repeat for a finished food, so a dish that went by changes of face would come one landing
// too early.
TEST(FlipRule, TheDishComesWhenTheLastFoodFinishesItsFlips) {
    SimSandbox sim;
    Game* game = sim.scene.game;
    Food* pancake = sim.Place("Pancake", {-0.4f, 0.5f, 0});  // 2 flips
    Food* egg = sim.Place("Egg", {0.4f, 0.5f, 0});           // 1 flip
    LandWith(sim, egg, false);
    LandWith(sim, pancake, false);
    EXPECT_FALSE(sim.scene.dish->gameObject().activeSelf());
    LandWith(sim, egg, true);  // a finished food: nothing counted
    EXPECT_FALSE(sim.scene.dish->gameObject().activeSelf());
    LandWith(sim, pancake, true);  // the third counted flip
    EXPECT_EQ(game->count_flipDone, 2);
    EXPECT_TRUE(sim.scene.dish->gameObject().activeSelf());
}

// The false builds the sandbox without a running attempt. The egg still has a status to read, but
// the landing leaves its flip count at 0.
TEST(FlipRule, OutsideAnAttemptOnlyThePanBounces) {
    SimSandbox sim(false);
    Food* egg = sim.Place("Egg", {0, 0.5f, 0});
    LandWith(sim, egg, false);
    EXPECT_EQ(sim.scene.game->StatusOf(egg)->count_flip, 0);
    // No frame runs between the landing and this check, so the pan's model has to dip within the
    // report itself.
    EXPECT_LT(sim.scene.pan->model->transform().localPosition().y, 0.0f);
}

// The egg is the only food, so one landing on the dish is already all of them. The failure needs a
// second sandbox, because the first one's attempt is over by then.
TEST(Game, EveryFoodOnTheDishEndsTheAttemptAndTheGroundFailsIt) {
    SimSandbox sim;
    Game* game = sim.scene.game;
    Food* egg = sim.Place("Egg", {0, 0.5f, 0});
    game->LandedOnDish(egg);
    EXPECT_FALSE(game->isInGame);
    EXPECT_EQ(game->count_onDish, 1);
    EXPECT_EQ(sim.scene.pan->transform().position(), glm::vec3(50, 0, 0)) << "the pan leaves";
    EXPECT_FALSE(sim.scene.pan->allowMove.GetValue());

    SimSandbox failing;
    Food* lost = failing.Place("Egg", {0, 0.5f, 0});
    failing.scene.game->LandedOnGround(lost);
    EXPECT_TRUE(failing.scene.game->failing);
    EXPECT_FALSE(failing.scene.game->fireOn);
    EXPECT_FALSE(failing.scene.pan->allowMove.GetValue());
    failing.scene.game->Fail();  // ignored while failing
    // At 60 frames a second this is just over one second, enough for the failure to run out.
    failing.Frames(61);
    EXPECT_FALSE(failing.scene.game->failing);
}

// Each call adds the length of the current frame, so one frame is run first to give the clock its
// 1/60 s. The second call comes after the attempt has ended and leaves the sum as it was.
TEST(Game, OpenFlameTimeCountsOnlyDuringAnAttempt) {
    SimSandbox sim;
    Game* game = sim.scene.game;
    sim.Frames(1);
    game->AddDirectFire();
    EXPECT_NEAR(game->directFireTime, 1.0f / 60.0f, 1e-6f);
    game->isInGame = false;
    game->AddDirectFire();
    EXPECT_NEAR(game->directFireTime, 1.0f / 60.0f, 1e-6f);
}

// Slow motion needs both the switch and a launch. The egg's state is set by hand before each
// report, because whether a food still flies is read from the foods and not from the call.
TEST(Game, SlowMotionLastsWhileAFoodFlies) {
    SimSandbox sim;
    Game* game = sim.scene.game;
    Food* egg = sim.Place("Egg", {0, 0.5f, 0});
    sim.Frames(60);
    game->SetSlowMode(true);
    egg->state = Food::State::InAir;
    game->LaunchInAir(egg);
    EXPECT_FLOAT_EQ(sim.world->time.timeScale, 0.2f);
    game->CheckAndExitSlow();
    EXPECT_FLOAT_EQ(sim.world->time.timeScale, 0.2f) << "still flying";
    egg->state = Food::State::OnPan;
    game->LandedOnPan(egg);
    EXPECT_FLOAT_EQ(sim.world->time.timeScale, 1.0f);
    // With the switch off, the same launch leaves time at full speed.
    game->SetSlowMode(false);
    game->LaunchInAir(egg);
    EXPECT_FLOAT_EQ(sim.world->time.timeScale, 1.0f);
}

}  // namespace
