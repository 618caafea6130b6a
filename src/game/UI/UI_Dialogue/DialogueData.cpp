/*
 * Reads a dialogue from a JSON file into a list of entries and turns those into message profiles
 * on request. LoadLibAsset reads the file and hands its text to FromJson, which checks it and
 * reports a failure through its error string. The entries hold only ids, so text and pictures are
 * looked up anew at each GetProfiles call.
 */
#include "game/UI/UI_Dialogue/DialogueData.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/Lib/Lib.h"
#include "game/Lib/LibEntry.h"
#include "game/SL/SL.h"

// Gives one profile per entry, in order. A texture id that cannot be found just leaves the large
// picture unset.
std::vector<MessageProfile> DialogueData::GetProfiles() const {
    std::vector<MessageProfile> profiles;
    for (const Entry& entry : entries) {
        MessageProfile profile({SL::Get(entry.slID)});
        if (!entry.texture.empty())
            if (Lib* lib = Lib::instance())
                if (std::shared_ptr<engine::Sprite> picture = lib->icon().GetByID(entry.texture))
                    profile.sprite_large = picture->texture;
        profiles.push_back(std::move(profile));
    }
    return profiles;
}

std::shared_ptr<DialogueData> DialogueData::FromJson(std::string_view json, std::string& error) {
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
    // catches.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto list = doc.find("entries");
    if (list == doc.end() || !list->is_array()) {
        error = "no \"entries\" array";
        return nullptr;
    }
    auto data = std::make_shared<DialogueData>();
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& item = (*list)[i];
        // For an item that is not an object this is only a placeholder; the condition below tests
        // is_object first, so it is not read.
        auto slID = item.is_object() ? item.find("slID") : item.end();
        if (!item.is_object() || slID == item.end() || !slID->is_string()) {
            // One bad entry rejects the whole dialogue. The index counts from 0, so a bad second
            // item is reported as entry 1.
            error = "entry " + std::to_string(i) + " has no \"slID\" string";
            return nullptr;
        }
        Entry entry{slID->get<std::string>(), {}};
        if (auto texture = item.find("texture"); texture != item.end()) {
            if (!texture->is_string()) {
                error = "entry " + std::to_string(i) + ": \"texture\" is not a string";
                return nullptr;
            }
            entry.texture = texture->get<std::string>();
        }
        data->entries.push_back(std::move(entry));
    }
    return data;
}

std::shared_ptr<engine::Object> DialogueData::LoadLibAsset(const LibEntry& entry) {
    std::ifstream file(entry.path, std::ios::binary);
    // The message names entry.file, since entry.path may be the empty one.
    if (entry.path.empty() || !file) {
        engine::Log::Error("Lib: the dialogue " + entry.id + " has no readable file (" + entry.file + ").");
        return nullptr;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    std::shared_ptr<DialogueData> data = FromJson(text.str(), error);
    if (!data) {
        engine::Log::Error("Lib: the dialogue " + entry.id + " (" + entry.path + "): " + error);
        return nullptr;
    }
    data->name = entry.id;
    return data;
}
