/*
 * These tests pop the banner with Enter and step the scene by frames, reading the banner's height,
 * visibility and stripe offsets at known moments. Enter fills in the text and colours at once and
 * runs the first opening step itself. The height then follows a formula in f, and the banner
 * clears isProcessing and hides after its standing time, unless Exit ends it sooner. Every frame
 * count is therefore one step short of the opening's total and depends on the frame length.
 */
#include "game/UI/UI_FancyMessage/UI_FancyMessage.h"

#include <cmath>

#include <gtest/gtest.h>

#include "game/GeneralAsset/Panels/Togglable.h"
#include "support/game/TalkScene.h"

using talk_test::TalkScene;

namespace {

class BannerTest : public ::testing::Test {
protected:
    BannerTest() {
        banner = UI_FancyMessage::Build(scene.canvas);
        scene.Register();
    }
    float Height() { return banner->model->transform().localScale().y; }

    TalkScene scene;
    UI_FancyMessage* banner;
};

TEST_F(BannerTest, OpensWithAnOvershootInHalfASecondStaysASecondAndCloses) {
    const glm::vec4 red{216 / 255.0f, 62 / 255.0f, 14 / 255.0f, 1};
    banner->Enter("Well done!", red);
    EXPECT_TRUE(banner->isProcessing);
    EXPECT_TRUE(Togglable::IsVisible("UI_FancyMessage"));
    EXPECT_EQ(banner->text->text(), "Well done!");
    EXPECT_EQ(banner->inner->color, red);
    EXPECT_EQ(banner->side_top->color, red + glm::vec4(0.2f));
    EXPECT_EQ(banner->side_bottom->color, red + glm::vec4(0.2f));
    EXPECT_EQ(scene.Messages("UI_FancyMessage"), std::vector<std::string>{"Well done!"});

    // The opening's first step ran within Enter: f = 2/64 a frame.
    scene.Frames(7);  // f = 1/4: 0.1 + 0.9 f + f |sin(2 pi f)|
    EXPECT_NEAR(Height(), 0.575f, 1e-5f);
    scene.Frames(8);  // f = 1/2
    EXPECT_NEAR(Height(), 0.55f, 1e-5f);
    scene.Frames(4);  // f = 5/8: the overshoot
    EXPECT_NEAR(Height(), 0.1f + 0.9f * 0.625f + 0.625f * std::abs(std::sin(2 * 3.14159265f * 0.625f)),
                1e-5f);
    EXPECT_GT(Height(), 1);
    // This is the 32nd opening step: 1 from Enter and 31 from frames, at 1/32 each. The sine term
    // is zero again, leaving 0.1 + 0.9 = 1.
    scene.Frames(12);  // f = 1
    EXPECT_NEAR(Height(), 1, 1e-5f);

    scene.Frames(64);  // one second standing
    EXPECT_TRUE(banner->isProcessing);
    scene.Frames(2);
    EXPECT_FALSE(banner->isProcessing);
    EXPECT_FALSE(Togglable::IsVisible("UI_FancyMessage"));
}

TEST_F(BannerTest, StripesScrollOneTextureWidthASecondInOppositeDirections) {
    banner->Enter("Oops", {0.1f, 0.4f, 1, 1});
    scene.Frames(21);
    const float t = float(scene.Now());
    const float top = banner->side_top->uvRect.x, bottom = banner->side_bottom->uvRect.x;
    // The top stripe uses the fractional part of the time and the bottom one what is left to the
    // next whole second. At t = 2.25 they stand at 0.25 and 0.75.
    EXPECT_NEAR(top, t - std::floor(t), 1e-5f);
    EXPECT_NEAR(bottom, std::ceil(t) - t, 1e-5f);
    const float width = banner->side_top->uvRect.width;
    EXPECT_GT(width, 1);
    EXPECT_EQ(banner->side_bottom->uvRect.width, width);
}

TEST_F(BannerTest, ANewEnterRestartsThePopAndExitStopsIt) {
    banner->Enter("One", {1, 0, 0, 1});
    scene.Frames(60);
    banner->Enter("Two", {0, 0, 1, 1});
    // The first pop is at full height by now, so a low height proves the restart. One step gives
    // about 0.1 + 0.028 + 0.006 = 0.134.
    EXPECT_LT(Height(), 0.2f);
    scene.Frames(64);
    EXPECT_TRUE(banner->isProcessing);  // 1 s into the second pop
    banner->Exit();
    EXPECT_FALSE(banner->isProcessing);
    EXPECT_FALSE(Togglable::IsVisible("UI_FancyMessage"));
    const float frozen = banner->side_top->uvRect.x;
    scene.Frames(5);
    EXPECT_EQ(banner->side_top->uvRect.x, frozen);
}

}  // namespace
