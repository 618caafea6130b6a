/*
 * Drives the object pool through its whole cycle: copies of a template are made on demand, marked
 * active or free, and handed out again. Get prefers the copy that was freed first; with none free
 * it makes a new one, or at poolLimit takes the oldest active copy. Marking is bookkeeping inside
 * the pool and separate from the game object's own active state, which GetAndActivate and
 * DeactivateAllInactive change.
 */
#include "game/GeneralScripts/ObjectPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;

struct Row : engine::Component {
    int value = 0;
};

// A row template (kept inactive, as templates are) and a list to hold the copies.
struct PoolScene {
    PoolScene() {
        engine::GameObject* object = engine::GameObject::Create("Row");
        // Scale, position and the list's scale all differ from the defaults, so the tests can see
        // which ones the pool resets. Keeping the world scale while moving under the list would
        // give a local scale of 2 / 0.5 = 4, neither of the values expected below.
        object->transform().SetLocalScale(glm::vec3(2));
        object->transform().SetLocalPosition({5, 5, 5});
        object->SetActive(false);
        row = object->AddComponent<Row>();
        row->value = 7;
        list = &engine::GameObject::Create("List")->transform();
        list->SetLocalScale(glm::vec3(0.5f));
    }
    Row* row;
    engine::Transform* list;
};

TEST(ObjectPool, NewCopiesAreNamedAndPlacedUnderTheParent) {
    TestWorld world;
    PoolScene scene;
    ObjectPool<Row> pool(scene.row, scene.list);
    Row* copy = pool.Get(true);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, scene.row);
    EXPECT_EQ(copy->value, 7);
    EXPECT_EQ(copy->gameObject().name, "Row");
    EXPECT_EQ(copy->transform().parent(), scene.list);
    EXPECT_EQ(copy->transform().localPosition(), glm::vec3(0));
    EXPECT_EQ(copy->transform().localScale(), glm::vec3(1));
    EXPECT_FALSE(copy->gameObject().activeSelf());  // Get leaves activation to the caller

    // Without the reset a copy keeps the template's local scale of 2. The earlier copies are still
    // marked active, so each call here makes another one, three in total.
    pool.scaleToOne = false;
    EXPECT_EQ(pool.Get(true)->transform().localScale(), glm::vec3(2));
    EXPECT_TRUE(pool.GetAndActivate()->gameObject().activeSelf());
    EXPECT_EQ(pool.all().size(), 3u);
}

TEST(ObjectPool, AtTheCapTheOldestActiveCopyIsReusedUnlessOneIsFree) {
    TestWorld world;
    PoolScene scene;
    ObjectPool<Row> pool(scene.row, scene.list);
    pool.poolLimit = 3;
    std::vector<Row*> first = pool.Get(3, true);
    Row* reused = pool.Get(true);
    EXPECT_EQ(reused, first[0]);
    EXPECT_EQ(pool.all().size(), 3u);
    ASSERT_EQ(pool.actives().size(), 3u);
    // Reuse moves a copy from the front to the back: 0, 1, 2 becomes 1, 2, 0.
    EXPECT_EQ(pool.actives()[0].get(), first[1]);
    EXPECT_EQ(pool.actives()[2].get(), first[0]);  // now the newest

    pool.MarkActive(first[2], false);
    EXPECT_EQ(pool.Get(true), first[2]);  // a free copy wins over taking the oldest
    // Freeing and retaking first[2] left the active order at 1, 0, 2, so the oldest is now
    // first[1].
    EXPECT_EQ(pool.Get(true), first[1]);
}

TEST(ObjectPool, FreeCopiesAreHandedOutInTheOrderTheyWereFreed) {
    TestWorld world;
    PoolScene scene;
    // A pool also works without a parent for its copies.
    ObjectPool<Row> pool(scene.row, nullptr);
    std::vector<Row*> rows = pool.Get(3, true);
    pool.MarkActive(rows[2], false);
    // The free order is now rows[2], rows[0], which is neither creation order nor its reverse.
    pool.MarkActive(rows[0], false);
    pool.MarkActive(rows[0], false);  // already free: stays in its place
    EXPECT_EQ(pool.Get(false), rows[2]);
    EXPECT_EQ(pool.Get(false), rows[2]);  // Get(false) keeps handing out the first free copy
    EXPECT_EQ(pool.Get(true), rows[2]);
    EXPECT_EQ(pool.Get(true), rows[0]);
    Row* made = pool.Get(true);  // none free: a new copy
    EXPECT_EQ(made, pool.all().back().get());
    EXPECT_EQ(pool.all().size(), 4u);
}

TEST(ObjectPool, MarkAllInactiveThenDeactivateHidesEveryCopy) {
    TestWorld world;
    PoolScene scene;
    // Here the pool holds game objects themselves and not one of their components.
    ObjectPool<engine::GameObject> pool(&scene.row->gameObject(), scene.list);
    for (int i = 0; i < 3; ++i) pool.GetAndActivate();
    // Freeing the middle copy first would leave 1, 0, 2 if MarkAllActive only appended the rest;
    // the check below wants creation order.
    pool.MarkActive(pool.all()[1].get(), false);
    pool.MarkAllActive(false);
    EXPECT_TRUE(pool.actives().empty());
    EXPECT_EQ(pool.inactives().size(), 3u);
    EXPECT_EQ(pool.inactives()[0], pool.all()[0]);  // creation order
    pool.DeactivateAllInactive();
    for (const auto& copy : pool.all()) EXPECT_FALSE(copy->activeSelf());

    pool.MarkAllActive(true);
    EXPECT_EQ(pool.actives().size(), 3u);
    EXPECT_TRUE(pool.inactives().empty());
}

TEST(ObjectPool, ACopyDestroyedElsewhereIsNeverHandedOutAgain) {
    TestWorld world;
    PoolScene scene;
    ObjectPool<Row> pool(scene.row, scene.list);
    std::vector<Row*> rows = pool.Get(2, true);
    pool.MarkAllActive(false);
    // Destroy waits for the end of the frame, so rows[0] still exists and is first in the free
    // order, yet the next Get must pass over it.
    engine::Destroy(&rows[0]->gameObject());
    Row* next = pool.Get(true);
    EXPECT_EQ(next, rows[1]);
    world.Frames(1);  // the destroyed copy is freed at the end of the frame
    EXPECT_EQ(pool.all().size(), 1u);
    // rows[1] is in use and the destroyed copy has left the pool, so this call has to make a new
    // one.
    EXPECT_NE(pool.Get(true), nullptr);
    EXPECT_EQ(pool.all().size(), 2u);
}

}  // namespace
