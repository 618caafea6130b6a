#pragma once
// A local table of the five best scores, each with a signature, kept under the local tree's
// node named by its id: rows i = 0..4 as <id>_ScrScr_<i> (int) and <id>_ScrSgn_<i> (string).
// Nothing in today's flow makes one; a stage or a mode that wants a high-score table can.
#include <array>
#include <string>

#include "game/GeneralAsset/Save/Prefs.h"

// What a table is for: its id and the level cap of the mode it ranks.
struct LeaderboardData {
    std::string id;
    int levelcap = 0;
};

class LeaderBoard {
public:
    struct ScoreItem {
        int score = 0;
        std::string sign = "N/A";
    };
    static constexpr int kRows = 5;

    // Five rows of 0 and "N/A", then whatever is stored under local/<id>.
    explicit LeaderBoard(std::string id);

    std::string id;
    std::array<ScoreItem, kRows> scores;
    Prefs prefs;

    // Reads rows 0, 1, ... up to the first row whose score is not stored (at most five).
    void LoadData();
    void SaveData() const;
    // Puts (scr, sign) in above the first lower row, the rows below moving down and the last
    // dropping out; equal scores stay ahead. No lower row: nothing changes. Then saves.
    void AddScore(int scr, const std::string& sign);
    // The first row with that score and signature gets `signNew`; then saves.
    void ReplaceSignature(int scr, const std::string& signOld, const std::string& signNew);
    int bestScore() const { return scores[0].score; }
};
