// The autopilot's person's limits: late eyes that know their own hand, and a hand no faster and
// no steadier than a person's.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "game/Tools/Autopilot/HumanEyes.h"
#include "game/Tools/Autopilot/PointerHand.h"
#include "support/game/SimSandbox.h"

namespace {

PilotView ViewAt(float x) {
    PilotView v;
    v.inGame = true;
    v.pan = glm::vec3(x, 0, 0);
    PilotView::FoodView lying;
    lying.state = Food::State::OnPan;
    lying.relative = glm::vec3(0.5f, 0, 0);
    lying.position = v.pan + lying.relative;
    PilotView::FoodView flying;
    flying.index = 1;
    flying.state = Food::State::InAir;
    flying.position = glm::vec3(10 * x, 2, 0);
    v.foods = {lying, flying};
    return v;
}

TEST(HumanEyes, SeeTheWorldAsItWasButTheirOwnHandAsItIs) {
    HumanEyes eyes;
    PilotView seen;
    // The world at 60 frames a second; the pan (and everything) at x = t.
    for (int frame = 0; frame <= 60; ++frame) seen = eyes.See(ViewAt(frame / 60.0f), frame / 60.0, 0.25f);
    EXPECT_NEAR(seen.pan.x, 1.0f, 1e-5f) << "the pan is where the hand is";
    EXPECT_NEAR(seen.foods[0].position.x, 1.5f, 1e-5f) << "a food lying on it goes with it";
    EXPECT_NEAR(seen.foods[1].position.x, 7.5f, 1e-4f) << "a flying food as it was a quarter second ago";
    // Without a lag the world as it is.
    HumanEyes quick;
    seen = quick.See(ViewAt(0.3f), 0, 0);
    EXPECT_NEAR(seen.foods[1].position.x, 3.0f, 1e-5f);
}

TEST(PointerHand, AsAPersonMovesNoFasterThanThreeScreenWidthsASecondAndWanders) {
    SimSandbox sim(false);
    HumanLimits limits;
    limits.enabled = true;
    limits.seed = 3;
    PointerHand hand;
    hand.SetHuman(limits);
    engine::Input& input = engine::Input::Current();
    const float width = input.screenSize().x, dt = 1.0f / 60;
    // Pressed at a free spot, then dragged a long way at once: the pointer follows at its speed.
    hand.Drag(glm::vec3(0));
    hand.Apply();
    sim.Frames(1);
    glm::vec2 last = input.mousePosition();
    float fastest = 0;
    for (int i = 0; i < 40; ++i) {
        hand.Drag(glm::vec3(i == 0 ? 4.0f : 0.0f, 0, 0), true);
        hand.Apply();
        sim.Frames(1);
        fastest = std::max(fastest, glm::length(input.mousePosition() - last) / dt);
        last = input.mousePosition();
    }
    EXPECT_LE(fastest, 3 * width * 1.001f);
    EXPECT_GT(fastest, 2 * width) << "it does hurry";
    // Held still, the pointer wanders about its spot by about 1.5 % of the width.
    double sum = 0, sumSquares = 0;
    int n = 0;
    for (int i = 0; i < 1800; ++i) {
        hand.Drag(glm::vec3(0));
        hand.Apply();
        sim.Frames(1);
        const float x = input.mousePosition().x;
        sum += x;
        sumSquares += double(x) * x;
        ++n;
    }
    const double spread = std::sqrt(std::max(0.0, sumSquares / n - (sum / n) * (sum / n)));
    EXPECT_GT(spread, 0.005 * width);
    EXPECT_LT(spread, 0.03 * width);
}

}  // namespace
