/*
 * Runs UI_Fader through fades, takeovers, stops and direct jumps, in frames of 1/64 s so that
 * steps can be counted. A fade moves `current`, the alpha, by speed/64 a step, and the returned
 * handle lets a caller wait for its end. The processing state is read through the class, so a fade
 * cut short has to clear it and also release its waiters.
 */
#include "game/GeneralAsset/Panels/UI_Fader.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"
#include "support/game/UiTestScene.h"

using namespace ui_test;

namespace {

class FaderTest : public ::testing::Test {
protected:
    FaderTest() {
        canvas = MakeCanvas();
        fader = MakeFader(canvas);
        world.Frames(1, kStep);
    }
    testing_support::TestWorld world;
    engine::GameObject* canvas;
    UI_Fader* fader;
};

TEST_F(FaderTest, FadeOutRunsToOpaqueAndTheHandleEndsWithIt) {
    engine::RoutineHandle done = fader->FadeOut(true, 4, {0, 0, 0, 0});
    EXPECT_TRUE(UI_Fader::isProcessing());
    EXPECT_TRUE(fader->IsBlocked());  // the first step ran in the call
    // Speed 4 moves 4/64 = 0.0625 a step, so opaque takes 16 steps: one in the call and 15 in the
    // frames below.
    EXPECT_FLOAT_EQ(fader->current, 4 * float(kStep));
    world.Frames(15, kStep);
    EXPECT_TRUE(done.IsRunning());
    world.Frames(2, kStep);
    EXPECT_FALSE(done.IsRunning());
    EXPECT_FALSE(UI_Fader::isProcessing());
    EXPECT_EQ(fader->image->color, glm::vec4(0, 0, 0, 1));
}

TEST_F(FaderTest, ASecondFadeOutTakesOverTheRunningOneAndBothHandlesEndTogether) {
    engine::RoutineHandle first = fader->FadeOut(true, 1, {1, 0, 0, 0});
    world.Frames(4, kStep);
    engine::RoutineHandle second = fader->FadeOut(false, 8, {0, 0, 1, 0});
    EXPECT_EQ(fader->speed, 8);
    world.Frames(1, kStep);
    EXPECT_EQ(fader->image->color.z, 1);  // the running fade took the new colour
    int frames = 0;
    // The first fade has covered about 5/64. At speed 8 the rest takes about 8 steps of 1/8,
    // against some 59 at speed 1. The limit of 200 ends the loop if the handle never does.
    while (second.IsRunning() && frames < 200) {
        world.Frames(1, kStep);
        ++frames;
    }
    EXPECT_LT(frames, 10);  // at the new speed
    EXPECT_FALSE(first.IsRunning());
}

TEST_F(FaderTest, FadeInFromForcedOpaqueEndsTransparentAndOff) {
    fader->FadeIn(true, 8);
    world.Frames(9, kStep);
    EXPECT_EQ(fader->current, 0);
    EXPECT_FALSE(fader->IsBlocked());
}

// Stop and ForceColor used to leave the fader "processing" for ever: later fades then never ran
// and waiters never woke.
TEST_F(FaderTest, StopAndForceColorReleaseWaitersAndKeepLaterFadesWorking) {
    engine::RoutineHandle waiting = fader->FadeOut(true, 1, {0, 0, 0, 0});
    world.Frames(3, kStep);
    fader->Stop();
    EXPECT_FALSE(UI_Fader::isProcessing());
    // The processing state clears inside Stop, but the waiting handle is given one frame to end.
    world.Frames(1, kStep);
    EXPECT_FALSE(waiting.IsRunning());
    float stoppedAt = fader->current;
    world.Frames(5, kStep);
    EXPECT_EQ(fader->current, stoppedAt);

    engine::RoutineHandle next = fader->FadeIn(false, 8);
    world.Frames(5, kStep);
    EXPECT_FALSE(next.IsRunning());
    EXPECT_EQ(fader->current, 0);

    fader->FadeOut(true, 1, {0, 0, 0, 0});
    fader->ForceColor({1, 1, 1, 0.5f});
    EXPECT_FALSE(UI_Fader::isProcessing());
    EXPECT_EQ(fader->current, 0.5f);
    EXPECT_TRUE(fader->IsBlocked());
    EXPECT_EQ(fader->image->color, glm::vec4(1, 1, 1, 0.5f));
    // Starts from the forced alpha: 0.5 to 1 is 4 steps of 1/8, within the 6 frames.
    engine::RoutineHandle last = fader->FadeOut(false, 8, {0, 0, 0, 0});
    world.Frames(6, kStep);
    EXPECT_FALSE(last.IsRunning());
    EXPECT_EQ(fader->current, 1);
}

TEST_F(FaderTest, SetFadeImmediateJumps) {
    fader->color = {0.2f, 0.3f, 0.4f, 0};
    fader->SetFadeImmediate(0.6f);
    EXPECT_EQ(fader->image->color, glm::vec4(0.2f, 0.3f, 0.4f, 0.6f));
    fader->SetFadeImmediate(0);
    EXPECT_FALSE(fader->IsBlocked());
}

}  // namespace
