// The game camera's low-resolution rendering: render-target sizes, Show, the frame's round trip
// through the filters and the pool (headless: the null backend draws nothing, the hooks run).
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTexturePool.h"
#include "game/GeneralAsset/Display/CameraFilter.h"
#include "game/Scripts/Cam.h"
#include "game/Scripts/PlayerCamera.h"
#include "game/Scripts/Zoom.h"
#include "game/Services/SceneServices.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "support/SharedGlContext.h"
#include "support/TestWorld.h"

namespace {
// One row of the size table: the size setting, the downsample switch and the screen go in, and the
// expected width and height come out. The name becomes the end of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct SizeCase {
    const char* name;
    int size;
    bool downsample;
    int screenW, screenH;
    int expectW, expectH;
};

class RenderTargetSize : public ::testing::TestWithParam<SizeCase> {};

// Records the order filters ran in and swaps the picture for a fresh temporary.
class RecordingFilter : public CameraFilter {
public:
    // Not owned. It has to be set before the first frame is drawn, since ProcessRT writes to it
    // without a check.
    std::vector<int>* log = nullptr;
    int tag = 0;
    // The filter takes over `source` and has to give it back to the pool; the picture it returns
    // passes to the caller in the same way. The new one is taken before the old one is released,
    // so the two are never the same texture.
    std::shared_ptr<engine::RenderTexture> ProcessRT(std::shared_ptr<engine::RenderTexture> source) override {
        log->push_back(tag);
        auto next = engine::RenderTexture::GetTemporary(source->width(), source->height());
        engine::RenderTexture::ReleaseTemporary(source);
        return next;
    }
};
}  // namespace

TEST_P(RenderTargetSize, FollowsSizeDownsampleAndScreenShape) {
    const SizeCase& c = GetParam();
    EXPECT_EQ(PlayerCamera::RenderTargetSize(c.size, c.downsample, c.screenW, c.screenH), glm::ivec2(c.expectW, c.expectH));
}

// The size is the short side, and the long side follows from the screen's shape: 240 on 1080x1920
// gives 240 * 1920 / 1080 = 426.67. A size of zero works as 1920 on that screen, which makes the
// long side 3413. Exact halves go to the even number, so ordinary rounding up would fail with 3
// for 2.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderTargetSize,
    ::testing::Values(SizeCase{"Portrait240", 240, false, 1080, 1920, 240, 427},    // 426.67 -> 427
                      SizeCase{"Landscape240", 240, false, 1920, 1080, 427, 240},
                      SizeCase{"ScreenSizeWhenZero", 0, false, 1080, 1920, 1920, 3413},
                      SizeCase{"DownsampleBelow128Halves", 100, true, 1080, 1920, 50, 89},  // 88.9
                      SizeCase{"DownsampleAbove128Caps", 240, true, 1080, 1920, 128, 228},  // 227.6
                      SizeCase{"SquareScreen", 320, false, 800, 800, 320, 320},
                      // 240 / (540 / 1000) = 444.44; 240 * 1.5 = 360 exactly.
                      SizeCase{"Window", 240, false, 540, 1000, 240, 444},
                      SizeCase{"HalfRoundsToEven", 2, false, 5, 4, 2, 2},  // 2.5 -> 2
                      SizeCase{"HalfRoundsToEvenUp", 2, false, 7, 4, 4, 2}),  // 3.5 -> 4
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerCamera, ShowEnablesEveryMatchAndTheLastBecomesCurrent) {
    testing_support::TestWorld world;
    // The cameras start disabled, so any that is enabled later was switched on by Show.
    auto make = [](const char* id) {
        engine::GameObject* go = engine::GameObject::Create(id);
        go->AddComponent<engine::Camera>()->SetEnabled(false);
        auto* p = go->AddComponent<PlayerCamera>();
        p->id = id;
        return p;
    };
    PlayerCamera* a = make("Main");
    PlayerCamera* b = make("Result");
    // Shares its id with the first one. Made last, it is the match that should become current,
    // while the first is enabled all the same.
    PlayerCamera* c = make("Main");
    world.Frames(1);
    PlayerCamera::Show("Main");
    EXPECT_TRUE(a->gameObject().GetComponent<engine::Camera>()->isEnabled());
    EXPECT_FALSE(b->gameObject().GetComponent<engine::Camera>()->isEnabled());
    EXPECT_EQ(PlayerCamera::current(), c);
    EXPECT_EQ(PlayerCamera::currentCamera(), c->gameObject().GetComponent<engine::Camera>());
    // The list holds every player camera, whether or not Show has picked it.
    EXPECT_EQ(PlayerCamera::all().size(), 3u);
    PlayerCamera::Show("Nothing");
    EXPECT_EQ(PlayerCamera::current(), c) << "no match leaves the current one";
}

TEST(PlayerCamera, EachFrameRendersIntoATemporaryThroughTheFiltersInOrderAndGivesItBack) {
    testing_support::TestWorld world;
    // A 9:16 screen: with a short side of 240 the long one is 240 * 960 / 540 = 426.67, hence the
    // 427 below.
    engine::Graphics::Current().SetScreenSize(540, 960);
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    auto* camera = go->AddComponent<engine::Camera>();
    auto* player = go->AddComponent<PlayerCamera>();
    std::vector<int> order;
    // The tag follows the order in which the filters are added, so the log should read 1, 2.
    for (int tag : {1, 2}) {
        auto* f = engine::GameObject::Create("filter")->AddComponent<RecordingFilter>();
        f->log = &order;
        f->tag = tag;
        player->filters.push_back(f);
    }
    std::shared_ptr<engine::RenderTexture> seen;
    // The target is set only while the camera draws and is cleared afterwards, so this hook is the
    // place to catch it. The shared pointer keeps the texture readable after it went back to the
    // pool.
    camera->onPreRender = [&](engine::Camera& c) { seen = c.targetTexture; };
    world.Frames(1);
    ASSERT_TRUE(seen);
    EXPECT_EQ(glm::ivec2(seen->width(), seen->height()), glm::ivec2(240, 427));
    EXPECT_EQ(seen->depth(), 24);
    EXPECT_EQ(glm::ivec2(player->width, player->height), glm::ivec2(240, 427));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(camera->targetTexture, nullptr) << "the target is cleared after the copy";
    // The target and one new picture from each filter were taken, and each has to be returned for
    // the count to reach zero.
    EXPECT_EQ(engine::Graphics::Current().temporaries().activeCount(), 0) << "every temporary went back";

    // A new screen shape and size setting take effect on the next frame.
    engine::Graphics::Current().SetScreenSize(1920, 1080);
    // On the 16:9 screen the height is now the short side: 480 * 1920 / 1080 = 853.33, so 853
    // across.
    PlayerCamera::SetSize(480);
    world.Frames(1);
    EXPECT_EQ(glm::ivec2(player->width, player->height), glm::ivec2(853, 480));
}

TEST(PlayerCamera, AStillSceneShowsTheKeptPictureUntilTheCameraWasOffOrTheAntiAliasingChanged) {
    std::string error;
    // The backend needs a live GL context, so this comes before Install. Here the pictures are
    // really drawn, unlike in the tests above.
    ASSERT_TRUE(testing_support::SharedGlContext(engine::GlProfile::Any, 64, 64, error)) << error;
    {
        testing_support::TestWorld world;
        ASSERT_TRUE(engine::GlRenderBackend::Install(*world, 64, 64, &error)) << error;
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        auto* camera = go->AddComponent<engine::Camera>();
        // Lets the camera show its last picture again while nothing changes. That picture stays
        // out of the pool, which is why one temporary is still active after the frames below.
        camera->reuseStillPicture = true;
        auto* player = go->AddComponent<PlayerCamera>();
        std::vector<int> runs;
        auto* filter = engine::GameObject::Create("filter")->AddComponent<RecordingFilter>();
        // The filter runs once for each picture drawn, so the length of this list counts the
        // drawings.
        filter->log = &runs;
        filter->tag = 1;
        player->filters.push_back(filter);
        world.Frames(3);
        EXPECT_EQ(runs.size(), 1u) << "drawn (and filtered) once, then shown again";
        EXPECT_EQ(engine::Graphics::Current().temporaries().activeCount(), 1) << "the kept picture";

        go->SetActive(false);
        EXPECT_EQ(engine::Graphics::Current().temporaries().activeCount(), 0) << "let go when switched off";
        go->SetActive(true);
        world.Frames(2);
        EXPECT_EQ(runs.size(), 2u) << "nothing kept: drawn again";

        // Goes to the other setting whatever the present one is, so the level is sure to change.
        PlayerCamera::SetAntialias(PlayerCamera::antialias() ? 0 : 1);
        world.Frames(2);
        EXPECT_EQ(runs.size(), 3u) << "the filters read the level: a new picture";
    }
}

TEST(Zoom, KeepsAboutEightDegreesAcrossInPortraitAndEightUpInLandscape) {
    testing_support::TestWorld world;
    auto* camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    auto* zoom = engine::GameObject::Create("zoom")->AddComponent<Zoom>();
    zoom->cam = camera;
    engine::Graphics::Current().SetScreenSize(1080, 1920);
    world.Frames(1);
    // 8 * 1920 / 1080 = 14.2222: in portrait the angle grows with height over width.
    EXPECT_NEAR(camera->fieldOfView, 14.2222f, 1e-3f);
    engine::Graphics::Current().SetScreenSize(1920, 1080);
    world.Frames(1);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 8.0f);
    camera->SetEnabled(false);
    // Neither 8 nor 14.22, so if the frame after the change to portrait touched the angle it would
    // show.
    camera->fieldOfView = 30;
    engine::Graphics::Current().SetScreenSize(1080, 1920);
    world.Frames(1);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f) << "a disabled camera is left alone";
}

TEST(Cam, AdModeTiltsTheViewThreeDegreesFurtherDown) {
    testing_support::TestWorld world;
    Cam* cam = engine::GameObject::Create("Cam")->AddComponent<Cam>();
    // Cam::instance reads the scene's services, and with no builder here the field is filled by
    // hand.
    SceneServices::Current().cam = cam;
    cam->SetAdMode(true);
    // Compared by the angle between the two rotations, since a quaternion and its negative are the
    // same rotation. 56 is the usual 53 degrees plus three.
    EXPECT_NEAR(engine::Quat::Angle(cam->transform().localRotation(), engine::Quat::AngleAxis(56, {1, 0, 0})), 0, 1e-3);
    cam->SetAdMode(false);
    EXPECT_NEAR(engine::Quat::Angle(cam->transform().localRotation(), engine::Quat::AngleAxis(53, {1, 0, 0})), 0, 1e-3);
    EXPECT_EQ(Cam::instance(), cam);
}
