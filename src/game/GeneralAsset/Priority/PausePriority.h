#pragma once
// The older twin of Disjunction: the same holder rules under other names, with no status text
// and no IsClear() without a level. Kept for code written against it. Main thread only.
#include <cstdint>
#include <string_view>

#include "game/GeneralAsset/Priority/OrderedSlotMap.h"

class PausePriority {
public:
    // The largest level present, never below 0.
    int32_t highestLevel = 0;

    // Adds `id` at `level`; an id already present keeps its level.
    void AddPause(int32_t level, std::string_view id);
    // Removes `id` if present and recomputes highestLevel.
    void RemovePause(std::string_view id);
    // No holder at or above `level`.
    bool IsClear(int32_t level) const { return highestLevel < level; }
    // Forgets every holder; highestLevel becomes 0.
    void Clear();

    // The holders and their levels, in order (read-only).
    const OrderedSlotMap<int32_t>& pauseData() const { return holders; }

private:
    OrderedSlotMap<int32_t> holders;
};
