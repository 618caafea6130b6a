// The window's buttons over the sandbox: they act on a tap (after the button's 0.2 s delay)
// and a press on them never drags the pan.
#include <gtest/gtest.h>

#include "engine/core/AssetPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/Game/Game.h"
#include "game/Lib/Lib.h"
#include "game/Scripts/Dish.h"
#include "game/Tools/Sandbox/SandboxHud.h"
#include "game/Tools/Sandbox/SandboxPlay.h"
#include "game/Scripts/Scene/MainWorld.h"
#include "game/UI/Common/UI_Button.h"
#include "support/TestWorld.h"

namespace {
// The sandbox scene with its buttons, driven through the same mouse input the window uses. Each
// test builds its own, so a switched mode or a moved pan does not carry over.
struct Hud {
    testing_support::TestWorld world;
    MainWorld::Handles scene;
    SandboxHud* hud = nullptr;
    Hud() {
        Lib::SetInstance(Lib::LoadManifest(TOSSPAN_ASSET_DIR "/lib.json", {TOSSPAN_BUILD_ASSET_DIR}));
        engine::Input::Current().SetScreen({540, 960}, 96);
        world->objects.BeginConstruction();
        MainWorld::Options options;
        options.assetFolder = TOSSPAN_ASSET_DIR;
        scene = MainWorld::Build(options);
        auto* play = engine::GameObject::Create("SandboxPlay")->AddComponent<SandboxPlay>();
        // The scene handles are assigned before construction ends and before the first frame runs,
        // so the component does not update without them.
        play->scene = scene;
        hud = SandboxHud::Build(play);
        world->objects.EndConstruction();
        world.Frames(2);
    }
    // The library instance is shared beyond this object, so it is cleared here for the next test.
    ~Hud() { Lib::SetInstance(nullptr); }
    // The centre of the button's rectangle serves directly as a mouse position in pixels.
    glm::vec2 CentreOf(UI_Button* b) { return engine::RectOf(b->gameObject()).WorldRect().center(); }
    // Press, drag sideways by `drag` pixels over a few frames, release.
    void Tap(glm::vec2 at, float drag = 0) {
        auto& input = engine::Input::Current();
        input.SetMousePosition(at);
        input.SetMouseButton(0, true);
        // The press gets a frame of its own at the starting point, so what lies under it is
        // settled before the pointer moves.
        world.Frames(1);
        // Four equal steps: a drag of 40 passes through 10, 20, 30 and 40 pixels. With a drag of 0
        // the pointer simply rests there, held for the same number of frames.
        for (int i = 1; i <= 4; ++i) {
            input.SetMousePosition(at + glm::vec2(drag * float(i) / 4, 0));
            world.Frames(1);
        }
        input.SetMouseButton(0, false);
        world.Frames(1);
    }
};
}  // namespace

TEST(SandboxHud, ButtonsActAfterTheirDelayAndThePanStaysPut) {
    Hud h;
    glm::vec3 pan = h.scene.pan->transform().position();
    bool slowBefore = h.scene.game->isSlowModeEnabled;
    h.Tap(h.CentreOf(h.hud->slowButton()), 40);  // even a press that wanders a little
    // At 60 frames a second 0.2 s is 12 frames, so 15 leave a small margin.
    h.world.Frames(15);                         // the button's 0.2 s delay
    EXPECT_NE(h.scene.game->isSlowModeEnabled, slowBefore);
    // Exact equality is meant: even a slight drag would change the position.
    EXPECT_EQ(h.scene.pan->transform().position(), pan);

    h.Tap(h.CentreOf(h.hud->dishButton()));
    h.world.Frames(15);
    EXPECT_TRUE(Dish::instance()->gameObject().activeInHierarchy());
    EXPECT_EQ(h.scene.pan->transform().position(), pan);
}

TEST(SandboxHud, ADragOnTheFreeScreenStillMovesThePan) {
    Hud h;
    glm::vec3 pan = h.scene.pan->transform().position();
    // A free spot in the middle of the 540 pixel width; the drag ends at x = 390, still on the
    // screen.
    h.Tap({270, 600}, 120);
    EXPECT_NE(h.scene.pan->transform().position(), pan);
}
