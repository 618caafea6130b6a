/*
 * Stores votes by id and works out the winner afresh on each read, so no cached result can go
 * stale.
 */
#include "game/GeneralAsset/Priority/PriorityBool.h"

#include <limits>

void PriorityBool::Add(std::string_view id, bool value, int32_t authority) {
    votes.Set(id, Entry{authority, value});
}

void PriorityBool::Remove(std::string_view id) { votes.Erase(id); }

bool PriorityBool::GetValue() const {
    bool result = defaultValue;
    int32_t best = std::numeric_limits<int32_t>::min();
    for (const auto& item : votes) {
        // The strict > keeps the earlier vote on a tie: authorities 5, 7, 7 give the second vote.
        // A vote at INT32_MIN never beats the starting value.
        if (item.value.authority > best) {
            best = item.value.authority;
            result = item.value.value;
        }
    }
    return result;
}

void PriorityBool::Clear() { votes.Clear(); }

std::string PriorityBool::GetReport() const {
    std::string report = ">>";
    for (const auto& item : votes) {
        report += '\n';
        report += item.id;
        report += '_';
        report += std::to_string(item.value.authority);
        report += item.value.value ? " : True" : " : False";
    }
    return report;
}
