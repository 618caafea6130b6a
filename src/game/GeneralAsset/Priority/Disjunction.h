#pragma once
// A set of holders, each under its own id with a level, that tells whether anybody at or above
// a level is holding something back. Uses: the job queue's lock (level 1), the save lock
// (level 2) and the input blocker (callers pass the level; panels pass 1). Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/GeneralAsset/Priority/OrderedSlotMap.h"

class Disjunction {
public:
    Disjunction() = default;

    // The largest level present, never below 0; kept up to date by Add, Remove and Clear.
    // Writable for compatibility, but nothing should write it.
    int32_t highestLevel = 0;

    // Same as Add(1, id).
    void Add(std::string_view id);
    // Adds `id` at `level`. An id already present keeps its level (even against a higher one).
    void Add(int32_t level, std::string_view id);
    // Removes `id` if present and recomputes highestLevel; an absent id changes nothing.
    void Remove(std::string_view id);
    // Removes every holder; highestLevel becomes 0.
    void Clear();
    // No holder above level 0 (highestLevel <= 0).
    bool IsClear() const { return highestLevel <= 0; }
    // No holder at or above `level` (highestLevel < level).
    bool IsClear(int32_t level) const { return highestLevel < level; }
    // "->" then "[<id>, <level>]" per holder in order, e.g. "->[A, 2][B, 1]".
    std::string GetStatus() const;

    // The holders and their levels, in order (read-only).
    const OrderedSlotMap<int32_t>& dict() const { return holders; }

private:
    OrderedSlotMap<int32_t> holders;
};
