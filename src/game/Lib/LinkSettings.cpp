/*
 * Loads the link settings from their file and finds them again for the current World. The asset
 * library calls LoadLibAsset() when its data assets are first used, and instance() looks the
 * result up under "Links".
 */
#include "game/Lib/LinkSettings.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Lib/Lib.h"
#include "game/Lib/LibEntry.h"

namespace {

// The settings found for a World, remembered after the first successful lookup.
struct LinkSettingsInstance {
    std::shared_ptr<LinkSettings> settings;
};

}  // namespace

LinkSettings* LinkSettings::instance() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    auto& cached = world->registry.Get<LinkSettingsInstance>();
    // A successful lookup is kept, so a later Lib::SetInstance() does not change the settings
    // returned here. A failed one is tried again on the next call.
    if (!cached.settings) {
        Lib* lib = Lib::instance();
        if (!lib) return nullptr;
        cached.settings = std::dynamic_pointer_cast<LinkSettings>(lib->scriptableObject().GetByID("Links"));
        if (!cached.settings) engine::Log::Error("LinkSettings not found.");
    }
    return cached.settings.get();
}

std::shared_ptr<engine::Object> LinkSettings::LoadLibAsset(const LibEntry& entry) {
    std::ifstream in(entry.path, std::ios::binary);
    if (entry.path.empty() || !in) {
        // Names `file` as the manifest has it, since `path` is empty when no root holds the file.
        engine::Log::Error("Lib: cannot read the link settings " + entry.id + " (" + entry.file + ")");
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    std::shared_ptr<LinkSettings> settings = FromJson(text.str(), error);
    if (!settings) {
        engine::Log::Error("Lib: " + entry.path + ": " + error);
        return nullptr;
    }
    settings->name = entry.id;
    return settings;
}
