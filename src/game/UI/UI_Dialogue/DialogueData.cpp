/*
 * Loads stored dialogues for the asset library and turns them into message profiles. The constant
 * below registers LoadLibAsset at program start; it reads the file and leaves the parsing to
 * FromJson. GetProfiles later looks up texts and pictures afresh at each call.
 */
#include "game/UI/UI_Dialogue/DialogueData.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "game/Lib/Lib.h"
#include "game/Lib/LibEntry.h"
#include "game/SL/SL.h"

namespace {
// Every asset library reads "DialogueData" entries with LoadLibAsset.
[[maybe_unused]] const bool kLibraryType = Lib::AddKnownDataAssetType("DialogueData", DialogueData::LoadLibAsset);
}  // namespace

std::vector<MessageProfile> DialogueData::GetProfiles() const {
    std::vector<MessageProfile> profiles;
    for (const Entry& entry : entries) {
        // The entry keeps only the key, so a change of language shows in the next call without
        // loading the dialogue again.
        MessageProfile profile({SL::Get(entry.slID)});
        // A missing library or an unknown picture id just leaves the large picture empty; the
        // message is still added.
        if (!entry.texture.empty())
            if (Lib* lib = Lib::instance())
                if (std::shared_ptr<engine::Sprite> picture = lib->icon().GetByID(entry.texture))
                    profile.sprite_large = picture->texture;
        profiles.push_back(std::move(profile));
    }
    return profiles;
}

std::shared_ptr<engine::Object> DialogueData::LoadLibAsset(const LibEntry& entry) {
    std::ifstream file(entry.path, std::ios::binary);
    // Both failures are logged and give a null asset, so the log is where the reason can be found.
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
