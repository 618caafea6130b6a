/*
 * Checks that sIns::Get finds the first component of a type in the current world and keeps its
 * answer, null included, for as long as that world lives.
 */
#include "game/GeneralScripts/sIns.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/TestWorld.h"

namespace {

struct Stove : engine::Component {};
struct Dish : engine::Component {};

TEST(sIns, RemembersTheFirstComponentOrItsAbsence) {
    testing_support::TestWorld world;
    Stove* first = engine::GameObject::Create("Stove")->AddComponent<Stove>();
    engine::GameObject::Create("Stove2")->AddComponent<Stove>();
    EXPECT_EQ(sIns::Get<Stove>(), first);
    EXPECT_EQ(sIns::Get<Dish>(), nullptr);
    engine::GameObject::Create("Dish")->AddComponent<Dish>();
    EXPECT_EQ(sIns::Get<Dish>(), nullptr);  // the absence is remembered
    EXPECT_EQ(sIns::Get<Stove>(), first);
}

TEST(sIns, EachWorldStartsClean) {
    {
        testing_support::TestWorld world;
        EXPECT_EQ(sIns::Get<Dish>(), nullptr);
    }
    // The null remembered for Dish belongs to the world destroyed at the inner brace, so this
    // second world has to search afresh and find the new component.
    testing_support::TestWorld world;
    Dish* dish = engine::GameObject::Create("Dish")->AddComponent<Dish>();
    EXPECT_EQ(sIns::Get<Dish>(), dish);
}

}  // namespace
