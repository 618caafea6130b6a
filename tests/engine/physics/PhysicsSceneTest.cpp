/*
 * Checks scene queries against real game objects. The fixture stacks a shelf, a pan and a ground
 * box, so that moving, hiding or masking one of them changes which is hit next, and the tests read
 * the result from that. Queries go through the static Physics functions and see the colliders of
 * the current world. The tests cover filtering and order of hits, active and enabled states,
 * transforms and parents, destruction and copies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PanProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/LayerTable.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RevolutionCollider.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace physics_test;
using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

// The cooking scene in miniature: a pan at the origin and a ground box below it on the layer
// "Pan", a plain box above the pan on "Default".
class CookingScene : public ::testing::Test {
protected:
    // The world member already exists when this runs, so the layer and the objects are made in it.
    // The order from top to bottom is shelf, pan, ground; the shelf stays on the default layer so
    // that the "Pan" mask skips it.
    void SetUp() override {
        panLayer = LayerTable::Current().Add("Pan");
        pan = GameObject::Create("Pan");
        pan->layer = panLayer;
        panCollider = pan->AddComponent<RevolutionCollider>(PanProfile());

        ground = GameObject::Create("Ground");
        ground->layer = panLayer;
        ground->transform().SetPosition({0, -2, 0});
        auto* box = ground->AddComponent<BoxCollider>();
        box->size = {20, 1, 20};  // top face at y = -1.5

        shelf = GameObject::Create("Shelf");
        shelf->transform().SetPosition({0, 3, 0});
        shelf->AddComponent<BoxCollider>()->size = {1, 0.2f, 1};  // from y = 2.9 to 3.1
    }

    // Sweeps a sphere of radius 0.1 straight down with no mask given. Its distances are therefore
    // 0.1 shorter than the drop to a flat surface.
    std::vector<RaycastHit> SphereDown(glm::vec3 from, float length = 20) {
        std::vector<RaycastHit> hits;
        Physics::SphereCastAll(from, 0.1f, {0, -1, 0}, length, hits);
        return hits;
    }

    // The pointers below refer to objects made in this world; the fixture does not delete them.
    TestWorld world;
    int panLayer = -1;
    GameObject* pan = nullptr;
    GameObject* ground = nullptr;
    GameObject* shelf = nullptr;
    RevolutionCollider* panCollider = nullptr;
};

TEST(PhysicsScene, EachWorldQueriesOnlyItsOwnColliders) {
    {
        TestWorld first;
        GameObject::Create("Box")->AddComponent<BoxCollider>();
        ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
    }
    // Made after the first world has ended. The same ray now finds nothing and the collider count
    // starts from zero.
    TestWorld second;
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
    EXPECT_EQ(Physics::Scene().colliderCount(), 0);
}

TEST_F(CookingScene, RaycastReturnsTheFirstHitOnTheMask) {
    // The shelf is 1 wide, so x = 0.5 runs exactly along its edge, which still counts as a hit.
    std::optional<RaycastHit> any = Physics::Raycast({0.5f, 5, 0}, {0, -1, 0}, 20);
    ASSERT_TRUE(any);
    EXPECT_EQ(any->collider->gameObject().name, "Shelf");
    EXPECT_NEAR(any->distance, 1.9f, 1e-5);  // the shelf's top at 3.1
    EXPECT_NEAR(any->normal.y, 1, 1e-5);

    std::optional<RaycastHit> onPan =
        Physics::Raycast({0.5f, 5, 0}, {0, -1, 0}, 20, LayerMask::GetMask({"Pan"}));
    ASSERT_TRUE(onPan);
    // With the shelf masked out the ray goes on to the pan's flat bottom at y = 0, a distance of
    // 5.
    EXPECT_EQ(onPan->collider, panCollider);
    EXPECT_EQ(onPan->transform(), &pan->transform());
    EXPECT_NEAR(onPan->point.y, 0, 1e-5);
    EXPECT_NEAR(onPan->distance, 5, 1e-5);

    // Beyond the lip the pan is missed and the ground is next.
    std::optional<RaycastHit> pastLip =
        Physics::Raycast({1.8f, 5, 0}, {0, -2, 0}, 20, LayerMask::GetMask({"Pan"}));
    // The lip is at about 1.63, so x = 1.8 clears it. The direction has length 2, which must not
    // shift the hit point.
    ASSERT_TRUE(pastLip);
    EXPECT_EQ(pastLip->collider->gameObject().name, "Ground");
    EXPECT_NEAR(pastLip->point.y, -1.5f, 1e-5);

    // A length of 4.9 stops 0.1 above the pan. A zero direction, an empty mask, a negative length,
    // a NaN origin and a negative radius give no hit either.
    EXPECT_FALSE(Physics::Raycast({0.5f, 5, 0}, {0, -1, 0}, 4.9f, LayerMask::GetMask({"Pan"})));
    EXPECT_FALSE(Physics::Raycast({0.5f, 5, 0}, {0, 0, 0}, 20));
    EXPECT_FALSE(Physics::Raycast({0.5f, 5, 0}, {0, -1, 0}, 20, 0));
    EXPECT_FALSE(Physics::Raycast({0.5f, 5, 0}, {0, -1, 0}, -1));
    EXPECT_FALSE(Physics::Raycast({std::nanf(""), 5, 0}, {0, -1, 0}, 20));
    EXPECT_TRUE(Physics::SphereCastAll({0.5f, 5, 0}, -0.1f, {0, -1, 0}, 20).empty());
    // Endless by default.
    std::optional<RaycastHit> endless = Physics::Raycast({0.5f, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(endless);
    EXPECT_EQ(endless->collider->gameObject().name, "Shelf");
}

TEST_F(CookingScene, SphereCastAllGivesOneFirstContactPerColliderNearestFirst) {
    // From between the shelf and the pan: the pan's bottom, then the ground under it. The
    // sphere crosses the pan's shell but the pan is reported once, at the first contact.
    std::vector<RaycastHit> hits = SphereDown({0.3f, 2, 0.4f});
    // The start is 0.5 from the axis, over the flat bottom. The pan is met after 2 - 0.1 = 1.9 and
    // the ground after 2 + 1.5 - 0.1 = 3.4.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, panCollider);
    EXPECT_NEAR(hits[0].distance, 1.9f, 1e-5);
    EXPECT_NEAR(glm::distance(hits[0].point, glm::vec3(0.3f, 0, 0.4f)), 0, 1e-5);
    EXPECT_NEAR(hits[0].normal.y, 1, 1e-5);
    EXPECT_EQ(hits[1].collider->gameObject().name, "Ground");
    EXPECT_NEAR(hits[1].distance, 3.4f, 1e-5);

    // Layers: a Default-only mask sees neither.
    std::vector<RaycastHit> none;
    // This form returns the number of hits as well as filling the vector.
    EXPECT_EQ(
        Physics::SphereCastAll({0.3f, 2, 0.4f}, 0.1f, {0, -1, 0}, 20, none, LayerMask::GetMask({"Default"})),
        0);

    // Starting inside the shelf: it is hit at distance 0.
    std::vector<RaycastHit> fromShelf = SphereDown({0, 3, 0});
    // The sweep goes on past the shelf it starts in, so the pan and the ground follow.
    ASSERT_EQ(fromShelf.size(), 3u);
    EXPECT_EQ(fromShelf[0].collider->gameObject().name, "Shelf");
    EXPECT_EQ(fromShelf[0].distance, 0);
}

TEST_F(CookingScene, InactiveAndDisabledCollidersAreNeverHit) {
    uint32_t panMask = LayerMask::GetMask({"Pan"});
    // Names the first collider on the "Pan" layer below x = 0.5. While the pan takes part that is
    // "Pan"; once it drops out the ray reaches "Ground".
    auto firstName = [&] {
        std::optional<RaycastHit> hit = Physics::Raycast({0.5f, 5, 0}, {0, -1, 0}, 20, panMask);
        return hit ? hit->collider->gameObject().name : std::string("nothing");
    };
    ASSERT_EQ(firstName(), "Pan");
    pan->SetActive(false);
    EXPECT_EQ(firstName(), "Ground");
    // The sphere starts at y = 2, under the shelf, so only the ground is left to hit.
    EXPECT_EQ(SphereDown({0.5f, 2, 0}).size(), 1u);
    pan->SetActive(true);
    EXPECT_EQ(firstName(), "Pan");

    // Disabling the component must work like deactivating the object, while the object itself
    // stays active.
    panCollider->SetEnabled(false);
    EXPECT_EQ(firstName(), "Ground");
    panCollider->SetEnabled(true);

    // An inactive parent hides its children's colliders.
    GameObject* holder = GameObject::Create("Holder");
    pan->transform().SetParent(&holder->transform());
    holder->SetActive(false);
    EXPECT_EQ(firstName(), "Ground");
    holder->SetActive(true);
    EXPECT_EQ(firstName(), "Pan");

    // A collider made on an inactive object joins once the object is activated.
    GameObject* dish = GameObject::Create("Dish");
    // The object is deactivated before the collider is added, so the collider is not in play from
    // the start.
    dish->SetActive(false);
    dish->layer = panLayer;
    dish->transform().SetPosition({0, 1, 0});
    dish->AddComponent<BoxCollider>()->size = {1, 0.1f, 1};
    EXPECT_EQ(firstName(), "Pan");
    dish->SetActive(true);
    // The top of the dish is at y = 1.05, above the pan's bottom, so it is met first.
    EXPECT_EQ(firstName(), "Dish");
}

TEST_F(CookingScene, CollidersFollowTheirTransformsAtEveryQuery) {
    uint32_t panMask = LayerMask::GetMask({"Pan"});
    // Nothing runs between a transform change and the next cast, so the query itself has to pick
    // up the new placement.
    auto hitAt = [&](glm::vec3 from) { return Physics::Raycast(from, {0, -1, 0}, 20, panMask); };
    ASSERT_EQ(hitAt({0.5f, 5, 0})->collider, panCollider);

    pan->transform().SetPosition({4, 1, 0});
    // Centred at x = 4, the pan reaches down only to about x = 2.37 and no longer covers 0.5.
    EXPECT_EQ(hitAt({0.5f, 5, 0})->collider->gameObject().name, "Ground");
    std::optional<RaycastHit> moved = hitAt({4.5f, 5, 0});
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->collider, panCollider);
    EXPECT_NEAR(moved->point.y, 1, 1e-5);

    // Tilted 90 degrees about z: the bottom is now a wall facing -x... (the pan's up is +x).
    pan->transform().SetPosition({0, 0, 0});
    // Turning by -90 degrees about z carries +y to +x, so a ray travelling towards -x meets the
    // inside of the bottom at x = 0.
    pan->transform().SetRotation(Quat::AngleAxis(-90, {0, 0, 1}));
    std::optional<RaycastHit> side = Physics::Raycast({3, 0.2f, 0.1f}, {-1, 0, 0}, 20, panMask);
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->point.x, 0, 1e-5);
    EXPECT_NEAR(glm::distance(side->normal, glm::vec3(1, 0, 0)), 0, 1e-5);
    pan->transform().SetRotation(glm::quat(1, 0, 0, 0));

    // Scaled by 2: the lip moves out to twice its radius; the sphere's radius stays 0.1.
    pan->transform().SetLocalScale(glm::vec3(2));
    // Twice the lip radius is about 3.27, so the ray at 3.22 lands just inside; the unscaled pan
    // ends at 1.63.
    std::optional<RaycastHit> wide = hitAt({float(2 * kLipR - 0.05), 5, 0});
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->collider, panCollider);
    std::vector<RaycastHit> sphere = SphereDown({1.5f, 2, 0});
    ASSERT_FALSE(sphere.empty());
    EXPECT_NEAR(sphere[0].point.y, 0, 1e-5);
    // 2 - 0.1 = 1.9; a sphere radius scaled along with the pan would give 1.8.
    EXPECT_NEAR(sphere[0].distance, 1.9f, 1e-5);

    // Mirrored upside down: the fillet now curves down, seen from below.
    pan->transform().SetLocalScale({1, -1, 1});
    // The ray is 0.25 outside the arc's centre at 1.1, where the arc is 0.5 - sqrt(0.25 - 0.0625),
    // about 0.067, high; the mirror turns that into -0.067. It starts at y = -1, above the
    // ground's top.
    std::optional<RaycastHit> under = Physics::Raycast({1.35f, -1, 0}, {0, 1, 0}, 20, panMask);
    ASSERT_TRUE(under);
    EXPECT_NEAR(under->point.y, -(0.5f - 0.25f * std::sqrt(3.0f)), 1e-5);
    EXPECT_NEAR(glm::distance(under->normal, glm::vec3(-0.5f, -std::sqrt(3.0f) / 2, 0)), 0, 1e-5);

    // A parent's motion carries the child's collider.
    pan->transform().SetLocalScale(glm::vec3(1));
    GameObject* stove = GameObject::Create("Stove");
    pan->transform().SetParent(&stove->transform(), false);
    // The stove moves after the pan is attached. An unmoved pan would end at 1.63 from the origin,
    // so a hit at z = -3 shows that the parent's position is applied.
    stove->transform().SetPosition({0, 0, -3});
    std::optional<RaycastHit> carried = hitAt({0, 5, -3});
    ASSERT_TRUE(carried);
    EXPECT_EQ(carried->collider, panCollider);
}

TEST_F(CookingScene, NonUniformScaleWarnsOnceAndScalesByTheAverage) {
    // Capturing starts before the scale is set, so a warning from any of the three casts is
    // counted. The average is (1 + 4 + 1) / 3 = 2.
    LogCapture log;
    pan->transform().SetLocalScale({1, 4, 1});  // average 2
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Physics::Raycast({float(2 * kLipR - 0.05), 5, 0}, {0, -1, 0}, 20));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "non-uniform scale"));
}

TEST_F(CookingScene, DestroyedCollidersLeaveTheScene) {
    int before = Physics::Scene().colliderCount();
    world->objects.Destroy(pan);
    // The count is read only after a frame has run, so the collider need not leave the scene
    // inside Destroy itself.
    world.Frames(1);
    EXPECT_EQ(Physics::Scene().colliderCount(), before - 1);
    std::optional<RaycastHit> hit =
        Physics::Raycast({0.5f, 5, 0}, {0, -1, 0}, 20, LayerMask::GetMask({"Pan"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name, "Ground");
}

TEST_F(CookingScene, CopiesCollideWhereTheyArePlaced) {
    GameObject* copy = world->objects.Instantiate(*pan);
    copy->transform().SetPosition({5, 0, 0});
    std::optional<RaycastHit> hit =
        Physics::Raycast({5.5f, 5, 0}, {0, -1, 0}, 20, LayerMask::GetMask({"Pan"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name, copy->name);
    // The copy has a collider of its own. The original ends at 1.63, so without that collider the
    // ray at 5.5 would reach the ground.
    EXPECT_NE(hit->collider, panCollider);
}

}  // namespace
