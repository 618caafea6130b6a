// DialogueData's reader of a dialogue file, in a file of its own (the fuzz target
// fuzz/dialogue_data builds it alone).
#include <nlohmann/json.hpp>

#include "game/UI/UI_Dialogue/DialogueData.h"

// Turns dialogue text into entries, all or nothing: the first bad entry sets `error` and returns
// null, and the entries read before it are dropped. An empty "entries" array is valid and gives a
// dialogue without entries. `error` is left untouched on success.
std::shared_ptr<DialogueData> DialogueData::FromJson(std::string_view json, std::string& error) {
    // The last argument turns exceptions off; malformed text comes back as a discarded value,
    // tested next.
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
        // Only an object is searched for the key. For anything else the end iterator is a filler,
        // and the test below stops at is_object.
        auto slID = item.is_object() ? item.find("slID") : item.end();
        if (!item.is_object() || slID == item.end() || !slID->is_string()) {
            error = "entry " + std::to_string(i) + " has no \"slID\" string";
            return nullptr;
        }
        Entry entry{slID->get<std::string>(), {}};
        // Absent is fine, but a present value must be a string: "texture": null in the first entry
        // gives the error for entry 0.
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
