// The start-up screens drawn for real on an offscreen GL context (540 x 960, the window's
// portrait size): the maker's splash, the logo scene, and the loading screen over the logo in
// both modes, whose logo must land on the very pixels of the logo scene's. With the environment
// variable TOSSPAN_SHOT_DIR set, the pictures are also written there as PNG files to look at.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/gl/UIRendering.h"
#include "game/GeneralScripts/GUILoadingScreen/GUILoadingScreen.h"
#include "game/Lib/Lib.h"
#include "game/Logo/StartupScenes.h"
#include "support/SharedGlContext.h"
#include "support/TestWorld.h"

namespace {

constexpr int kW = 540, kH = 960;

class StartupPictures : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_NE(testing_support::SharedGlContext(engine::GlProfile::Core33, kW, kH, error), nullptr)
            << "no offscreen GL context: " << error;
        world = std::make_unique<testing_support::TestWorld>();
        engine::Input::Current().SetScreen({kW, kH}, 96);
        ASSERT_TRUE(engine::GlRenderBackend::Install(**world, kW, kH, &error)) << error;
        ASSERT_TRUE(engine::InstallUIRendering(**world, &error)) << error;
        Lib::SetInstance(Lib::LoadManifest(TOSSPAN_ASSET_DIR "/lib.json", {TOSSPAN_BUILD_ASSET_DIR}));
        RegisterStartupScenes((*world)->scenes);
        (*world)->scenes.Register("Main", [](engine::Scene&) {});
    }
    void TearDown() override { world.reset(); }

    // The screen after one more frame; saved as NAME.png when asked to.
    engine::Texture2D Shot(const char* name) {
        world->Frames(1);
        engine::Texture2D picture(1, 1);
        std::string error;
        EXPECT_TRUE(engine::Graphics::Current().ReadPixels(nullptr, picture, &error)) << error;
        if (const char* dir = std::getenv("TOSSPAN_SHOT_DIR")) {
            std::filesystem::create_directories(dir);
            picture.SaveToFile((std::filesystem::path(dir) / (std::string(name) + ".png")).string());
        }
        return picture;
    }

    std::unique_ptr<testing_support::TestWorld> world;
};

glm::vec4 At(const engine::Texture2D& t, float fx, float fy) {
    return t.GetPixel(int(fx * float(kW)), int(fy * float(kH)));  // from the bottom-left
}
bool Reddish(glm::vec4 c) {
    return c.x > 0.7f && c.x - c.y > 0.3f;
}
float Brightness(glm::vec4 c) {
    return (c.x + c.y + c.z) / 3;
}

TEST_F(StartupPictures, SplashShowsThePictureOnCream) {
    (*world)->scenes.LoadScene(StartupScenes::kSplash);
    engine::Texture2D shot = Shot("splash");
    // Cream in the corners, the picture's green hollow and cocoa lettering in the middle.
    glm::vec4 corner = At(shot, 0.02f, 0.02f);
    EXPECT_NEAR(corner.x, 1, 0.01f);
    EXPECT_NEAR(corner.y, 0xF6 / 255.0f, 0.01f);
    EXPECT_NEAR(corner.z, 0xE4 / 255.0f, 0.01f);
    int green = 0, dark = 0;
    for (int y = kH / 4; y < kH * 3 / 4; ++y)
        for (int x = kW / 4; x < kW * 3 / 4; ++x) {
            glm::vec4 c = shot.GetPixel(x, y);
            if (c.y > c.x + 0.1f && c.y > c.z + 0.2f) ++green;
            if (Brightness(c) < 0.3f) ++dark;
        }
    EXPECT_GT(green, 2000);
    EXPECT_GT(dark, 2000);
}

TEST_F(StartupPictures, LoadingScreenDrawsOverTheLogoWithoutMovingIt) {
    (*world)->scenes.LoadScene(StartupScenes::kLogo);
    engine::Texture2D logo = Shot("logo");
    // The red word in the middle; the background's cream around.
    int red = 0;
    for (int y = kH * 2 / 5; y < kH * 3 / 5; ++y)
        for (int x = kW / 4; x < kW * 3 / 4; ++x) red += Reddish(logo.GetPixel(x, y));
    EXPECT_GT(red, 3000);
    EXPECT_GT(Brightness(At(logo, 0.05f, 0.95f)), 0.8f);

    GUILoadingScreen::Build();  // as the main scene's builder makes it
    GUILoadingScreen::SetValue(0.5f);
    GUILoadingScreen::Enter(GUILoadingScreen::Mode::Bar);
    engine::Texture2D bar = Shot("loading_bar");
    // The same logo on the same pixels.
    double difference = 0;
    int count = 0;
    for (int y = kH * 2 / 5; y < kH * 3 / 5; ++y)
        for (int x = kW / 4; x < kW * 3 / 4; ++x, ++count) {
            glm::vec4 a = logo.GetPixel(x, y), b = bar.GetPixel(x, y);
            difference += std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z);
        }
    EXPECT_LT(difference / count, 0.02);
    // The bar 0.3 of the way up: red for the first half, the darker track beyond.
    EXPECT_TRUE(Reddish(At(bar, 0.3f, 0.3f)));
    EXPECT_TRUE(Reddish(At(bar, 0.45f, 0.3f)));
    EXPECT_FALSE(Reddish(At(bar, 0.7f, 0.3f)));
    EXPECT_LT(Brightness(At(bar, 0.7f, 0.3f)), Brightness(At(logo, 0.7f, 0.3f)) - 0.1f);
    // The dark strip along the bottom, with the white mark in it.
    EXPECT_LT(Brightness(At(bar, 0.05f, 0.01f)), Brightness(At(logo, 0.05f, 0.01f)) - 0.15f);
    int white = 0;
    for (int y = 0; y < kH / 12; ++y)
        for (int x = kW / 4; x < kW * 3 / 4; ++x) white += Brightness(bar.GetPixel(x, y)) > 0.95f;
    EXPECT_GT(white, 500);

    GUILoadingScreen::Enter(GUILoadingScreen::Mode::Circles);
    (*world)->Step(0.4);
    engine::Texture2D circles = Shot("loading_circles");
    // Red sweets orbit around the bar's middle; the bar is gone.
    int sweets = 0;
    for (int y = int(kH * 0.3f) - 50; y < int(kH * 0.3f) + 50; ++y)
        for (int x = kW / 2 - 50; x < kW / 2 + 50; ++x) sweets += Reddish(circles.GetPixel(x, y));
    EXPECT_GT(sweets, 6 * 40);
    EXPECT_FALSE(Reddish(At(circles, 0.25f, 0.3f)));

    // Off again: the logo scene as it was.
    GUILoadingScreen::Exit();
    engine::Texture2D off = Shot("loading_off");
    EXPECT_FALSE(Reddish(At(off, 0.3f, 0.3f)));
}

}  // namespace
