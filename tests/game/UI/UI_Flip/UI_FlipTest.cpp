// The flip counters over the foods of an attempt: the numbers they start with, the check mark
// and bounce of a food that has its flips, following the food, and going back to the pool.
#include "game/UI/UI_Flip/UI_Flip.h"

#include <gtest/gtest.h>

#include "../PanelScene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Food/Food.h"
#include "game/GeneralScripts/sUI.h"
#include "game/Scripts/FoodController.h"
#include "game/UI/UI_Flip/UI_Flip_Instance.h"

namespace {

struct TwoFoods : PanelScene {
    TwoFoods()
        : PanelScene({{"two", 0, false, 0, R"([{"food": "Pancake", "flipNum": 3}, {"food": "Egg", "flipNum": 1}])"}}) {
        scene.game->StartGame(StageNamed("two"));
        world.Seconds(1);
        const auto& spawned = *scene.spawner->currentFoods;
        first = spawned.at(0).get();
        second = spawned.at(1).get();
    }
    bool ShowsNumber(UI_Flip_Instance* c) { return c->text->gameObject().activeSelf(); }
    bool ShowsDone(UI_Flip_Instance* c) { return c->img_done->gameObject().activeSelf(); }
    Food* first = nullptr;
    Food* second = nullptr;
};

}  // namespace

TEST(UI_Flip, CountersStartAtTheFlipNumbersAndADoneFoodShowsTheMarkWithABounce) {
    TwoFoods s;
    UI_Flip_Instance* a = s.flip->CounterOf(s.first);
    UI_Flip_Instance* b = s.flip->CounterOf(s.second);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->text->text(), "3");
    EXPECT_EQ(b->text->text(), "1");
    EXPECT_TRUE(s.ShowsNumber(b) && !s.ShowsDone(b));
    EXPECT_EQ(b->transform().localScale(), glm::vec3(1));

    // The second food lands with the other face up: its one flip is counted.
    s.second->faceUp = false;
    s.scene.game->LandedOnPan(s.second);
    EXPECT_FALSE(s.ShowsNumber(b));
    EXPECT_TRUE(s.ShowsDone(b));
    EXPECT_EQ(a->text->text(), "3");
    EXPECT_TRUE(s.ShowsNumber(a));
    // The bounce swells the counter and settles back within half a second.
    s.world.Frames(3);
    EXPECT_GT(b->transform().localScale().x, 1.15f);
    EXPECT_EQ(b->transform().localScale().z, 1);
    EXPECT_EQ(a->transform().localScale(), glm::vec3(1));
    s.world.Seconds(0.5);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 1);
}

TEST(UI_Flip, ACounterStandsFiftyUnitsAboveItsFoodUntilTheFoodIsGone) {
    TwoFoods s;
    UI_Flip_Instance* a = s.flip->CounterOf(s.first);
    s.world.Frames(2);
    const glm::vec2 above = sUI::WP2UIP(s.first->transform().position()) + glm::vec2(0, 50);
    EXPECT_NEAR(a->rectTransform().anchoredPosition.x, above.x, 0.5f);
    EXPECT_NEAR(a->rectTransform().anchoredPosition.y, above.y, 0.5f);
    // The left food's counter stands left of the right food's.
    EXPECT_LT(a->rectTransform().anchoredPosition.x, s.flip->CounterOf(s.second)->rectTransform().anchoredPosition.x);

    const glm::vec2 last = a->rectTransform().anchoredPosition;
    engine::Destroy(&s.first->gameObject());
    s.world.Frames(3);
    EXPECT_EQ(a->rectTransform().anchoredPosition, last);
    EXPECT_TRUE(a->gameObject().activeSelf());
}

TEST(UI_Flip, ExitSwitchesTheCountersOffAndTheNextAttemptReusesThem) {
    TwoFoods s;
    UI_Flip_Instance* a = s.flip->CounterOf(s.first);
    UI_Flip_Instance* b = s.flip->CounterOf(s.second);
    s.scene.game->Exit();
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_EQ(s.flip->pool->actives().size(), 0u);

    s.scene.game->StartGame(s.StageNamed("two"));
    s.world.Seconds(1);
    EXPECT_EQ(s.flip->pool->all().size(), 2u);
    EXPECT_EQ(s.flip->pool->actives().size(), 2u);
    Food* pancake = (*s.scene.spawner->currentFoods)[0].get();
    UI_Flip_Instance* again = s.flip->CounterOf(pancake);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->gameObject().activeSelf());
    EXPECT_EQ(again->text->text(), "3");
    EXPECT_TRUE(again->text->gameObject().activeSelf());
}
