// The flip counters over the foods of an attempt: the numbers they start with, the check mark
// and bounce of a food that has its flips, following the food, and going back to the pool.
#include "game/UI/UI_Flip/UI_Flip.h"

#include <gtest/gtest.h>

#include "game/Game/Game.h"
#include "support/game/PanelScene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Food/Food.h"
#include "game/GeneralScripts/sUI.h"
#include "game/Scripts/FoodController.h"
#include "game/UI/Common/UI_NodeLine.h"
#include "game/UI/UI_Flip/UI_Flip_Instance.h"

namespace {

// A running attempt with two foods that need different flip counts, 3 for the pancake and 1 for
// the egg, so a counter given to the wrong food shows at once. The constructor lets a second pass
// before it reads the spawner's list, because both foods must exist by then. The pointers only
// refer to the spawned foods, and a test that destroys one must not use its pointer afterwards.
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
    // The landing is reported to the game directly, with no toss needed. The egg goes from 1 to 0
    // and swaps its number for the mark, while the pancake keeps its 3, since counting is per
    // food.
    s.scene.game->LandedOnPan(s.second);
    EXPECT_FALSE(s.ShowsNumber(b));
    EXPECT_TRUE(s.ShowsDone(b));
    EXPECT_EQ(a->text->text(), "3");
    EXPECT_TRUE(s.ShowsNumber(a));
    // The bounce swells the counter and settles back within half a second.
    s.world.Frames(3);
    // Three frames are enough to catch the bounce while it is swollen. The depth scale stays 1,
    // and the other counter must not move, as its food is not done.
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
    // The food's world position is converted to UI coordinates before the 50 is added, so the
    // distance is in UI units and not in world units.
    const glm::vec2 above = sUI::WP2UIP(s.first->transform().position()) + glm::vec2(0, 50);
    EXPECT_NEAR(a->rectTransform().anchoredPosition.x, above.x, 0.5f);
    EXPECT_NEAR(a->rectTransform().anchoredPosition.y, above.y, 0.5f);
    // The left food's counter stands left of the right food's.
    EXPECT_LT(a->rectTransform().anchoredPosition.x, s.flip->CounterOf(s.second)->rectTransform().anchoredPosition.x);

    const glm::vec2 last = a->rectTransform().anchoredPosition;
    // A counter whose food has gone stays switched on and keeps its last position. It does not
    // jump to the origin, and losing the food alone does not send it back to the pool.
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
    // The pool still holds two counters in total after the second attempt, so the old ones were
    // taken again and no third was made. Which of them a food gets is not fixed, hence the new
    // lookup through CounterOf below.
    EXPECT_EQ(s.flip->pool->all().size(), 2u);
    EXPECT_EQ(s.flip->pool->actives().size(), 2u);
    Food* pancake = (*s.scene.spawner->currentFoods)[0].get();
    UI_Flip_Instance* again = s.flip->CounterOf(pancake);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->gameObject().activeSelf());
    EXPECT_EQ(again->text->text(), "3");
    EXPECT_TRUE(again->text->gameObject().activeSelf());
}

TEST(UI_Flip, SpreadMovesOverlappingBubblesApartSidewaysAndLeavesTheOthers) {
    const glm::vec2 size{56, 66};
    // The smallest sideways distance between the centres of two bubbles at about the same height:
    // one bubble width plus the gap.
    const float need = size.x + UI_Flip::kGap;
    struct Case {
        const char* what;
        std::vector<glm::vec2> anchors;
        std::vector<glm::vec2> expected;
    };
    // Bubbles move only when they overlap on both axes. In the first case two centres are exactly
    // `need` apart, which is enough, and in the second a height difference of 70 clears the bubble
    // height of 66. In the crossed case the heights differ by only 5, so both move around their
    // middle, (20 + 0) / 2 = 10, and the first stays on the right because its food is there.
    const std::vector<Case> cases = {
        {"apart", {{0, 0}, {need, 0}, {0, 100}}, {{0, 0}, {need, 0}, {0, 100}}},
        {"one over the other", {{5, 0}, {0, 70}}, {{5, 0}, {0, 70}}},
        {"on the same point: the first goes left", {{10, 20}, {10, 20}}, {{10 - need / 2, 20}, {10 + need / 2, 20}}},
        {"crossed: each stays on its food's side", {{20, 0}, {0, 5}}, {{10 + need / 2, 0}, {10 - need / 2, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<glm::vec2> at = UI_Flip::Spread(c.anchors, size);
        ASSERT_EQ(at.size(), c.expected.size());
        for (size_t i = 0; i < at.size(); ++i) {
            EXPECT_NEAR(at[i].x, c.expected[i].x, 1e-3f) << i;
            EXPECT_NEAR(at[i].y, c.expected[i].y, 1e-3f) << i;
        }
    }
    // Five foods piled up (a stack of pancakes): five readable bubbles in a row, in order,
    // around the pile.
    const std::vector<glm::vec2> pile(5, glm::vec2(100, 40));
    // Every anchor is the same, so only the order in the list can decide the order in the row.
    // Heights must stay at 40, as the spreading is purely sideways.
    const std::vector<glm::vec2> row = UI_Flip::Spread(pile, size);
    float mean = 0;
    for (size_t i = 0; i < row.size(); ++i) {
        mean += row[i].x / 5;
        EXPECT_FLOAT_EQ(row[i].y, 40);
        if (i > 0) EXPECT_GE(row[i].x - row[i - 1].x, need - 1e-2f) << i;
    }
    // The mean stays at the pile's x, so the row grows evenly to both sides and does not drift
    // away from its foods.
    EXPECT_NEAR(mean, 100, 0.5f);
}

TEST(UI_Flip, TwoFoodsOnOnePointGetTwoReadableCountersEachWithALineToItsFood) {
    TwoFoods s;
    UI_Flip_Instance* a = s.flip->CounterOf(s.first);
    UI_Flip_Instance* b = s.flip->CounterOf(s.second);
    ASSERT_TRUE(a && b && a->stem && b->stem);
    s.world.Frames(2);
    EXPECT_FALSE(a->stem->gameObject().activeSelf()) << "apart, a counter stands right over its food";

    // Putting both foods on one point makes the two counters want the same place, which forces the
    // spreading and with it the lines.
    s.second->transform().SetPosition(s.first->transform().position());
    s.world.Frames(1);
    const glm::vec2 pa = a->rectTransform().anchoredPosition, pb = b->rectTransform().anchoredPosition;
    const glm::vec2 size = a->rectTransform().sizeDelta;
    // A full bubble size between the centres on either axis is enough to keep both readable, so
    // the check does not demand a sideways gap.
    EXPECT_TRUE(std::abs(pa.x - pb.x) >= size.x || std::abs(pa.y - pb.y) >= size.y)
        << "the bubbles overlap: " << pa.x << " and " << pb.x;
    for (UI_Flip_Instance* c : {a, b}) {
        EXPECT_LT(glm::distance(c->rectTransform().anchoredPosition, c->anchor), size.x) << "near its food";
        EXPECT_TRUE(c->stem->gameObject().activeSelf());
    }
    // Each line reaches down from the bubble to its food's point (kHeightAbove under where the
    // counter wanted to stand), on the food's side.
    for (UI_Flip_Instance* c : {a, b}) {
        const engine::RectTransform& line = engine::RectOf(c->stem->gameObject());
        // The line's position is relative to its bubble, so the two are added. Taking off half the
        // size then gives the line's lower left corner.
        const glm::vec2 low = c->rectTransform().anchoredPosition + line.anchoredPosition - line.sizeDelta * 0.5f;
        const glm::vec2 food = c->anchor - glm::vec2(0, UI_Flip_Instance::kHeightAbove);
        EXPECT_NEAR(low.y, food.y, 1.0f);
        // With equal anchors the first counter goes left and the second right. The food is thus at
        // the right edge of the first line and at the left edge of the second.
        EXPECT_NEAR(c == a ? low.x + line.sizeDelta.x : low.x, food.x, 1.0f);
    }
}
