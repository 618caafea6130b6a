#include "game/Flags/Flag.h"

#include "game/Flags/Flags.h"
#include "game/GeneralAsset/Save/Prefs.h"

void Flag::SetCount(int32_t value) {
    _count = value;
    Save();
}

void Flag::Save() const { Flags::prefs().SaveData(id, stored()); }

bool Flag::Load(const Prefs& prefs, const std::string& key, Flag& value, const Flag& failsafe) {
    PrefsFlag read;
    if (!prefs.LoadData(key, read, failsafe.stored())) {
        value = failsafe;
        return false;
    }
    // Setting the count saves the flag: loading rewrites each stored flag with the same value.
    Flag loaded{std::move(read.id)};
    loaded.SetCount(read.count);
    value = std::move(loaded);
    return true;
}

Flag& Flag::operator++() {
    // Wraps at the ends of the 32-bit range, as the stored counts always have.
    SetCount(int32_t(uint32_t(_count) + 1u));
    return *this;
}

Flag& Flag::operator--() {
    SetCount(int32_t(uint32_t(_count) - 1u));
    return *this;
}
