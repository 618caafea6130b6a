/*
 * Puts a set of holders, each an id with a level, through adds, removals and clears, and reads
 * back the highest level, the clear checks and the status text. Every test builds its own object,
 * so none depends on another.
 */
#include "game/GeneralAsset/Priority/Disjunction.h"

#include <gtest/gtest.h>

namespace {

TEST(Disjunction, FirstLevelOfAnIdSticks) {
    Disjunction d;
    d.Add(2, "X");
    d.Add(5, "X");
    EXPECT_EQ(d.highestLevel, 2);
    EXPECT_EQ(d.GetStatus(), "->[X, 2]");
    EXPECT_FALSE(d.IsClear());
    // The comparison is strict: with the highest level at 2, a threshold of 3 is clear and 2 is
    // not.
    EXPECT_TRUE(d.IsClear(3));
    EXPECT_FALSE(d.IsClear(2));
}

TEST(Disjunction, NonPositiveLevelsLeaveItClear) {
    Disjunction d;
    d.Add(0, "zero");
    d.Add(-4, "negative");
    EXPECT_EQ(d.highestLevel, 0);
    EXPECT_TRUE(d.IsClear());
    // 0 is not below 0, so a threshold of 0 is not clear.
    EXPECT_FALSE(d.IsClear(0));
    d.Remove("zero");
    EXPECT_EQ(d.highestLevel, 0);  // never below 0, though -4 remains
}

TEST(Disjunction, RemoveRecomputesTheHighestRemainingLevel) {
    Disjunction d;
    d.Add(2, "Save");
    d.Add("Modal");  // level 1
    d.Add(3, "Blocker");
    EXPECT_EQ(d.highestLevel, 3);
    d.Remove("Blocker");
    EXPECT_EQ(d.highestLevel, 2);
    d.Remove("Save");
    EXPECT_EQ(d.highestLevel, 1);
    EXPECT_TRUE(d.IsClear(2));
    EXPECT_FALSE(d.IsClear());
    d.Remove("absent");
    EXPECT_EQ(d.highestLevel, 1);
    d.Remove("Modal");
    EXPECT_EQ(d.highestLevel, 0);
    EXPECT_TRUE(d.IsClear());
}

TEST(Disjunction, StatusListsHoldersInPlaceOrder) {
    Disjunction d;
    EXPECT_EQ(d.GetStatus(), "->");
    d.Add(2, "A");
    d.Add(1, "B");
    EXPECT_EQ(d.GetStatus(), "->[A, 2][B, 1]");
    d.Add(1, "C");
    d.Remove("A");
    d.Add(7, "D");
    // D fills the place A freed, so it comes before B although it was added last.
    EXPECT_EQ(d.GetStatus(), "->[D, 7][B, 1][C, 1]");
    d.Clear();
    EXPECT_EQ(d.highestLevel, 0);
    d.Add("E");
    EXPECT_EQ(d.GetStatus(), "->[E, 1]");
}

}  // namespace
