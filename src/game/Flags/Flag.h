#pragma once
// A persisted counter of the player's history ("First", "PlayCount"...). Set while its count is
// above 0. Every change of the count saves it at once under local/Flags/<id> as the text
// "<id>,<count>" (a "flag" node).
#include <cstdint>
#include <string>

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
    // Flags::prefs().SaveData(id, *this).
    void Save() const;

    // count + 1 (or - 1), saved; the same flag.
    Flag& operator++();
    Flag& operator--();

    explicit operator bool() const { return _count > 0; }
    explicit operator int32_t() const { return _count; }

    bool operator==(const Flag&) const = default;

private:
    int32_t _count = 0;
};
