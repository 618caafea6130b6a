#pragma once
// A value decided by keyed votes. Every owner that wants a say registers a vote under its own
// id, with a value and an integer authority; the value in force is the vote of the highest
// authority, and among equal highest authorities the vote that stands first in the map's order
// (see OrderedSlotMap: first-added place, freed places reused as a stack). With no votes the
// default holds. Nothing is cached: GetValue() works it out afresh on every call.
//
// Uses: the master volume (PriorityGeneric<float>, default 1) and the music choice
// (PriorityGeneric<std::shared_ptr<BGMProfile>>, default none). For object values hold a
// std::shared_ptr: the object lives while some vote or other holder refers to it.
// Main thread only.
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "game/GeneralAsset/Priority/OrderedSlotMap.h"
#include "game/GeneralAsset/Priority/PriorityText.h"

template <class T>
class PriorityGeneric {
public:
    struct Entry {
        int32_t authority;
        T value;
    };

    // No votes; the default is T's zero value (0, false, or no object).
    PriorityGeneric() : defaultValue{} {}
    explicit PriorityGeneric(T defaultValue) : defaultValue(std::move(defaultValue)) {}

    // The value in force while no vote wins.
    T defaultValue;

    // Casts the vote of `id`: a present vote gets both its value and its authority overwritten
    // in place (a lower authority lowers it); a new id takes the next place.
    void Add(std::string_view id, T value, int32_t authority) {
        votes.Set(id, Entry{authority, std::move(value)});
    }

    // Withdraws the vote of `id`; an id without a vote is ignored.
    void Remove(std::string_view id) { votes.Erase(id); }

    // Withdraws every vote whose value satisfies `condition` (a function from T to bool).
    // The others keep their places.
    template <class Condition>
        requires std::predicate<Condition&, const T&>
    void Remove(Condition condition) {
        for (const std::string& id : votes.Ids()) {
            const Entry* entry = votes.Find(id);
            if (entry && condition(entry->value)) votes.Erase(id);
        }
    }

    // The value in force: the first vote of the highest authority, else the default. A vote at
    // authority INT32_MIN can never win.
    T GetValue() const {
        const T* result = &defaultValue;
        int32_t best = std::numeric_limits<int32_t>::min();
        for (const auto& item : votes) {
            if (item.value.authority > best) {
                best = item.value.authority;
                result = &item.value.value;
            }
        }
        return *result;
    }

    // Withdraws every vote; the default stays.
    void Clear() { votes.Clear(); }

    // ">>", then per vote "\n<id> : <value> auth<authority>", then "\n-><value in force>".
    std::string GetReport() const {
        std::string report = ">>";
        for (const auto& item : votes) {
            report += '\n';
            report += item.id;
            report += " : ";
            report += ToPriorityText(item.value.value);
            report += " auth";
            report += std::to_string(item.value.authority);
        }
        report += "\n->";
        report += ToPriorityText(GetValue());
        return report;
    }

    // The votes in their order (read-only).
    const OrderedSlotMap<Entry>& entries() const { return votes; }

private:
    OrderedSlotMap<Entry> votes;
};
