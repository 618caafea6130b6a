#pragma once
// The older flat way of keeping typed values in the key-value store, one key per value:
// prefId + "_" + id + "_int" / "_float" / "_string" / "_bool" (booleans as 1 or 0).
// The game keeps its data in the preference tree and does not read these keys.
#include <cstdint>
#include <string>

class LegacyPrefs {
public:
    explicit LegacyPrefs(std::string prefId) : prefId(std::move(prefId)) {}

    // The prefix of every key.
    std::string prefId;

    void SaveData(const std::string& id, int32_t value) const;
    void SaveData(const std::string& id, float value) const;
    void SaveData(const std::string& id, const std::string& value) const;
    void SaveData(const std::string& id, const char* value) const { SaveData(id, std::string(value ? value : "")); }
    void SaveData(const std::string& id, bool value) const;

    // Replaces `value` with the stored one when its key exists; otherwise leaves it unchanged.
    void LoadData(const std::string& id, int32_t& value) const;
    void LoadData(const std::string& id, float& value) const;
    void LoadData(const std::string& id, std::string& value) const;
    void LoadData(const std::string& id, bool& value) const;

    // Whether any of the four keys of `id` exists.
    bool CheckData(const std::string& id) const;

private:
    std::string Key(const std::string& id, const char* suffix) const { return prefId + "_" + id + suffix; }
};
