// The spawner's layouts and the dish.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/render/Renderer.h"
#include "game/Food/Deformable.h"
#include "game/Food/Food.h"
#include "game/Scripts/Dish.h"
#include "game/Scripts/FoodController.h"
#include "support/game/SimSandbox.h"

namespace {

// Asks the spawner for `n` eggs, runs frames until its routine is over and returns the new foods
// in the order they were laid out. The pointers are plain ones: the next request destroys these
// foods, so they must not be used after it.
std::vector<Food*> Spawn(SimSandbox& sim, int n, bool hidden = false) {
    std::vector<Food*> templates(size_t(n), sim.Template("Egg"));
    engine::RoutineHandle h = sim.scene.spawner->InstantiateFood(templates, {}, hidden);
    EXPECT_TRUE(h.IsRunning());
    // The attempt's own (empty) request came first: its list goes, 0.3 s, then the new foods.
    EXPECT_TRUE(sim.RunUntil([&] { return !h.IsRunning(); }, 30));
    std::vector<Food*> foods;
    for (auto& ref : *sim.scene.spawner->currentFoods) foods.push_back(ref.get());
    return foods;
}

// Horizontal offsets from the spot one unit above the spawn point.
glm::vec2 Offset(SimSandbox& sim, Food* f) {
    // The result's y is the world's z, so (0, 1) means forward in the checks below.
    glm::vec3 d = f->transform().position() - sim.scene.spawner->instantiatePoint->transform().position();
    return glm::vec2(d.x, d.z);
}

TEST(Spawner, LaysOutOneToThreeFoodsInARow) {
    struct Case {
        int n;
        std::vector<float> x;
    };
    // Neighbours are 0.7 apart and the row is centred on the spawn point. With three foods the
    // first takes the middle, then come left and right.
    for (const Case& c : {Case{1, {0}}, Case{2, {-0.35f, 0.35f}}, Case{3, {0, -0.7f, 0.7f}}}) {
        SimSandbox sim;
        auto foods = Spawn(sim, c.n);
        ASSERT_EQ(int(foods.size()), c.n);
        for (int i = 0; i < c.n; ++i) {
            EXPECT_NEAR(Offset(sim, foods[size_t(i)]).x, c.x[size_t(i)], 1e-5f) << c.n << " foods, #" << i;
            EXPECT_NEAR(Offset(sim, foods[size_t(i)]).y, 0, 1e-5f);
        }
    }
}

TEST(Spawner, PutsTheFirstOfFiveInTheMiddleAndTheOthersOnARingWithYawsAndDepthBiases) {
    SimSandbox sim;
    auto foods = Spawn(sim, 5);
    ASSERT_EQ(foods.size(), 5u);
    EXPECT_NEAR(glm::length(Offset(sim, foods[0])), 0, 1e-5f);
    // Holds the foods after the first, so ring[k] is foods[k + 1] and stands at (k + 1) * 90
    // degrees.
    std::vector<glm::vec2> ring;
    for (int i = 1; i < 5; ++i) {
        glm::vec2 o = Offset(sim, foods[size_t(i)]);
        EXPECT_NEAR(glm::length(o), 0.7f, 1e-4f);
        ring.push_back(o);
    }
    // 90, 180, 270 and 360 degrees from forward: the last is back at forward.
    EXPECT_NEAR(ring[3].x, 0, 1e-4f);
    EXPECT_NEAR(ring[3].y, 0.7f, 1e-4f);
    EXPECT_NEAR(ring[1].y, -0.7f, 1e-4f);
    // The foods at 90 and 270 degrees must lie on opposite sides; which of them is on the left is
    // left open.
    EXPECT_NEAR(ring[0].x, -ring[2].x, 1e-4f);
    EXPECT_NEAR(std::fabs(ring[0].x), 0.7f, 1e-4f);
    for (int i = 0; i < 5; ++i) {
        Food* f = foods[size_t(i)];
        // The yaw grows by 20 degrees a food: 0, 20, 40, 60, 80. The depth bias runs from -0.002
        // for the first to -0.01 for the fifth, so no two foods share one.
        EXPECT_FLOAT_EQ(f->upRotationBias, 20.0f * float(i));
        EXPECT_NEAR(f->deformable()->propertyBlock().GetFloat("_ZBias"), -0.01f * float(i + 1) / 5.0f, 1e-7f);
    }
}

TEST(Spawner, PutsFourFoodsAsACentreAndThreeOnARingAt120Degrees) {
    SimSandbox sim;
    auto foods = Spawn(sim, 4);
    ASSERT_EQ(foods.size(), 4u);
    EXPECT_NEAR(glm::length(Offset(sim, foods[0])), 0, 1e-5f);
    for (int i = 1; i < 4; ++i) {
        glm::vec2 o = Offset(sim, foods[size_t(i)]);
        EXPECT_NEAR(glm::length(o), 0.7f, 1e-4f);
        // The angle from forward (+z) is 120 * i degrees.
        EXPECT_NEAR(glm::dot(glm::normalize(o), glm::vec2(0, 1)), std::cos(glm::radians(120.0f * float(i))), 1e-4f);
    }
}

TEST(Spawner, ANewRequestReplacesTheOldFoods) {
    SimSandbox sim;
    auto first = Spawn(sim, 2);
    // A Ref turns empty when its food is destroyed, which a plain pointer from `first` could not
    // tell.
    engine::Ref<Food> old = first[0];
    sim.scene.spawner->InstantiateFood({sim.Template("Toast")});
    sim.Frames(1);
    EXPECT_FALSE(old) << "destroyed at once";
    // With the frame above this makes 18, or 0.3 s at sixty a second; the two frames after the
    // next check let the new food appear.
    sim.Frames(17);  // 0.3 s
    ASSERT_TRUE(sim.scene.spawner->currentFoods);
    sim.Frames(2);
    ASSERT_EQ(sim.scene.spawner->currentFoods->size(), 1u);
    EXPECT_EQ((*sim.scene.spawner->currentFoods)[0]->id, "Toast");
}

TEST(Spawner, HiddenFoodsWearTheCloak) {
    SimSandbox sim;
    auto foods = Spawn(sim, 1, true);
    // Hiding shows in the material the model wears, so the name is read from its renderer.
    auto* r = foods[0]->model->GetComponent<engine::Renderer>();
    EXPECT_EQ(r->sharedMaterial()->name, "Cloak");
}

TEST(Dish, SlidesInOverOneSecondAndNotAgain) {
    SimSandbox sim;
    Dish* dish = sim.scene.dish;
    EXPECT_FALSE(dish->gameObject().activeSelf());
    EXPECT_EQ(dish->dishWaitPos, dish->dishPos + glm::vec3(-5, 0, 0));
    dish->Bring();
    EXPECT_TRUE(dish->gameObject().activeSelf());
    // Half a second is half of the slide: 2.5 of the 5 units are still to go.
    sim.Frames(30);
    EXPECT_NEAR(dish->transform().position().x, dish->dishPos.x - 2.5f, 0.1f);
    EXPECT_FALSE(dish->brought);
    // 61 frames in all, one more than the second the slide takes, so it has surely ended. The
    // position then has to match exactly, not nearly.
    sim.Frames(31);
    EXPECT_TRUE(dish->brought);
    EXPECT_EQ(dish->transform().position(), dish->dishPos);
    dish->Bring();  // already brought: only shows it
    sim.Frames(1);
    EXPECT_EQ(dish->transform().position(), dish->dishPos);
    // Goes back at once, without a slide, and clears `brought`, so that a later Bring can slide
    // the dish in again.
    dish->PutAway();
    EXPECT_FALSE(dish->gameObject().activeSelf());
    EXPECT_FALSE(dish->brought);
    EXPECT_EQ(dish->transform().position(), dish->dishWaitPos);
}

TEST(Dish, BringWhileSlidingKeepsTheOneSlide) {
    SimSandbox sim;
    Dish* dish = sim.scene.dish;
    dish->Bring();
    sim.Frames(30);
    // Counted while the slide is running, so a second slide started by the calls below would raise
    // it.
    size_t live = sim.world->routines.LiveCount();
    dish->Bring();
    dish->Bring();
    EXPECT_EQ(sim.world->routines.LiveCount(), live) << "Bring started another slide";
    EXPECT_NEAR(dish->transform().position().x, dish->dishPos.x - 2.5f, 0.1f) << "the slide went on where it was";
    sim.Frames(31);
    EXPECT_TRUE(dish->brought);
    EXPECT_EQ(dish->transform().position(), dish->dishPos);
    EXPECT_FALSE(dish->IsRunning("BringDish"));
}

TEST(Dish, AFoodFallingBeforeTheDishIsBroughtMissesIt) {
    SimSandbox sim;
    Dish* dish = sim.scene.dish;
    // Dropped one unit above the place where the dish will stand; the dish is still inactive and
    // cannot catch it.
    Food* egg = sim.Place("Egg", dish->dishPos + glm::vec3(0, 1, 0));
    ASSERT_TRUE(sim.RunUntil([&] { return egg->state != Food::State::InAir; }, 200));
    EXPECT_EQ(egg->state, Food::State::OnGround);

    // The second half gets a world of its own, where the dish has finished its slide before the
    // egg falls.
    SimSandbox later;
    later.scene.dish->Bring();
    later.Frames(61);
    Food* served = later.Place("Egg", later.scene.dish->dishPos + glm::vec3(0, 1, 0));
    ASSERT_TRUE(later.RunUntil([&] { return served->state != Food::State::InAir; }, 200));
    EXPECT_EQ(served->state, Food::State::OnDish);
    glm::vec3 p = served->transform().position();
    // The dish is moved away from under the egg, which must neither follow it nor drop.
    later.scene.dish->transform().SetPosition(p + glm::vec3(1, 0, 0));
    later.Frames(30);
    EXPECT_EQ(served->transform().position(), p) << "a food on the dish never moves again";
    EXPECT_EQ(later.scene.dish->transform().childCount() >= 0, true);
    // The steam becomes a child of the food itself once it has been served.
    EXPECT_NE(served->transform().Find("steam"), nullptr);
}

TEST(Dish, ShiftShowsTheNextLookAndPartWrapping) {
    SimSandbox sim;
    Dish* dish = sim.scene.dish;
    // Models and parts obey the same rule, so one loop checks both: the list, the reference to the
    // look being shown and the method that moves it on.
    for (auto [list, current, shift] :
         {std::tuple{&dish->dishModels, &dish->currentDish, &Dish::ShiftDish},
          std::tuple{&dish->dishParts, &dish->currentParts, &Dish::ShiftParts}}) {
        const size_t n = list->size();
        ASSERT_GE(n, 3u);
        engine::GameObject* first = (*list)[0].get();
        EXPECT_EQ(current->get(), first);
        for (size_t press = 1; press <= n; ++press) {
            (dish->*shift)();
            // The remainder wraps the count: with three looks the presses show 1, 2 and then 0
            // again. Exactly one look may be active after each press.
            const size_t shown = press % n;
            EXPECT_EQ(current->get(), (*list)[shown].get());
            for (size_t i = 0; i < n; ++i) EXPECT_EQ((*list)[i]->activeSelf(), i == shown) << press << " " << i;
        }
        EXPECT_EQ(current->get(), first) << "back to the first after one press per look";
    }
}

}  // namespace
