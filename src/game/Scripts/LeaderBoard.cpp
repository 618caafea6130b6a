/*
 * Keeps a ranking in descending order, so a row's index is its rank, and writes the whole table
 * back to the preference tree after each call that may change it.
 */
#include "game/Scripts/LeaderBoard.h"

#include "engine/core/Log.h"

namespace {
std::string ScoreKey(const std::string& id, int i) { return id + "_ScrScr_" + std::to_string(i); }
std::string SignKey(const std::string& id, int i) { return id + "_ScrSgn_" + std::to_string(i); }
}  // namespace

// The member id is declared before prefs, so it is already filled when Child(id) reads it; id_ has
// been moved from by then.
LeaderBoard::LeaderBoard(std::string id_) : id(std::move(id_)), prefs(Prefs::local().Child(id)) { LoadData(); }

void LeaderBoard::LoadData() {
    for (int i = 0; i < kRows; ++i) {
        if (!prefs.HasData(ScoreKey(id, i))) break;
        int32_t score = 0;
        prefs.LoadData(ScoreKey(id, i), score, 0);
        std::string sign;
        prefs.LoadData(SignKey(id, i), sign, "");
        scores[size_t(i)] = ScoreItem{score, sign};
    }
}

void LeaderBoard::SaveData() const {
    for (int i = 0; i < kRows; ++i) {
        prefs.SaveData(ScoreKey(id, i), int32_t(scores[size_t(i)].score));
        prefs.SaveData(SignKey(id, i), scores[size_t(i)].sign);
    }
}

void LeaderBoard::AddScore(int scr, const std::string& sign) {
    engine::Log::Info("AddScore " + std::to_string(scr) + "  " + sign);
    for (int i = 0; i < kRows; ++i) {
        if (scores[size_t(i)].score >= scr) continue;
        // Copying from the bottom up moves each row before it is overwritten. Adding 70 to 90, 70,
        // 50, 0, 0 passes the equal 70, stops at i = 2 and gives 90, 70, 70, 50, 0.
        for (int k = kRows - 1; k > i; --k) scores[size_t(k)] = scores[size_t(k - 1)];
        scores[size_t(i)] = ScoreItem{scr, sign};
        break;
    }
    SaveData();
}

void LeaderBoard::ReplaceSignature(int scr, const std::string& signOld, const std::string& signNew) {
    for (ScoreItem& item : scores)
        if (item.score == scr && item.sign == signOld) {
            item.sign = signNew;
            break;
        }
    SaveData();
}
