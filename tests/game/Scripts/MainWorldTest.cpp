// The world part of the main scene, headless: what its templates make and wire up, the options,
// and the tap that ends a Wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerTable.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/core/Routine.h"
#include "game/Effect/Effect.h"
#include "game/Effect/SizzleSound.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/FlyingPan/Oil.h"
#include "game/FlyingPan/Sensitivity.h"
#include "game/Food/Food.h"
#include "game/Food/FoodLibrary.h"
#include "game/Food/PlayReferee.h"
#include "game/Food/Sizzle.h"
#include "game/Game/Game.h"
#include "game/GeneralAsset/Display/FXAA.h"
#include "game/GeneralAsset/Display/ForceRenderRate.h"
#include "game/GeneralAsset/Jobs/Wait.h"
#include "game/Scripts/Cam.h"
#include "game/Scripts/Dish.h"
#include "game/Scripts/FoodController.h"
#include "game/Scripts/GameShaders.h"
#include "game/Scripts/Scene/MainWorld.h"
#include "game/Scripts/PlayAreaFit.h"
#include "game/Scripts/PlayerCamera.h"
#include "game/Scripts/ShadowCamera.h"
#include "game/Scripts/Zoom.h"
#include "game/Seasonings/Seasonings.h"
#include "game/Stove/Stove.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {
// A test world with the scene built in it. The constructor fills in the asset folder, runs Build
// between BeginConstruction and EndConstruction, then steps one frame, so a test starts from a
// scene that has already been through its first frame. The handles refer to objects of this world
// and are of use only while the Built lives.
struct Built {
    testing_support::TestWorld world;
    MainWorld::Handles scene;
    // The options come by value: setting the asset folder changes this copy only, and replaces
    // whatever folder the caller had put there.
    explicit Built(MainWorld::Options options = {}) {
        options.assetFolder = TOSSPAN_ASSET_DIR;
        world->objects.BeginConstruction();
        scene = MainWorld::Build(options);
        world->objects.EndConstruction();
        world.Frames(1);
    }
};

// Waits for `wait` in a routine and notes the frame it was over on.
class WaitWatcher : public engine::Component {
public:
    // Stays -1 while the wait is still going on; a real frame number is never negative, so the two
    // cannot be confused.
    int doneFrame = -1;
    void Watch(float seconds) { StartRoutine("Watch", Run(seconds)); }

private:
    // Both `seconds` and the Wait live in the coroutine's own frame, so the reference the lambda
    // holds stays valid while the routine is suspended between frames.
    engine::Routine Run(float seconds) {
        Wait wait(seconds);
        co_await engine::Until([&wait] { return wait.IsDone(); });
        doneFrame = int(world().time.frameCount);
    }
};
}  // namespace

TEST(MainWorld, WiresTheCamerasShadowsAndFoodLooks) {
    // Made before the scene, so that warnings and errors told during the build count in the checks
    // at the end as well.
    testing_support::LogCapture log;
    Built b;
    const int shadowLayer = engine::LayerTable::Current().IndexOf(MainWorld::kShadowLayer);
    // An unknown layer gives a negative index. Stopping here keeps the shifts by `shadowLayer`
    // below from using one, which would be undefined.
    ASSERT_GE(shadowLayer, 0);
    engine::Camera* camera = b.scene.camera;
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(engine::Camera::main(), camera);
    EXPECT_EQ(camera->cullingMask & (1 << shadowLayer), 0) << "the game camera does not see the blobs";
    EXPECT_EQ(PlayerCamera::currentCamera(), camera);
    ASSERT_NE(b.scene.player, nullptr);
    // The count is asserted first because the next line reads filters[0].
    ASSERT_EQ(b.scene.player->filters.size(), 1u);
    EXPECT_EQ(b.scene.player->filters[0].get(), static_cast<CameraFilter*>(b.scene.fxaa));
    EXPECT_EQ(b.scene.fit->cam.get(), camera);
    EXPECT_FALSE(b.scene.fit->points.empty());

    ASSERT_NE(b.scene.shadow, nullptr);
    auto* shadowCamera = b.scene.shadow->gameObject().GetComponent<engine::Camera>();
    EXPECT_TRUE(b.scene.shadow->transform().IsChildOf(b.scene.pan->transform())) << "it rides with the pan";
    EXPECT_EQ(shadowCamera->cullingMask, 1 << shadowLayer);
    // The camera with the lower depth draws first. The receivers sample this camera's target
    // texture, so it has to be filled before the main camera draws them.
    EXPECT_LT(shadowCamera->depth, camera->depth) << "shadows are drawn first";
    // The pan's inside, every dish look and the table cloth receive the shadows.
    std::set<std::string> receivers;
    // Each receiver must read the very texture the shadow camera draws into, not just one that
    // looks the same. The names are gathered on the way for the look-ups below.
    for (const auto& m : b.scene.shadow->materials) {
        EXPECT_EQ(m->shader().name(), GameShaders::ShadowReceiver);
        EXPECT_EQ(m->GetTexture("_ShadowTex"), shadowCamera->targetTexture);
        receivers.insert(m->name);
    }
    EXPECT_TRUE(receivers.count("pan inside"));
    EXPECT_TRUE(receivers.count("table cloth"));
    // The look is the part of the model's name after its first space: a model named "Model blue"
    // needs a material named "dish blue". Without a space, find gives npos, npos + 1 wraps to 0,
    // and the whole name is used.
    for (const auto& model : b.scene.dish->dishModels)
        EXPECT_TRUE(receivers.count("dish " + model->name.substr(model->name.find(' ') + 1))) << model->name;

    // With an empty library the loop below would check nothing and still pass.
    ASSERT_FALSE(b.scene.library->foods.empty());
    for (const auto& ref : b.scene.library->foods) {
        Food* food = ref.get();
        ASSERT_TRUE(food->shadow) << food->id;
        EXPECT_EQ(food->shadow->layer, shadowLayer);
        EXPECT_TRUE(food->shadow->transform().IsChildOf(food->transform())) << "copied with the food";
        // The three textures are told apart by their file-like names, so a food whose raw, cooked
        // and burned pictures were swapped in the material is caught here.
        auto material = food->model->GetComponent<engine::MeshRenderer>()->sharedMaterial();
        EXPECT_EQ(material->shader().name(), "Custom/Food");
        EXPECT_NE(material->GetTexture("_TexRaw")->name.find("_raw"), std::string::npos) << food->id;
        EXPECT_NE(material->GetTexture("_TexCKD")->name.find("_cooked"), std::string::npos) << food->id;
        EXPECT_NE(material->GetTexture("_TexBRN")->name.find("_burned"), std::string::npos) << food->id;
    }
    // The play controller holds the scene's stove and dish.
    EXPECT_EQ(b.scene.game->stove.get(), b.scene.stove);
    EXPECT_EQ(b.scene.game->dish.get(), b.scene.dish);

    // A temporary that is taken each frame and not given back would pile up over these frames; a
    // count of one shows that the number stays level.
    b.world.Frames(30);
    EXPECT_EQ(engine::Graphics::Current().temporaries().activeCount(), 1) << "only the main camera's kept picture";
    // Read last, so the count covers the build, its first frame and the thirty frames above.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << log.Dump();
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Dump();
}

// Everything reached through the scene's services is there once the world is built, wired to
// what it works with; and a World without the cooking scene makes none of it on demand.
TEST(MainWorld, FillsTheSceneServicesAndWiresTheCollaborators) {
    testing_support::LogCapture log;
    Built b;
    const MainWorld::Handles& h = b.scene;
    EXPECT_EQ(FryingPan::instance(), h.pan);
    EXPECT_EQ(Oil::s(), h.oil);
    EXPECT_EQ(Dish::instance(), h.dish);
    EXPECT_EQ(FoodController::instance(), h.spawner);
    EXPECT_EQ(FoodLibrary::s(), h.library);
    EXPECT_EQ(Game::instance(), h.game);
    // The same object answers for both services: the play controller is also the referee, and the
    // comparison converts its pointer to the base type.
    EXPECT_EQ(PlayReferee::instance(), h.game);
    EXPECT_EQ(Cam::instance(), h.cam);
    // The handles used here have no entry for these four, so the object found by searching the
    // world by type is what the service is compared with.
    EXPECT_EQ(Seasonings::s(), engine::FindObjectOfType<Seasonings>(true));
    EXPECT_EQ(Effect::instance(), engine::FindObjectOfType<Effect>(true));
    EXPECT_EQ(SizzleSound::instance(), engine::FindObjectOfType<SizzleSound>(true));
    EXPECT_EQ(Sensitivity::s(), engine::FindObjectOfType<Sensitivity>(true));
    EXPECT_EQ(h.game->stove.get(), h.stove);
    EXPECT_EQ(h.game->dish.get(), h.dish);
    EXPECT_EQ(h.game->spawner.get(), h.spawner);
    EXPECT_EQ(h.stove->pan.get(), h.pan);
    EXPECT_EQ(h.oil->pan.get(), h.pan);
    // The frying sound hears the play controller's fire.
    SizzleSound* sound = SizzleSound::instance();
    // The sound asks through a callable that the builder has to set; it is checked before it is
    // called below.
    ASSERT_TRUE(sound->fireOn);
    // Turned on and then off, to show that the callable reads the controller's flag at each call
    // and did not keep the value from the build.
    h.game->fireOn = true;
    EXPECT_TRUE(sound->fireOn());
    h.game->fireOn = false;
    EXPECT_FALSE(sound->fireOn());
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Dump();
}

TEST(MainWorld, AWorldWithoutItMakesNothingAndTellsTheMissingOnesOnce) {
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    // The second round repeats every question. The list of errors expected at the end holds each
    // name once, so a service that told its absence again would make it longer.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(FryingPan::instance(), nullptr);
        EXPECT_EQ(Dish::instance(), nullptr);
        EXPECT_EQ(FoodController::instance(), nullptr);
        EXPECT_EQ(Game::instance(), nullptr);
        EXPECT_EQ(PlayReferee::instance(), nullptr);
        EXPECT_EQ(Cam::instance(), nullptr);
        EXPECT_EQ(Effect::instance(), nullptr);
        EXPECT_EQ(SizzleSound::instance(), nullptr);
        EXPECT_EQ(Seasonings::instance(), nullptr);
        // Absence is normal for these: nothing is told.
        EXPECT_EQ(Oil::s(), nullptr);
        // With no oil in the world the level reads as zero, so callers of Level need no check of
        // their own.
        EXPECT_EQ(Oil::Level(), 0.0f);
        EXPECT_EQ(Seasonings::s(), nullptr);
        EXPECT_EQ(FoodLibrary::s(), nullptr);
        EXPECT_EQ(Sensitivity::s(), nullptr);
    }
    // Asking for a service must not create it: after two rounds the world still holds no component
    // at all.
    EXPECT_TRUE(engine::FindObjectsOfType<engine::Component>(true).empty()) << "nothing made itself";
    // Only errors are kept, in the order they were told. Comparing the whole list checks the
    // wording, the order and the count at once.
    std::vector<std::string> errors;
    for (const auto& line : log.lines())
        if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
    // The play controller and the referee are one: "Game" is told once.
    EXPECT_EQ(errors, (std::vector<std::string>{"FryingPan not found.", "Dish not found.", "FoodController not found.",
                                                "Game not found.", "Cam not found.", "Effect not found.",
                                                "SizzleSound not found.", "Seasonings not found."}));
}

TEST(MainWorld, EveryFamilyIsANamedTemplate) {
    Built b;
    // These names are what InstantiateTemplate looks templates up by, so renaming one in the
    // builder means changing its users and this list too.
    for (const char* name : {"Services", "ShaderManager", "Orientation", "ForceRenderRate", "Cam", "ZoomCamera", "Table",
                             "Background", "FryingPan", "ShadowCamera", "Stove", "Dish", "Ground", "FoodLibrary",
                             "FoodController", "Seasonings", "Effect", "SizzleSound", "Game", "Sizzle", "steam"})
        EXPECT_TRUE(b.world->objects.HasTemplate(name)) << name;
    // The sizzle keeps the simulation's six sprites; a fresh stove has its eight flames.
    engine::GameObject* sizzle = engine::InstantiateTemplate("Sizzle");
    // Counted on a fresh copy, not on the scene's own object, so this is what every new copy
    // starts with.
    EXPECT_EQ(sizzle->GetComponent<Sizzle>()->children.size(), 6u);
    engine::GameObject* stove = engine::InstantiateTemplate("Stove");
    EXPECT_EQ(stove->GetComponent<Stove>()->fireParent->transform().childCount(), 8);
}

TEST(MainWorld, TheZoomCameraLooksAtTheBroughtDishAndWaitsDisabled) {
    Built b;
    engine::Camera* zoomCamera = b.scene.zoomCamera;
    ASSERT_NE(zoomCamera, nullptr);
    EXPECT_FALSE(zoomCamera->isEnabled());
    EXPECT_NE(engine::Camera::main(), zoomCamera);
    auto* player = zoomCamera->gameObject().GetComponent<PlayerCamera>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->id, "Zoom") << "PlayerCamera::Show(\"Main\") leaves it alone";
    // Viewport coordinates run from 0 to 1 across the view, so (0.5, 0.5) is its centre; the
    // dish's final place may be off by one per cent of the view.
    const glm::vec3 centre = zoomCamera->WorldToViewportPoint(b.scene.dish->dishPos);
    EXPECT_NEAR(centre.x, 0.5f, 0.01f);
    EXPECT_NEAR(centre.y, 0.5f, 0.01f);
    // Enabled, its view narrows with the screen's shape like the main camera's.
    zoomCamera->SetEnabled(true);
    b.world.Frames(1);
    const auto& g = engine::Graphics::Current();
    // The expected angle comes from Zoom's own function, so this checks that it is applied for the
    // current screen; the degrees themselves are checked in the Zoom test.
    EXPECT_FLOAT_EQ(zoomCamera->fieldOfView, Zoom::FieldOfViewFor(g.screenWidth(), g.screenHeight()));
}

TEST(MainWorld, TheDishHasAtLeastThreeModelsOfTheirOwnShapeAndParts) {
    Built b;
    Dish* dish = b.scene.dish;
    ASSERT_GE(dish->dishModels.size(), 3u);
    ASSERT_GE(dish->dishParts.size(), 3u);
    // A set of mesh pointers: two models sharing one mesh would leave a single entry, and the size
    // would fall short of the number of models.
    std::set<const engine::Mesh*> meshes;
    for (size_t i = 0; i < dish->dishModels.size(); ++i) {
        engine::GameObject* model = dish->dishModels[i].get();
        // Exactly the first look is shown at the start; the others exist but are inactive.
        EXPECT_EQ(model->activeSelf(), i == 0) << model->name;
        meshes.insert(model->GetComponent<engine::MeshFilter>()->sharedMesh().get());
    }
    EXPECT_EQ(meshes.size(), dish->dishModels.size()) << "each model is its own shape";
    EXPECT_EQ(dish->model.get(), dish->dishModels[0].get());
    for (size_t i = 0; i < dish->dishParts.size(); ++i) EXPECT_EQ(dish->dishParts[i]->activeSelf(), i == 0);
}

TEST(MainWorld, OptionsLeaveOutTheZoomTheShadowsAndThePacer) {
    struct Case {
        const char* name;
        bool zoom, shadows, pacing;
    };
    // Each case builds a world of its own, so nothing made with all the options on can be found in
    // the run with all of them off.
    for (const Case& c : {Case{"all", true, true, true}, Case{"none", false, false, false}}) {
        MainWorld::Options options;
        options.zoom = c.zoom;
        options.shadows = c.shadows;
        options.pacing = c.pacing;
        Built b(options);
        EXPECT_EQ(b.scene.fit != nullptr, c.zoom) << c.name;
        EXPECT_EQ(b.scene.camera->gameObject().GetComponent<PlayAreaFit>() != nullptr, c.zoom) << c.name;
        EXPECT_EQ(b.scene.shadow != nullptr, c.shadows) << c.name;
        // Without shadows the layer is not even registered: its index is negative, and the foods
        // below carry no blob.
        EXPECT_EQ(engine::LayerTable::Current().IndexOf(MainWorld::kShadowLayer) >= 0, c.shadows) << c.name;
        for (const auto& ref : b.scene.library->foods) EXPECT_EQ(bool(ref->shadow), c.shadows) << c.name;
        EXPECT_EQ(b.scene.pacer != nullptr, c.pacing) << c.name;
        EXPECT_EQ(engine::FindObjectOfType<ForceRenderRate>(true) != nullptr, c.pacing) << c.name;
    }
}

TEST(MainWorld, ATapEndsAWaitEarly) {
    // The run without a tap comes first and shows the full length of the wait; the second differs
    // from it by the button alone.
    for (bool tap : {false, true}) {
        Built b;
        auto* watcher = engine::GameObject::Create("Watcher")->AddComponent<WaitWatcher>();
        // Read before the watcher starts, so the frames below are counted from here: ten pass with
        // the wait still open, and the tap falls on start + 11.
        const int start = int(b.world->time.frameCount);
        watcher->Watch(3);
        b.world.Frames(10);
        EXPECT_EQ(watcher->doneFrame, -1);
        auto& input = engine::Input::Current();
        if (tap) input.SetMouseButton(0, true);
        b.world.Frames(1);
        // Held for one frame only. In the run without a tap the button is already up and this
        // changes nothing.
        input.SetMouseButton(0, false);
        // Longer than the three seconds asked for, so that the wait without a tap is over too. At
        // sixty frames a second, three seconds are the 180 frames checked below.
        b.world.Seconds(3.2);
        if (tap)
            EXPECT_EQ(watcher->doneFrame, start + 11) << "over on the frame the button went down";
        else
            EXPECT_GE(watcher->doneFrame, start + 180) << "three seconds without a tap";
    }
}

// The main camera shows the stove, the pan anywhere within its reach and the brought dish on
// every phone shape from 9:21 portrait to 21:9 landscape, clear of what the in-game display
// covers; the view is the narrowest that does (the pan as large as it can be).
TEST(MainWorld, TheMainCameraShowsThePlayAreaOnEveryScreenShape) {
    Built b;
    PlayAreaFit* fit = b.scene.fit;
    ASSERT_NE(fit, nullptr);
    engine::Camera* camera = b.scene.camera;
    struct Screen {
        int w, h;
    };
    // One scene goes through all the shapes, so the fit has to follow a change of screen and not
    // only its first one. 450x1050 is the 9:21 end and 2100x900 the 21:9 end.
    for (Screen s : {Screen{540, 960}, Screen{450, 1050}, Screen{390, 844}, Screen{800, 600}, Screen{960, 540},
                     Screen{2100, 900}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        // The buttons in the top corners and a banner along the bottom.
        const float w = float(s.w), h = float(s.h);
        // Each rectangle is left, bottom, right, top in pixels, with y counted up from the bottom.
        // On 390x844 the left button covers 0 to 110 across and 734 to 844 up, the right ones 180
        // to 390 across, and the banner the lowest 80 rows.
        const std::vector<PlayAreaFit::Rect> hud = {{0, h - 110, 110, h}, {w - 210, h - 110, w, h}, {0, 0, w, 80}};
        // The list is captured by copy because the fit keeps this function, while `hud` itself
        // goes away at the end of the loop's turn.
        fit->hud = [hud](glm::vec2) { return hud; };
        engine::Graphics::Of(*b.world).SetScreenSize(s.w, s.h);
        // The fit sets the field of view during this frame. That also replaces the narrowed angle
        // which the previous turn left on the camera.
        b.world.Frames(1);
        // Each starts at the far end of its range, so the first point already replaces it.
        float lowest = 1, highest = 0;
        for (const glm::vec3& p : fit->points) {
            const glm::vec3 v = camera->WorldToViewportPoint(p);
            // A point behind the camera can still project to x and y inside the view, so its depth
            // has to be positive before they mean anything.
            ASSERT_GT(v.z, 0);
            EXPECT_GE(v.x, fit->margin - 1e-3f);
            EXPECT_LE(v.x, 1 - fit->margin + 1e-3f);
            EXPECT_GE(v.y, fit->margin - 1e-3f);
            EXPECT_LE(v.y, 1 - fit->margin + 1e-3f);
            const glm::vec2 px(v.x * w, v.y * h);
            // Each rectangle is shrunk by half a pixel on every side, so a point that just touches
            // the edge of a button does not count as covered.
            for (const PlayAreaFit::Rect& r : hud)
                EXPECT_FALSE(px.x > r.x + 0.5f && px.x < r.z - 0.5f && px.y > r.y + 0.5f && px.y < r.w - 0.5f)
                    << "covered at " << px.x << ", " << px.y;
            lowest = std::min(lowest, std::min(v.x, v.y));
            highest = std::max(highest, std::max(v.x, v.y));
        }
        // Tight: something touches the free area's edge (within a few per cent).
        EXPECT_TRUE(lowest < 0.12f || highest > 0.88f) << lowest << " " << highest;
        // A view narrower by a tenth would lose part of it.
        const float t = std::tan(glm::radians(camera->fieldOfView / 2));
        camera->fieldOfView = glm::degrees(2 * std::atan(t * 0.9f));
        bool lost = false;
        // One point covered or outside the margin is enough. If they all still fitted, the view
        // chosen by the fit would have been wider than it needs to be.
        for (const glm::vec3& p : fit->points) {
            const glm::vec3 v = camera->WorldToViewportPoint(p);
            const glm::vec2 px(v.x * w, v.y * h);
            bool covered = false;
            for (const PlayAreaFit::Rect& r : hud) covered = covered || (px.x > r.x && px.x < r.z && px.y > r.y && px.y < r.w);
            lost = lost || covered || v.x < fit->margin || v.x > 1 - fit->margin || v.y < fit->margin || v.y > 1 - fit->margin;
        }
        EXPECT_TRUE(lost);
    }
}
