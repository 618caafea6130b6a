// A stage's record as the store gives it back.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/Scripts/Stage.h"
#include "support/TestWorld.h"

// Every attempt raises the play count by one: a count stored at the top of the 32-bit range (by
// another tool, or a store edited by hand) is read one below it, so the raise cannot overflow.
TEST(StageRecord, APlayCountAtTheTopOfItsRangeLeavesRoomForTheNextAttempt) {
    testing_support::TestWorld world;
    auto stage = Stage::Make("top", lstring("Top"), {});
    stage->prefs.SaveData("playCount", int32_t(INT32_MAX));
    stage->prefs.SaveData("bestScore", int32_t(INT32_MAX));
    stage->LoadData();
    EXPECT_EQ(stage->playCount, INT32_MAX - 1);
    EXPECT_EQ(stage->bestScore, INT32_MAX) << "the best score is only compared";

    stage->playCount += 1;  // the end of an attempt
    stage->SaveData();
    stage->LoadData();
    EXPECT_EQ(stage->playCount, INT32_MAX - 1);

    stage->prefs.SaveData("playCount", int32_t(41));
    stage->LoadData();
    EXPECT_EQ(stage->playCount, 41);
}
