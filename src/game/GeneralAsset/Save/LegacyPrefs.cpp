/*
 * Keeps each typed value under a key built from prefix, id and a type suffix, so one id can hold
 * an int and a string side by side: prefix "p" and id "a" give "p_a_int" and "p_a_string". Loads
 * test for the key first, so the caller's variable doubles as the default.
 */
#include "game/GeneralAsset/Save/LegacyPrefs.h"

#include "engine/storage/KeyValueStore.h"

namespace {
engine::KeyValueStore& Store() { return engine::KeyValueStore::Current(); }
}  // namespace

void LegacyPrefs::SaveData(const std::string& id, int32_t value) const { Store().SetInt(Key(id, "_int"), value); }

void LegacyPrefs::SaveData(const std::string& id, float value) const { Store().SetFloat(Key(id, "_float"), value); }

void LegacyPrefs::SaveData(const std::string& id, const std::string& value) const {
    Store().SetString(Key(id, "_string"), value);
}

void LegacyPrefs::SaveData(const std::string& id, bool value) const { Store().SetInt(Key(id, "_bool"), value ? 1 : 0); }

void LegacyPrefs::LoadData(const std::string& id, int32_t& value) const {
    std::string key = Key(id, "_int");
    if (Store().HasKey(key)) value = Store().GetInt(key);
}

void LegacyPrefs::LoadData(const std::string& id, float& value) const {
    std::string key = Key(id, "_float");
    if (Store().HasKey(key)) value = Store().GetFloat(key);
}

void LegacyPrefs::LoadData(const std::string& id, std::string& value) const {
    std::string key = Key(id, "_string");
    if (Store().HasKey(key)) value = Store().GetString(key);
}

void LegacyPrefs::LoadData(const std::string& id, bool& value) const {
    std::string key = Key(id, "_bool");
    // Only a stored 1 reads as true; 0 or another number gives false.
    if (Store().HasKey(key)) value = Store().GetInt(key) == 1;
}

// Tells that some type is stored under the id, not which one.
bool LegacyPrefs::CheckData(const std::string& id) const {
    for (const char* suffix : {"_int", "_float", "_string", "_bool"})
        if (Store().HasKey(Key(id, suffix))) return true;
    return false;
}
