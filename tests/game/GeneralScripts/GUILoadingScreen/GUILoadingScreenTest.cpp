// The loading screen: its reference canvas for portrait and landscape screens, where it puts
// the logo, the maker's strip, the bar and the busy circles (checked on the screen pixels its
// canvas draws), the clamped progress value, and its one object kept across scene loads.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/GeneralScripts/GUILoadingScreen/GUILoadingScreen.h"
#include "game/Lib/Lib.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

using Mode = GUILoadingScreen::Mode;

class GUILoadingScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Lib::SetInstance(Lib::LoadManifest(TOSSPAN_ASSET_DIR "/lib.json", {TOSSPAN_BUILD_ASSET_DIR}));
        built = GUILoadingScreen::Build();
    }
    void Screen(float w, float h) { engine::Input::Current().SetScreen({w, h}, 96); }

    // A child of the screen's object, by name.
    engine::GameObject* Part(const char* name) {
        for (engine::Transform* child : GUILoadingScreen::instance()->transform().children())
            if (child->gameObject().name == name) return &child->gameObject();
        ADD_FAILURE() << "no part " << name;
        return nullptr;
    }
    // Where a part lands on the screen, in pixels from the bottom-left corner.
    engine::Rect OnScreen(const char* name) {
        engine::UISystem::Current().Layout();
        return engine::RectOf(*Part(name)).WorldRect();
    }
    bool Drawn(const char* name) {
        auto* graphic = Part(name)->GetComponent<engine::Graphic>();
        return graphic && graphic->isActiveAndEnabled();
    }

    testing_support::TestWorld world;
    GUILoadingScreen* built = nullptr;
};

void ExpectRect(const engine::Rect& got, const engine::Rect& want, float tolerance = 0.02f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.width, want.width, tolerance);
    EXPECT_NEAR(got.height, want.height, tolerance);
}

TEST_F(GUILoadingScreenTest, ReferenceCanvasHas480UnitsOnTheShorterSide) {
    struct Case {
        float w, h, orgWidth, orgHeight, scale;
    };
    const Case cases[] = {
        {1080, 1920, 480, 853.333f, 2.25f},  // portrait phone
        {1920, 1080, 853.333f, 480, 2.25f},  // landscape
        {540, 960, 480, 853.333f, 1.125f},   // the window's default
        {600, 600, 480, 480, 1.25f},         // square: laid out as portrait
        {2400, 1000, 1152, 480, 2.0833f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Screen(c.w, c.h);
        GUILoadingScreen::Enter(Mode::Bar);
        const auto& s = GUILoadingScreen::state();
        EXPECT_NEAR(s.orgWidth, c.orgWidth, 0.01f);
        EXPECT_NEAR(s.orgHeight, c.orgHeight, 0.01f);
        EXPECT_NEAR(s.scale.x, c.scale, 1e-4f);
        EXPECT_NEAR(s.scale.y, c.scale, 1e-4f);
        EXPECT_EQ(s.scale.z, 1);
        EXPECT_NEAR(s.scaledMat[0][0], c.scale, 1e-4f);
        EXPECT_NEAR(s.scaledMat[1][1], c.scale, 1e-4f);
        EXPECT_EQ(s.scaledMat[2][2], 1);

        // The logo: 240 units wide at its picture's proportion, in the middle.
        auto px = s.logoTex->PixelRect();
        const float logoH = 240 * px.height / px.width;
        ExpectRect(s.logoRect, {(c.orgWidth - 240) / 2, (c.orgHeight - logoH) / 2, 240, logoH});
        // The maker's mark: half the reference width, touching the bottom.
        auto mark = s.larkhollowTex->PixelRect();
        const float markW = c.orgWidth / 2, markH = markW * mark.height / mark.width;
        ExpectRect(s.larkhollowRect, {c.orgWidth / 4, c.orgHeight - markH, markW, markH});
    }
}

TEST_F(GUILoadingScreenTest, PartsLandWhereTheReferenceCanvasPutsThem) {
    Screen(1080, 1920);
    GUILoadingScreen::SetValue(0.5f);
    GUILoadingScreen::Enter(Mode::Bar);
    world.Frames(1);
    const auto& s = GUILoadingScreen::state();
    const float k = 2.25f, H = 853.333f;
    // Reference rectangles are measured from the top; the screen's pixels from the bottom.
    auto toScreen = [&](const engine::Rect& r) {
        return engine::Rect{r.x * k, (H - r.y - r.height) * k, r.width * k, r.height * k};
    };
    ExpectRect(OnScreen("Logo"), toScreen(s.logoRect), 0.05f);
    EXPECT_NEAR(OnScreen("Logo").center().x, 540, 0.05f);
    EXPECT_NEAR(OnScreen("Logo").center().y, 960, 0.05f);
    ExpectRect(OnScreen("Larkhollow"), toScreen(s.larkhollowRect), 0.05f);
    EXPECT_NEAR(OnScreen("Larkhollow").y, 0, 0.05f);
    // The strip: full width, from the bottom to 5 units above the mark.
    ExpectRect(OnScreen("Strip"), {0, 0, 1080, (s.larkhollowRect.height + 5) * k}, 0.05f);
    EXPECT_EQ(Part("Strip")->GetComponent<engine::Image>()->color, glm::vec4(0, 0, 0, 0.3f));
    // The bar at 0.2 .. 0.8 of the width, 4 units tall, centred 0.7 of the height down.
    ExpectRect(OnScreen("BackBar"), {216, (0.3f * H - 2) * k, 648, 9}, 0.05f);
    ExpectRect(OnScreen("FrontBar"), {216, (0.3f * H - 2) * k, 324, 9}, 0.05f);
    EXPECT_TRUE(Drawn("BackBar"));
    EXPECT_FALSE(Drawn("Circle1"));
    // The background covers the screen; the square picture loses its sides.
    ExpectRect(OnScreen("Background"), {0, 0, 1080, 1920}, 0.05f);
    auto* background = Part("Background")->GetComponent<engine::RawImage>();
    EXPECT_NEAR(background->uvRect.x, 0.21875f, 1e-5f);
    EXPECT_NEAR(background->uvRect.width, 0.5625f, 1e-5f);
    EXPECT_EQ(background->uvRect.height, 1);

    // The front bar follows the value as it changes.
    GUILoadingScreen::SetValue(0.25f);
    world.Frames(1);
    EXPECT_NEAR(OnScreen("FrontBar").width, 162, 0.05f);
}

TEST_F(GUILoadingScreenTest, CirclesOrbitByTheGameTime) {
    Screen(1920, 1080);
    GUILoadingScreen::Enter(Mode::Circles);
    world.Frames(30);
    const auto& s = GUILoadingScreen::state();
    const double t = world->time.time;
    EXPECT_FALSE(Drawn("BackBar"));
    EXPECT_FALSE(Drawn("FrontBar"));
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        std::string name = "Circle" + std::to_string(i);
        ASSERT_TRUE(Drawn(name.c_str()));
        const float x = 0.5f * s.orgWidth - float(std::sin(t * i)) * 30;
        const float y = 0.7f * s.orgHeight + float(std::cos(t * i)) * 30;  // from the top
        engine::Rect r = OnScreen(name.c_str());
        EXPECT_NEAR(r.center().x, x * 2.25f, 0.05f);
        EXPECT_NEAR(r.center().y, (480 - y) * 2.25f, 0.05f);
        EXPECT_NEAR(r.width, 8 * 2.25f, 1e-3f);
    }
    // Switching to the bar hides them.
    GUILoadingScreen::Enter(Mode::Bar);
    world.Frames(1);
    EXPECT_FALSE(Drawn("Circle1"));
    EXPECT_TRUE(Drawn("FrontBar"));
}

TEST_F(GUILoadingScreenTest, SetValueClampsAndTheValueOutlivesExit) {
    struct Case {
        float in, stored;
    };
    for (Case c : {Case{-0.5f, 0}, Case{0, 0}, Case{0.3f, 0.3f}, Case{10.0f / 11, 10.0f / 11}, Case{1, 1},
                   Case{12.0f / 11, 1}, Case{7, 1}}) {
        GUILoadingScreen::SetValue(c.in);
        EXPECT_FLOAT_EQ(GUILoadingScreen::state().value, c.stored) << c.in;
    }
    GUILoadingScreen::SetValue(0.4f);
    GUILoadingScreen::Enter(Mode::Bar);
    GUILoadingScreen::Exit();
    GUILoadingScreen::Enter(Mode::Bar);
    EXPECT_FLOAT_EQ(GUILoadingScreen::state().value, 0.4f);
}

TEST_F(GUILoadingScreenTest, OneObjectKeptAcrossLoadsAndExitOnlyStopsTheDrawing) {
    world->scenes.Register("Empty", [](engine::Scene&) { engine::GameObject::Create("Thing"); });
    auto drawsOfScreen = [&] {
        return engine::UISystem::Current().BuildDrawList().items.size();
    };
    // Built, the screen draws nothing; Exit before any Enter is harmless.
    GUILoadingScreen::Exit();
    world.Frames(1);
    EXPECT_EQ(drawsOfScreen(), 0u);
    EXPECT_EQ(GUILoadingScreen::Build(), built) << "a World keeps its one screen";

    GUILoadingScreen::Enter(Mode::Circles);
    GUILoadingScreen* screen = GUILoadingScreen::instance();
    ASSERT_EQ(screen, built);
    EXPECT_EQ(screen->gameObject().name, "GUILoadingScreen");
    EXPECT_TRUE(GUILoadingScreen::isShown());
    world.Frames(1);
    EXPECT_EQ(drawsOfScreen(), 10u);  // background, logo, strip, mark and six circles

    world->scenes.LoadScene("Empty");
    world.Frames(2);
    ASSERT_EQ(GUILoadingScreen::instance(), screen);
    EXPECT_EQ(screen->gameObject().scene(), &world->scenes.KeptScene());

    GUILoadingScreen::Exit();
    world.Frames(1);
    EXPECT_FALSE(GUILoadingScreen::isShown());
    EXPECT_EQ(drawsOfScreen(), 0u);
    EXPECT_EQ(GUILoadingScreen::instance(), screen);

    // Entering again reuses the object.
    GUILoadingScreen::Enter(Mode::Bar);
    world.Frames(1);
    EXPECT_EQ(GUILoadingScreen::instance(), screen);
    EXPECT_EQ(engine::FindObjectsOfType<GUILoadingScreen>(true).size(), 1u);
    EXPECT_EQ(drawsOfScreen(), 6u);  // background, logo, strip, mark and the two bars
}

TEST_F(GUILoadingScreenTest, MissingTexturesAreLeftOutAndLoadedOnALaterEnter) {
    testing_support::LogCapture log;
    Lib::SetInstance(std::make_shared<Lib>());
    Screen(540, 960);
    GUILoadingScreen::Enter(Mode::Bar);
    world.Frames(1);
    EXPECT_GT(log.ErrorCount(), 0u);
    EXPECT_EQ(GUILoadingScreen::state().logoTex, nullptr);
    EXPECT_EQ(GUILoadingScreen::state().logoRect.height, 0);
    // Only the strip, a plain colour, is drawn.
    EXPECT_EQ(engine::UISystem::Current().BuildDrawList().items.size(), 1u);

    Lib::SetInstance(Lib::LoadManifest(TOSSPAN_ASSET_DIR "/lib.json", {TOSSPAN_BUILD_ASSET_DIR}));
    GUILoadingScreen::Enter(Mode::Bar);
    world.Frames(1);
    EXPECT_NE(GUILoadingScreen::state().logoTex, nullptr);
    EXPECT_GT(GUILoadingScreen::state().logoRect.height, 0);
    EXPECT_EQ(engine::UISystem::Current().BuildDrawList().items.size(), 6u);
}

// A scene whose builder made no screen draws none when asked, and says so once.
TEST(GUILoadingScreenMissing, EnterWithoutTheScenesScreenIsToldOnceAndMakesNothing) {
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    GUILoadingScreen::Enter(GUILoadingScreen::Mode::Bar);
    GUILoadingScreen::Enter(GUILoadingScreen::Mode::Bar);
    world.Frames(1);
    EXPECT_EQ(GUILoadingScreen::instance(), nullptr);
    EXPECT_TRUE(engine::FindObjectsOfType<GUILoadingScreen>(true).empty());
    EXPECT_EQ(log.ErrorCount(), 1u) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GUILoadingScreen not found."));
}

}  // namespace
