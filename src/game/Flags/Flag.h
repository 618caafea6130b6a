#pragma once
// A persisted counter of the player's history ("First", "PlayCount"...). Set while its count is
// above 0. Every change of the count saves it at once under local/Flags/<id> as the text
// "<id>,<count>" (a "flag" node).
#include <cstdint>
#include <string>

#include "game/GeneralAsset/Save/PrefsFlag.h"

class Prefs;

class Flag {
public:
    Flag() = default;
    // A flag at `count`; nothing is saved until the count is changed.
    explicit Flag(std::string id, int32_t count = 0) : id(std::move(id)), _count(count) {}

    // The flag's name and its key under local/Flags.
    std::string id;

    int32_t count() const { return _count; }
    // Sets the count and saves the flag.
    void SetCount(int32_t value);
    // Flags::prefs().SaveData(id, stored()).
    void Save() const;
    // What a "flag" node holds of it.
    PrefsFlag stored() const { return PrefsFlag{id, _count}; }
    // The flag stored at `key` of `prefs`: a new flag of the stored name, whose count is then set
    // (and so saved again). False, with `value` = `failsafe`, when there is no such node or it
    // holds no flag (logged).
    static bool Load(const Prefs& prefs, const std::string& key, Flag& value, const Flag& failsafe);

    // count + 1 (or - 1), saved; the same flag.
    Flag& operator++();
    Flag& operator--();

    explicit operator bool() const { return _count > 0; }
    explicit operator int32_t() const { return _count; }

    bool operator==(const Flag&) const = default;

private:
    int32_t _count = 0;
};
