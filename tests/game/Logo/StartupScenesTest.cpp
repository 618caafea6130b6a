// From launch to the main scene: the splash writes its dots by the game time and hands over to
// the logo scene at once; the logo loads "Main" on top of itself and holds it back for a second
// of game time; Logo::Exit takes the logo's whole picture away.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/Lib/Lib.h"
#include "game/Logo/Larkhollow.h"
#include "game/Logo/Logo.h"
#include "game/Logo/StartupScenes.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

class StartupScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Lib::SetInstance(Lib::LoadManifest(TOSSPAN_ASSET_DIR "/lib.json", {TOSSPAN_BUILD_ASSET_DIR}));
        RegisterStartupScenes(world->scenes);
        // A stand-in for the main scene that notes when it was built.
        world->scenes.Register("Main", [this](engine::Scene&) {
            mainBuiltAt = world->time.time;
            mainBuiltFrame = world->time.frameCount;
            engine::GameObject::Create("MainThing");
        });
    }
    bool Loaded(const char* name) { return world->scenes.GetSceneByName(name) != nullptr; }

    testing_support::TestWorld world;
    double mainBuiltAt = -1;
    int mainBuiltFrame = -1;
};

TEST(LarkhollowLabel, DotsFollowTheFractionOfTheGameTime) {
    struct Case {
        double seconds;
        const char* label;
    };
    for (Case c : {Case{0, "Loading"}, Case{0.2499, "Loading"}, Case{0.25, "Loading."}, Case{0.4999, "Loading."},
                   Case{0.5, "Loading.."}, Case{0.7499, "Loading.."}, Case{0.75, "Loading..."},
                   Case{0.9999, "Loading..."}, Case{1.0, "Loading"}, Case{3.3, "Loading."}, Case{12.8, "Loading..."}})
        EXPECT_EQ(Larkhollow::LoadingLabel(c.seconds), c.label) << c.seconds;
}

TEST_F(StartupScenesTest, SplashWritesItsDotsOnceAndGivesWayToTheLogo) {
    // Some game time has passed before the splash starts: its first step reads it.
    world.Frames(20);  // 0.333 s
    world->scenes.LoadScene(StartupScenes::kSplash);
    world.Frames(1);
    ASSERT_TRUE(Loaded("Splash"));
    auto* splash = engine::FindObjectOfType<Larkhollow>();
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(splash->loadingText.get(), nullptr);
    EXPECT_EQ(splash->loadingText->text(), "Loading.");
    engine::Ref<engine::Text> text = splash->loadingText;

    // The next frame replaces the splash by the logo scene.
    world.Frames(1);
    EXPECT_FALSE(Loaded("Splash"));
    EXPECT_TRUE(Loaded("Game"));
    EXPECT_EQ(text.get(), nullptr);
    EXPECT_NE(Logo::instance(), nullptr);
}

TEST_F(StartupScenesTest, MainActivatesAdditivelyNoSoonerThanOneSecondOfGameTime) {
    for (float timeScale : {1.0f, 0.5f}) {
        SCOPED_TRACE(timeScale);
        testing_support::TestWorld fresh;
        Lib::SetInstance(Lib::LoadManifest(TOSSPAN_ASSET_DIR "/lib.json", {TOSSPAN_BUILD_ASSET_DIR}));
        RegisterStartupScenes(fresh->scenes);
        double builtAt = -1;
        fresh->scenes.Register("Main", [&](engine::Scene&) { builtAt = fresh->time.time; });
        fresh->time.timeScale = timeScale;
        fresh->scenes.LoadScene(StartupScenes::kLogo);
        fresh.Frames(1);
        Logo* logo = Logo::instance();
        ASSERT_NE(logo, nullptr);
        const double logoAt = fresh->time.time;

        // Requested at the end of the second frame, then held.
        fresh.Frames(1);
        ASSERT_NE(logo->async, nullptr);
        EXPECT_FALSE(logo->async->allowSceneActivation);
        while (builtAt < 0 && fresh->time.time < logoAt + 3) {
            fresh.Frames(1);
            if (builtAt < 0) {
                EXPECT_FALSE(logo->async->isDone);
                if (fresh->time.frameCount > 3) {
                    EXPECT_FLOAT_EQ(logo->async->progress, 0.9f);
                }
            }
        }
        ASSERT_GE(builtAt, 0) << "Main never activated";
        // A second of game time after the wait began (the frame after the logo appeared), and
        // activated in the very next frame.
        EXPECT_GE(builtAt - logoAt, 1.0);
        EXPECT_LE(builtAt - logoAt, 1.0 + 3.0 * fresh->time.deltaTime);
        EXPECT_TRUE(logo->async->isDone);
        // On top of the logo scene, which stays.
        EXPECT_NE(fresh->scenes.GetSceneByName("Game"), nullptr);
        EXPECT_NE(fresh->scenes.GetSceneByName("Main"), nullptr);
        EXPECT_NE(Logo::instance(), nullptr);
    }
}

TEST_F(StartupScenesTest, TheWholeChainRunsFromTheSplashToMain) {
    testing_support::LogCapture log;
    world->scenes.LoadScene(StartupScenes::kSplash);
    world.Seconds(1.2);
    EXPECT_GT(mainBuiltFrame, 0);
    EXPECT_TRUE(Loaded("Game"));
    EXPECT_TRUE(Loaded("Main"));
    EXPECT_FALSE(Loaded("Splash"));
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Dump();
}

TEST_F(StartupScenesTest, LogoExitDestroysItsObjectAndChildren) {
    world->scenes.LoadScene(StartupScenes::kLogo);
    world.Frames(1);
    Logo* logo = Logo::instance();
    ASSERT_NE(logo, nullptr);
    engine::Ref<engine::GameObject> root(&logo->gameObject());
    ASSERT_FALSE(root->transform().children().empty());
    std::vector<engine::Ref<engine::GameObject>> children;
    for (engine::Transform* child : root->transform().children()) children.emplace_back(&child->gameObject());
    EXPECT_GT(engine::UISystem::Current().BuildDrawList().items.size(), 0u);

    logo->Exit();
    world.Frames(1);
    EXPECT_EQ(root.get(), nullptr);
    for (auto& child : children) EXPECT_EQ(child.get(), nullptr);
    EXPECT_EQ(Logo::instance(), nullptr);
    EXPECT_EQ(engine::UISystem::Current().BuildDrawList().items.size(), 0u);
    // Its routines went with it: the main scene is never asked for.
    world.Seconds(1.5);
    EXPECT_FALSE(Loaded("Main"));
}

TEST_F(StartupScenesTest, TheLogoSitsWhereTheLoadingScreenDrawsIt) {
    struct Case {
        float w, h;
    };
    for (Case c : {Case{1080, 1920}, Case{1920, 1080}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        engine::Input::Current().SetScreen({c.w, c.h}, 96);
        world->scenes.LoadScene(StartupScenes::kLogo);
        world.Frames(1);
        engine::GameObject* picture = nullptr;
        for (engine::Transform* child : Logo::instance()->transform().children())
            if (child->gameObject().name == "Picture") picture = &child->gameObject();
        ASSERT_NE(picture, nullptr);
        engine::UISystem::Current().Layout();
        engine::Rect r = engine::RectOf(*picture).WorldRect();
        // 240 of the shorter side's 480 units, in the middle of the screen.
        EXPECT_NEAR(r.width, 240 * 2.25f, 0.05f);
        EXPECT_NEAR(r.center().x, c.w / 2, 0.05f);
        EXPECT_NEAR(r.center().y, c.h / 2, 0.05f);
        // The background covers the whole screen.
        engine::GameObject* cover = nullptr;
        for (engine::Transform* child : Logo::instance()->transform().children())
            if (child->gameObject().name == "Cover") cover = &child->gameObject();
        ASSERT_NE(cover, nullptr);
        engine::Rect b = engine::RectOf(cover->transform().children().front()->gameObject()).WorldRect();
        EXPECT_LE(b.x, 0.01f);
        EXPECT_LE(b.y, 0.01f);
        EXPECT_GE(b.x + b.width, c.w - 0.01f);
        EXPECT_GE(b.y + b.height, c.h - 0.01f);
    }
}

}  // namespace
