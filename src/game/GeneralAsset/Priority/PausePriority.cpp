/*
 * Keeps highestLevel equal to the largest level held, or 0, after each change to the holders.
 */
#include "game/GeneralAsset/Priority/PausePriority.h"

#include <algorithm>

void PausePriority::AddPause(int32_t level, std::string_view id) {
    if (!holders.TryAdd(id, level)) return;
    highestLevel = std::max(highestLevel, level);
}

void PausePriority::RemovePause(std::string_view id) {
    if (!holders.Erase(id)) return;
    // Restarting from 0 keeps negative levels from showing.
    highestLevel = 0;
    for (const auto& item : holders) highestLevel = std::max(highestLevel, item.value);
}

void PausePriority::Clear() {
    holders.Clear();
    highestLevel = 0;
}
