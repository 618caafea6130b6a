// The autopilot's rule of thumb for tosses, checked against the game's own foods.
#include "game/Tools/Autopilot/TossModel.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/Food/Food.h"
#include "support/game/SimSandbox.h"

namespace {

TEST(TossModel, SlideToRimIsTheDistanceBackToTheRim) {
    const struct {
        glm::vec2 relative, u;
        float slide;
    } cases[] = {
        {{0, 0}, {1, 0}, 1.49f},                              // from the centre
        {{-0.7f, 0}, {1, 0}, 0.79f},                          // already lying back
        {{0.7f, 0}, {1, 0}, 2.19f},                           // lying ahead
        {{0, 1.0f}, {1, 0}, std::sqrt(1.49f * 1.49f - 1)},    // off to the side
        {{0, 0.7f}, {0, -1}, 0.79f},                          // any direction
    };
    for (const auto& c : cases) EXPECT_NEAR(TossModel::SlideToRim(c.relative, c.u), c.slide, 1e-4f);
    EXPECT_GT(TossModel::SlideToRim({0, 1.6f}, {1, 0}), 100) << "beside the rim it never reaches it";
}

TEST(TossModel, DragAndFlightGrowWithTheSlide) {
    TossModel model;
    EXPECT_LT(model.DragBeforeLeaving("Egg", 0.5f), model.DragBeforeLeaving("Egg", 1.5f));
    EXPECT_LT(model.LeavingSpeed("Egg", 1.5f), model.LeavingSpeed("Egg", 0.5f));
    // A fast food flies at the game's cap: a longer drop, a longer flight.
    EXPECT_LT(model.FlightAlong("Egg", 9, 0), model.FlightAlong("Egg", 9, 0.5f));
    model.Learn("Egg", 0.4f, 0.6f, 1.3f, 1.5f, 17);
    EXPECT_GT(model.DragBeforeLeaving("Egg", 1.49f), TossModel().DragBeforeLeaving("Egg", 1.49f));
    EXPECT_GT(model.FlightAlong("Egg", 9, 0), TossModel().FlightAlong("Egg", 9, 0));
}

// Tosses an egg lying at the centre of the pan: the pan is carried to `start` (slowly), rests,
// then jerks along +x at the autopilot's speed until the egg leaves; returns the face it lands
// with and what the model foretold from how it lay and where it left.
struct Toss {
    bool landedFaceUp = true;
    float predictedUp = 0;
    bool flew = false;
};

Toss TossEgg(float startX, bool faceUp) {
    SimSandbox sim;
    Food* egg = sim.Place("Egg", {0, 0.6f, 0}, faceUp);
    sim.Frames(40);
    // Carry it slowly, so it stays at the pan's centre.
    const int carry = 90;
    for (int i = 0; i < carry; ++i) {
        sim.panDelta = {startX / float(carry), 0, 0};
        sim.Frames(1);
    }
    sim.panDelta = {0, 0, 0};
    sim.Frames(40);
    const glm::quat lying = egg->transform().rotation();
    const bool faceBefore = egg->faceUp;
    const glm::vec3 panBefore = sim.scene.pan->transform().position();
    const glm::vec3 relative = egg->transform().position() - panBefore;
    Toss toss;
    const float step = TossModel::kJerkSpeed / 60.0f;
    int frames = 0;
    while (egg->state == Food::State::OnPan && frames < 40) {
        sim.panDelta = {step, 0, 0};
        sim.Frames(1);
        ++frames;
    }
    if (egg->state != Food::State::InAir) return toss;
    toss.flew = true;
    const glm::vec3 leftAt = egg->transform().position();
    const float leaving = glm::length(egg->velocity) / 1.8f;
    sim.panDelta = {step, 0, 0};
    sim.Frames(2);  // the rim passes out from under it
    sim.panDelta = {0, 0, 0};
    int air = 2;
    while (egg->state == Food::State::InAir && air < 120) {
        sim.Frames(1);
        ++air;
    }
    toss.landedFaceUp = egg->faceUp;
    TossModel model;
    const glm::vec3 toPan = -(relative - TossModel::SlideToRim({relative.x, relative.z}, {1, 0}) * glm::vec3(1, 0, 0));
    toss.predictedUp = model.LandingUp("Egg", lying, faceBefore, {leftAt.x, 0, leftAt.z}, toPan, leaving,
                                       float(air) / 60.0f, 1, 1.0f / 60.0f);
    return toss;
}

TEST(TossModel, ForetellsTheFaceAFoodLandsWith) {
    // Leaving on the far side of the stove's centre, the spin adds to the rim's tilt and the egg
    // turns over; leaving at the centre it does not spin and lands as it lay. Face down, the
    // same spin turns the other way: it takes the mirrored side to turn it back up.
    const struct {
        float startX;
        bool faceUp;
        bool turns;
    } cases[] = {{-1.3f, true, true}, {-0.6f, true, false}, {0.5f, false, true}, {-0.6f, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.startX << (c.faceUp ? " face up" : " face down"));
        const Toss toss = TossEgg(c.startX, c.faceUp);
        ASSERT_TRUE(toss.flew);
        EXPECT_EQ(toss.landedFaceUp != c.faceUp, c.turns);
        EXPECT_EQ(toss.predictedUp > 0, toss.landedFaceUp) << "predicted " << toss.predictedUp;
        EXPECT_GT(std::fabs(toss.predictedUp), 0.3f) << "a clear call, not one on the edge";
    }
}

}  // namespace
