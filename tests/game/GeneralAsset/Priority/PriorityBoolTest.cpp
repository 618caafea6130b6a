/*
 * Adds named true or false votes with an authority and checks which one decides the value, falling
 * back to the constructor's default when no vote does. Place order breaks ties, so the tests also
 * watch how updates and removals move places, with GetReport showing that order.
 */
#include "game/GeneralAsset/Priority/PriorityBool.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(PriorityBool, PanVotesResolveByAuthority) {
    PriorityBool allowMove;
    EXPECT_FALSE(allowMove.GetValue());
    allowMove.Add("Game", true, 1);
    EXPECT_TRUE(allowMove.GetValue());
    allowMove.Add("Game_Fail", false, 15);
    EXPECT_FALSE(allowMove.GetValue());
    allowMove.Remove("Game_Fail");
    EXPECT_TRUE(allowMove.GetValue());
}

TEST(PriorityBool, TieGoesToTheVoteAddedFirst) {
    PriorityBool p;
    p.Add("first", true, 3);
    p.Add("second", false, 3);
    EXPECT_TRUE(p.GetValue());
    p.Add("second", false, 3);  // updating the later vote keeps its place
    EXPECT_TRUE(p.GetValue());
    p.Remove("first");
    EXPECT_FALSE(p.GetValue());
}

TEST(PriorityBool, NewVoteTakesTheFreedPlaceAheadOfLaterOnes) {
    PriorityBool p;
    p.Add("A", false, 1);
    p.Add("B", false, 1);
    p.Add("C", false, 1);
    p.Remove("A");
    // D takes A's place, and at equal authority the first place wins, so its true beats the older
    // B and C.
    p.Add("D", true, 1);
    EXPECT_TRUE(p.GetValue());
    EXPECT_EQ(p.GetReport(), ">>\nD_1 : True\nB_1 : False\nC_1 : False");
}

TEST(PriorityBool, AddOverwritesAuthorityEvenWhenLower) {
    PriorityBool p;
    p.Add("low", true, 5);
    p.Add("high", false, 10);
    // Had the authority stayed at 10, "high" would still win with false; at 1 it loses to "low" at
    // 5.
    p.Add("high", false, 1);
    EXPECT_TRUE(p.GetValue());
}

TEST(PriorityBool, ExtremeAuthoritiesAndVotesEqualToTheDefault) {
    PriorityBool p(true);
    p.Add("floor", false, INT_MIN);  // can never win
    EXPECT_TRUE(p.GetValue());
    p.Add("negative", false, -7);  // negatives take part normally
    EXPECT_FALSE(p.GetValue());
    p.Add("same", true, -3);  // a vote equal to the default still wins
    // Authority -3 beats -5 and -7. If votes equal to the default were skipped, "lower" would win
    // with false.
    p.Add("lower", false, -5);
    EXPECT_TRUE(p.GetValue());
    EXPECT_EQ(p.GetReport(), ">>\nfloor_-2147483648 : False\nnegative_-7 : False\nsame_-3 : True\nlower_-5 : False");
}

TEST(PriorityBool, ClearKeepsTheDefault) {
    PriorityBool shown(true);
    shown.Add("UI", false, 2);
    shown.Clear();
    EXPECT_TRUE(shown.GetValue());
    EXPECT_EQ(shown.GetReport(), ">>");
    shown.Remove("absent");
    EXPECT_TRUE(shown.GetValue());
}

}  // namespace
