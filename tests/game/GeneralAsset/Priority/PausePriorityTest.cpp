/*
 * Drives pauses through the same rules as Disjunction: the first level of an id stays, and removal
 * recomputes the maximum.
 */
#include "game/GeneralAsset/Priority/PausePriority.h"

#include <gtest/gtest.h>

namespace {

TEST(PausePriority, FollowsTheDisjunctionRules) {
    PausePriority p;
    EXPECT_TRUE(p.IsClear(1));
    p.AddPause(2, "Menu");
    p.AddPause(5, "Menu");
    p.AddPause(1, "Ad");
    EXPECT_EQ(p.highestLevel, 2);
    EXPECT_FALSE(p.IsClear(2));
    p.RemovePause("Menu");
    EXPECT_EQ(p.highestLevel, 1);
    EXPECT_TRUE(p.IsClear(2));
    p.AddPause(3, "Story");
    // Story took the place Menu freed, ahead of Ad.
    EXPECT_EQ(p.pauseData().Ids(), (std::vector<std::string>{"Story", "Ad"}));
    p.Clear();
    EXPECT_EQ(p.highestLevel, 0);
    EXPECT_TRUE(p.pauseData().empty());
    p.RemovePause("Story");
    EXPECT_TRUE(p.IsClear(1));
}

}  // namespace
