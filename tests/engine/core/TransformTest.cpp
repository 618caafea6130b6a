/*
 * Checks rotation order, spaces, parenting and inverse mappings of transforms on axis-aligned
 * cases that can be worked out by hand. Tests that need a Transform take it from a game object in
 * a fresh TestWorld, while the Euler test uses Quat alone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {
// Compares each component within a tolerance, as rotations computed in floating point rarely give
// exact zeros and ones.
void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(TransformTest, EulerAppliesZThenXThenY) {
    // Z 90 takes +X to +Y; X 90 then takes +Y to +Z; Y 90 then takes +Z to +X.
    ExpectNear(Quat::Euler({90, 90, 90}) * glm::vec3(1, 0, 0), {1, 0, 0});
    ExpectNear(Quat::Euler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
    ExpectNear(Quat::Euler({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
    ExpectNear(Quat::Euler({0, 0, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});
    // Round trip through the decomposition.
    ExpectNear(Quat::ToEuler(Quat::Euler({30, 200, 350})), {30, 200, 350}, 1e-3f);
    // Angles come back without a negative sign: -20 returns as 340, the same rotation 360 degrees
    // on.
    ExpectNear(Quat::ToEuler(Quat::Euler({-20, 10, 5})), {340, 10, 5}, 1e-3f);
}

TEST(TransformTest, RotateInSelfAndWorldSpace) {
    TestWorld world;
    auto& t = GameObject::Create("t")->transform();
    t.SetEulerAngles({0, 90, 0});
    t.Rotate({90, 0, 0}, Space::Self);  // about its own X, which points along world -Z
    ExpectNear(t.forward(), {0, -1, 0});
    t.SetEulerAngles({0, 90, 0});
    t.Rotate({90, 0, 0}, Space::World);  // about world X
    ExpectNear(t.forward(), {1, 0, 0});
    ExpectNear(t.up(), {0, 0, 1});
}

TEST(TransformTest, UpSetterIsShortestArcAndDropsYaw) {
    TestWorld world;
    auto& t = GameObject::Create("t")->transform();
    t.SetEulerAngles({0, 75, 0});
    // The vector need not have unit length. The earlier yaw of 75 degrees is lost, because the new
    // rotation is built from +Y and not from the current one.
    t.SetUp({1, 1, 0});
    ExpectNear(t.up(), glm::normalize(glm::vec3(1, 1, 0)));
    // Shortest arc from +Y about -Z: forward stays +Z.
    ExpectNear(t.forward(), {0, 0, 1});
    // Straight down is opposite to +Y, where no single shortest arc exists, so only up is checked.
    t.SetUp({0, -1, 0});
    ExpectNear(t.up(), {0, -1, 0});
}

TEST(TransformTest, InversePointsAndDirectionsUnderScaleAndParent) {
    TestWorld world;
    auto* parent = GameObject::Create("parent");
    parent->transform().SetPosition({1, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    auto& child = GameObject::Create("child", &parent->transform())->transform();
    child.SetLocalPosition({0, 0, 1});
    // Scale comes first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), turns to
    // (2, 0, 0) and moves to (3, 0, 0).
    ExpectNear(child.position(), {3, 0, 0});

    glm::vec3 p{0.5f, -2, 4};
    ExpectNear(child.InverseTransformPoint(child.TransformPoint(p)), p);
    ExpectNear(parent->transform().TransformPoint({0, 0, 1}), {3, 0, 0});
    // Directions ignore scale; vectors do not.
    ExpectNear(child.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(child.TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(child.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
}

TEST(TransformTest, ReparentingKeepsOrDropsWorldPlacement) {
    TestWorld world;
    auto* a = GameObject::Create("a");
    a->transform().SetPosition({5, 0, 0});
    a->transform().SetEulerAngles({0, 0, 90});
    auto& t = GameObject::Create("t")->transform();
    t.SetPosition({5, 1, 0});
    t.SetParent(&a->transform(), true);
    ExpectNear(t.position(), {5, 1, 0});
    // The offset from a is (0, 1, 0) in the world; undoing a's 90 degrees about Z gives (1, 0, 0).
    ExpectNear(t.localPosition(), {1, 0, 0});
    // With false the local position is kept and reinterpreted, so (1, 0, 0) becomes the world
    // position.
    t.SetParent(nullptr, false);
    ExpectNear(t.position(), {1, 0, 0});
    EXPECT_EQ(a->transform().childCount(), 0);
}

TEST(TransformTest, RotateAroundAndLookAt) {
    TestWorld world;
    auto& t = GameObject::Create("t")->transform();
    t.SetPosition({2, 0, 0});
    t.RotateAround({1, 0, 0}, {0, 1, 0}, 90);
    // The offset (1, 0, 0) from the pivot turns to (0, 0, -1); adding the pivot gives (1, 0, -1).
    ExpectNear(t.position(), {1, 0, -1});
    ExpectNear(t.forward(), {1, 0, 0});
    t.LookAt({1, 5, -1});
    ExpectNear(t.forward(), {0, 1, 0});
}
