/*
 * Tracks holders by id and caches their highest level, so IsClear compares one number instead of
 * walking the map.
 */
#include "game/GeneralAsset/Priority/Disjunction.h"

#include <algorithm>

void Disjunction::Add(std::string_view id) { Add(1, id); }

void Disjunction::Add(int32_t level, std::string_view id) {
    // A repeated id changes nothing: with A at 1, Add(2, "A") leaves highestLevel at 1.
    if (!holders.TryAdd(id, level)) return;
    highestLevel = std::max(highestLevel, level);
}

void Disjunction::Remove(std::string_view id) {
    if (!holders.Erase(id)) return;
    // Starting from 0 keeps highestLevel at 0 when only non-positive levels remain.
    highestLevel = 0;
    // The removed holder may have been the highest: dropping A from "[A, 2][B, 1]" gives 1.
    for (const auto& item : holders) highestLevel = std::max(highestLevel, item.value);
}

void Disjunction::Clear() {
    holders.Clear();
    highestLevel = 0;
}

std::string Disjunction::GetStatus() const {
    std::string status = "->";
    for (const auto& item : holders) {
        status += '[';
        status += item.id;
        status += ", ";
        status += std::to_string(item.value);
        status += ']';
    }
    return status;
}
