#pragma once
// A stored dialogue: entries of a string-library key and a large picture, each made into one
// message profile. A data asset of the library (type "DialogueData", docs/asset-library.md):
//
//     {"entries": [{"slID": "Tutorial_First001", "texture": "Story_Cooking"}, ...]}
//
// "texture" is an id of the library's icon list (its picture's texture is shown); empty or
// absent: no picture.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/UI/UI_Dialogue/MessageProfile.h"

struct LibEntry;

class DialogueData : public engine::Object {
public:
    struct Entry {
        std::string slID;
        std::string texture;
    };
    std::vector<Entry> entries;

    // One profile per entry: the one message SL::Get(slID) in the current language, the
    // entry's picture as the large picture, middle centre, skippable.
    std::vector<MessageProfile> GetProfiles() const;

    // Reads the JSON above; nothing, with the reason in `error`, when it is not such a text.
    static std::shared_ptr<DialogueData> FromJson(std::string_view json, std::string& error);
    // The library's factory: the entry's file read with FromJson and named by the entry's id.
    static std::shared_ptr<engine::Object> LoadLibAsset(const LibEntry& entry);
};
