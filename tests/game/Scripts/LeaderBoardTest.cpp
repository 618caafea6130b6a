// The local table of five best scores: where a new score goes, equal scores, signatures, storage.
#include <gtest/gtest.h>

#include "game/Scripts/LeaderBoard.h"
#include "support/TestWorld.h"

namespace {

// Flattens the table to its scores, so a whole board compares in one line and the signatures are
// checked apart.
std::vector<int> Scores(const LeaderBoard& b) {
    std::vector<int> s;
    for (const auto& row : b.scores) s.push_back(row.score);
    return s;
}

TEST(LeaderBoard, ANewScoreGoesAboveTheFirstLowerRowAndEqualScoresStayAhead) {
    testing_support::TestWorld world;
    LeaderBoard board("speed");
    // A new board is already full, with five rows of score 0 signed "N/A", so the first real
    // scores push placeholders out.
    EXPECT_EQ(Scores(board), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(board.scores[0].sign, "N/A");
    board.AddScore(50, "a");
    board.AddScore(80, "b");
    board.AddScore(50, "c");
    EXPECT_EQ(Scores(board), (std::vector<int>{80, 50, 50, 0, 0}));
    EXPECT_EQ(board.scores[1].sign, "a") << "the earlier equal score stays ahead";
    EXPECT_EQ(board.scores[2].sign, "c");
    board.AddScore(10, "d");
    // Before this the rows are 80, 50, 50, 10, 0. 90 enters at the top, all others move down one
    // and the last 0 drops out.
    board.AddScore(90, "e");
    board.AddScore(-5, "f");  // nothing lower: the table stays as it was
    EXPECT_EQ(Scores(board), (std::vector<int>{90, 80, 50, 50, 10}));
    EXPECT_EQ(board.bestScore(), 90);
    // Score and signature must both match: the row of "a" also has 50 but keeps its sign.
    board.ReplaceSignature(50, "c", "z");
    EXPECT_EQ(board.scores[3].sign, "z");
    EXPECT_EQ(board.scores[2].sign, "a") << "only the row with that signature changes";

    // A second board with the same name reads what the first one stored, though the test never
    // calls a save; both AddScore and ReplaceSignature must have written their changes.
    LeaderBoard again("speed");
    EXPECT_EQ(Scores(again), (std::vector<int>{90, 80, 50, 50, 10}));
    EXPECT_EQ(again.scores[3].sign, "z");
}

}  // namespace
