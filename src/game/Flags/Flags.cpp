/*
 * Keeps the flag counters of the current World and finds them by name. LoadData() fills the fields
 * from the preferences and maps each stored name to its field. The calls that take a name go
 * through that map, so they find nothing until LoadData() has run. AddFlag() and RemoveFlag()
 * change a flag through its own operators, which also save it.
 */
#include "game/Flags/Flags.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/GeneralAsset/Save/Prefs.h"

namespace {

struct FlagsState {
    // The dictionary holds raw pointers into these fields, so both live and die together in one
    // state object per World.
    _Flags::Fields fields;
    // Made by LoadData; points at `fields`.
    std::optional<std::map<std::string, Flag*, std::less<>>> dictionary;
};

FlagsState& State() { return engine::World::Current().registry.Get<FlagsState>(); }

Flag* Lookup(std::string_view id) {
    auto& dictionary = State().dictionary;
    if (id.empty() || !dictionary) return nullptr;
    auto it = dictionary->find(id);
    return it == dictionary->end() ? nullptr : it->second;
}

}  // namespace

_Flags::Fields& _Flags::CurrentFields() { return State().fields; }

const Prefs& Flags::prefs() {
    static const Prefs handle = Prefs::local().Child("Flags");
    return handle;
}

void Flags::LoadData() {
    FlagsState& state = State();
    // Starts from an empty map, so a repeated load leaves no old entries behind.
    state.dictionary.emplace();
    for (size_t i = 0; i < kCount; ++i) {
        std::string name(kNames[i]);
        Flag& field = state.fields.*kMembers[i];
        // The failsafe has count 0, so a flag with no stored node reads as not set.
        Flag::Load(prefs(), name, field, Flag(name, 0));
        state.dictionary->insert_or_assign(name, &field);
    }
}

void Flags::AddFlag(std::string_view id) {
    if (id.empty()) return;
    Flag* flag = Lookup(id);
    // An id also counts as unknown, and is logged, when LoadData() has not run yet.
    if (!flag) {
        engine::Log::Error("No such Flag as " + std::string(id));
        return;
    }
    ++*flag;
}

void Flags::RemoveFlag(std::string_view id) {
    if (Flag* flag = Lookup(id)) --*flag;
}

bool Flags::GetFlag(std::string_view id) {
    Flag* flag = Lookup(id);
    return flag && bool(*flag);
}

std::vector<Flag*> Flags::Iterate() {
    std::vector<Flag*> all;
    for (auto member : kMembers) all.push_back(&(State().fields.*member));
    return all;
}

const std::map<std::string, Flag*, std::less<>>* Flags::GetDictionary() {
    auto& dictionary = State().dictionary;
    return dictionary ? &*dictionary : nullptr;
}
