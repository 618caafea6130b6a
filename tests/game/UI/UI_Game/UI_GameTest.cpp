// The in-game display: the slow-motion switch and its offer while locked, and the overlay's
// pulse. (The exit button, hidden while the first launch's tutorial runs, is tested with the
// tutorial: tests/game/Story/TutorialTest.cpp.)
#include "game/UI/UI_Game/UI_Game.h"

#include <gtest/gtest.h>

#include "game/Game/Game.h"
#include "support/game/PanelScene.h"
#include "engine/ui/Image.h"
#include "game/Flags/Flags.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/Scripts/SlowMode.h"
#include "game/UI/Common/UI_Button.h"

namespace {

struct InGame : PanelScene {
    InGame() : PanelScene({{"egg"}}) {}
    void Start() {
        scene.game->StartGame(StageNamed("egg"));
        Settle();
    }
    bool ToggleShowsOn() { return game->img_toggle->sprite == game->sprite_toggle[0]; }
};

}  // namespace

TEST(UI_Game, SlowWhileLockedOnlyRunsTheOfferThenSwitchesOnceAllowed) {
    InGame s;
    s.Start();
    // Locked, the switch only makes the offer (this scene has no choices panel to ask with, so
    // the offer ends at once, unanswered).
    s.Tap("UI_Game/slow");
    EXPECT_FALSE(s.scene.game->isSlowModeEnabled);
    EXPECT_FALSE(s.ToggleShowsOn());
    EXPECT_TRUE(s.scene.pan->allowMove.GetValue()) << "the offer let go of the pan";

    SlowMode::Allow();
    s.Tap("UI_Game/slow");
    EXPECT_TRUE(s.scene.game->isSlowModeEnabled);
    EXPECT_TRUE(s.ToggleShowsOn());
    s.Tap("UI_Game/slow");
    EXPECT_FALSE(s.scene.game->isSlowModeEnabled);
    EXPECT_FALSE(s.ToggleShowsOn());
}

TEST(UI_Game, TheSlowOverlayPulsesBetweenThreeAndFiveTenthsEveryEighthOfAGameSecond) {
    InGame s;
    s.Start();
    engine::Image* overlay = s.game->img_slowEffect.get();
    EXPECT_FALSE(overlay->isEnabled());
    // Frames of 1/64 s: the game clock moves by 1/8 of the pulse each frame.
    const double step = 1.0 / 64;
    // One short frame brings the game clock to a whole eighth of a second (a trough).
    const double t = s.world->time.time;
    s.world.Frames(1, std::ceil(t * 8 + 1e-6) / 8 - t);
    const double phase = std::fmod(s.world->time.time, 0.125);
    ASSERT_TRUE(phase < 1e-6 || 0.125 - phase < 1e-6) << phase;
    s.game->EnterSlowEffect();
    EXPECT_TRUE(overlay->isEnabled());
    EXPECT_EQ(overlay->color.x, 1);
    const float expected[] = {0.35f, 0.4f, 0.45f, 0.5f, 0.45f, 0.4f, 0.35f, 0.3f, 0.35f};
    for (float alpha : expected) {
        s.world.Frames(1, step);
        EXPECT_NEAR(overlay->color.w, alpha, 1e-4);
    }
    // At a fifth of the speed one pulse takes five times as long in real time.
    s.world->time.timeScale = 0.2f;
    s.world.Frames(5, step);
    EXPECT_NEAR(overlay->color.w, 0.4f, 1e-4);
    s.world->time.timeScale = 1;

    s.game->ExitSlowEffect();
    EXPECT_FALSE(overlay->isEnabled());
    s.world.Frames(3, step);
    EXPECT_FALSE(overlay->isEnabled());
}

TEST(UI_Game, SlowMotionInPlayShowsTheOverlayAndLeavingPlayHidesIt) {
    InGame s;
    SlowMode::Allow();
    s.Start();
    s.game->ButtonIsPressed("slow");
    ASSERT_TRUE(s.scene.game->isSlowModeEnabled);
    s.scene.game->EnterSlow();
    EXPECT_TRUE(s.game->img_slowEffect->isEnabled());
    s.scene.game->Exit();
    EXPECT_FALSE(s.game->img_slowEffect->isEnabled());
    EXPECT_FALSE(Togglable::IsVisible("UI_Game"));
}
