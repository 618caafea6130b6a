/*
 * Checks that QualityController passes a resolution scale and a frame rate on to the Display, with
 * the screen size supplied through Graphics.
 */
#include <gtest/gtest.h>

#include "engine/platform/Display.h"
#include "engine/render/Graphics.h"
#include "game/GeneralAsset/Display/QualityController.h"
#include "support/TestWorld.h"

TEST(QualityController, ScalesTheFirstRememberedResolutionWithinAQuarterAndWhole) {
    testing_support::TestWorld world;
    engine::Graphics::Current().SetScreenSize(1081, 1920);
    // Reads -1 until the first ScaleResolution call remembers the screen size.
    EXPECT_EQ(QualityController::originalResolutionW(), -1);
    // Held by reference, so the checks after each call see the latest request.
    const auto& request = engine::Display::Current().resolutionRequest();

    QualityController::ScaleResolution(0.5f);
    EXPECT_EQ(request.width, 540) << "540.5 rounds to even";
    EXPECT_EQ(request.height, 960);
    EXPECT_TRUE(request.fullScreen);
    EXPECT_EQ(QualityController::originalResolutionW(), 1081);
    EXPECT_EQ(QualityController::originalResolutionH(), 1920);

    // The screen is smaller now; the remembered size stays, so nothing shrinks step by step.
    engine::Graphics::Current().SetScreenSize(540, 960);
    QualityController::ScaleResolution(0.1f);  // acts as 0.25
    EXPECT_EQ(request.width, 270);  // 270.25
    EXPECT_EQ(request.height, 480);
    // The result is 1081 and not 540, because the factor applies to the remembered size.
    QualityController::ScaleResolution(2);  // acts as 1
    EXPECT_EQ(request.width, 1081);
    EXPECT_EQ(request.height, 1920);
    // The serial goes up with each of the three calls.
    EXPECT_EQ(request.serial, 3);
}

TEST(QualityController, SetsTheTargetFrameRate) {
    testing_support::TestWorld world;
    QualityController::SetFrameRate(30);
    EXPECT_EQ(engine::Display::Current().targetFrameRate, 30);
    EXPECT_TRUE(engine::Display::Current().capsFrameRate());
    QualityController::SetFrameRate(9999);
    EXPECT_FALSE(engine::Display::Current().capsFrameRate());
}
