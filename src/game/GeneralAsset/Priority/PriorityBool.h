#pragma once
// A yes/no decided by keyed votes, resolved like PriorityGeneric<bool>: the first vote of the
// highest authority wins, no votes give the default. Its report names the authority beside the
// id. Uses: the pan's allowMove (default false) and allowBurn (default true), each panel's
// hidePriority (default true, where true means "shown"). Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/GeneralAsset/Priority/OrderedSlotMap.h"

class PriorityBool {
public:
    struct Entry {
        int32_t authority;
        bool value;
    };

    // No votes, default false.
    PriorityBool() = default;
    explicit PriorityBool(bool defaultValue) : defaultValue(defaultValue) {}

    // The value in force while no vote wins.
    bool defaultValue = false;

    // Casts the vote of `id`, overwriting a present vote's value and authority in place.
    void Add(std::string_view id, bool value, int32_t authority);
    // Withdraws the vote of `id`; an id without a vote is ignored.
    void Remove(std::string_view id);
    // The first vote of the highest authority, else the default (computed on every call).
    bool GetValue() const;
    // Withdraws every vote; the default stays.
    void Clear();
    // ">>", then per vote "\n<id>_<authority> : True|False".
    std::string GetReport() const;

    // The votes in their order (read-only).
    const OrderedSlotMap<Entry>& entries() const { return votes; }

private:
    OrderedSlotMap<Entry> votes;
};
