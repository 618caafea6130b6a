#pragma once
// The persisted flags: named counters of one-off events of the player's history, stored under
// local/Flags. The fields (Flags::First(), Flags::PlayCount() ...) come from the flag list
// (flags.txt) through the generated _Flags. Per World; main thread only.
//
//     Flags::LoadData();                       // start-up
//     if (!Flags::First()) ++Flags::First();   // saves local/Flags/First as "First,1"
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/Flags/Flag.h"
#include "game/Flags/_Flags.h"

class Prefs;

// Also a scene component, which holds nothing of its own.
class Flags : public engine::Component, public _Flags {
public:
    // The handle on local/Flags.
    static const Prefs& prefs();

    // Loads every flag (a missing one as count 0) and builds the id map.
    static void LoadData();
    // Increments (and saves) the named flag; "No such Flag as " + id for an unknown one.
    static void AddFlag(std::string_view id);
    // Decrements (and saves) the named flag; an unknown id does nothing. Counts may go below 0.
    static void RemoveFlag(std::string_view id);
    // count > 0; false for an empty or unknown id and before LoadData.
    static bool GetFlag(std::string_view id);
    // Every flag field, in list order.
    static std::vector<Flag*> Iterate();
    // id -> flag field; nullptr before LoadData. Borrowed from the current World.
    static const std::map<std::string, Flag*, std::less<>>* GetDictionary();
};
