#pragma once
// One stage: a title, the foods to cook (each with the flips it needs and the seasoning of each
// flip), whether it is always open or how many stars open it, and the player's record on it:
// the best score and how often it was played (finished or failed), kept under
// local/Stage/<name>/bestScore and .../playCount.
//
// Stages are data assets in the asset library (`Lib::instance()->stage()`, the "stage" list of
// assets/lib.json, format in docs/stage-format.md); tests and tools make them in code:
//
//     auto stage = Stage::Make("egg", lstring("Egg"), {{"Egg", 1, {"Salt"}}});
//     Game::instance()->StartGame(stage.get());
//
// The stage's name identifies it: it names its record, and "fryMe" gets its own music.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/GeneralAsset/Save/Prefs.h"
#include "game/SL/lstring.h"

class Food;
struct LibEntry;

class Stage : public engine::Object {
public:
    // One food of the stage: the kind (a food library id), the flips it needs (0: the kind's
    // own), the seasoning summoned at each counted flip ("" for none; absent: the kind's own).
    struct Entry {
        std::string kind;
        int flipNum = 0;
        std::optional<std::vector<std::string>> seasoningIDs;
    };

    lstring title;
    std::vector<Entry> entries;
    bool forceUnlock = false;
    int requiredStars = 0;

    // The saved record.
    int bestScore = 0;
    int playCount = 0;
    // Where the record lives (set by start-up: local/Stage/<name>).
    Prefs prefs{std::string()};

    // A stage made in code; its record lives at local/Stage/<name>.
    static std::shared_ptr<Stage> Make(std::string name, lstring title, std::vector<Entry> entries,
                                       int requiredStars = 0, bool forceUnlock = false);
    // The asset of a "stage" list entry: a JSON file (docs/stage-format.md), its record at
    // local/Stage/<id>. nullptr, with the reason in the log, when the file cannot be read or is
    // malformed.
    static std::shared_ptr<Stage> LoadLibAsset(const LibEntry& entry);
    // The stage a JSON text describes, named `name`, without a place for its record (prefs is
    // the caller's to set); nullptr with `error` set when malformed. Reads nothing else: no
    // scene, no store (StageParse.cpp).
    static std::shared_ptr<Stage> FromJson(std::string name, const std::string& json, std::string& error);

    // The food templates of the stage, in spawn order: one per entry, a copy of the scene's food
    // library template of that kind carrying the entry's flips and seasonings. Made on first use
    // (in the current World, kept across scene loads); an unknown kind is left out with an error.
    std::vector<Food*> foods();

    // Reads "bestScore" and "playCount" from prefs (0 when absent); a play count is read at most
    // one below the 32-bit maximum, so the raise at the end of an attempt cannot overflow.
    void LoadData();
    // Writes both.
    void SaveData() const;
    // Always open when forceUnlock; otherwise when the play controller's totalStars reach
    // requiredStars.
    bool IsUnlocked() const;

private:
    std::vector<engine::Ref<Food>> templates;
};
