/*
 * Turns a JSON file of addresses into one settings object and hands it out per World. LoadLibAsset
 * reads the file and passes its text to FromJson, which checks every field and stops at the first
 * fault, so a caller gets complete settings or none. instance() then fetches the finished object
 * from the asset library by its id and remembers it in the World's registry.
 */
#include "game/Scripts/LinkSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Lib/Lib.h"
#include "game/Lib/LibEntry.h"

namespace {

// The settings found for a World, remembered after the first successful lookup.
struct LinkSettingsInstance {
    std::shared_ptr<LinkSettings> settings;
};

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() > prefix.size() && text.substr(0, prefix.size()) == prefix;
}

}  // namespace

LinkSettings* LinkSettings::instance() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    auto& cached = world->registry.Get<LinkSettingsInstance>();
    // Only a success is remembered: after a failed lookup the next call searches again, and logs
    // again if the asset is still absent.
    if (!cached.settings) {
        Lib* lib = Lib::instance();
        if (!lib) return nullptr;
        // The cast also gives null when "Links" names an asset of another type, so that case ends
        // in the same error.
        cached.settings = std::dynamic_pointer_cast<LinkSettings>(lib->scriptableObject().GetByID("Links"));
        if (!cached.settings) engine::Log::Error("LinkSettings not found.");
    }
    return cached.settings.get();
}

bool LinkSettings::IsOpenableAddress(std::string_view address) {
    for (char c : address)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return StartsWith(address, "https://") || StartsWith(address, "http://") || StartsWith(address, "mailto:");
}

std::unique_ptr<LinkSettings> LinkSettings::FromJson(std::string_view json, std::string& error) {
    // With exceptions off, malformed text comes back as a discarded value, which the next test
    // turns into an error message.
    nlohmann::json document = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded() || !document.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto settings = std::make_unique<LinkSettings>();
    // Shared by the two single addresses and the link rows; `where` names the field in the
    // message. `out` is written before it is checked, so after a failure it holds the refused text
    // and the caller must drop the settings.
    auto address = [&](const nlohmann::json& value, const std::string& where, std::string& out) {
        if (!value.is_string()) {
            error = where + " is not a string";
            return false;
        }
        out = value.get<std::string>();
        if (!IsOpenableAddress(out)) {
            error = where + " \"" + out + "\" is not an https://, http:// or mailto: address";
            return false;
        }
        return true;
    };

    // Each key is paired with a pointer to the member it fills, so both required addresses go
    // through the same checks.
    for (auto [key, out] : {std::pair{"store", &settings->storeAddress}, std::pair{"donation", &settings->donationAddress}}) {
        auto value = document.find(key);
        if (value == document.end()) {
            error = std::string("\"") + key + "\" is missing";
            return nullptr;
        }
        if (!address(*value, std::string("\"") + key + "\"", *out)) return nullptr;
    }

    auto links = document.find("links");
    // An empty array passes: the link list may have no rows.
    if (links == document.end() || !links->is_array()) {
        error = "\"links\" is missing or not an array";
        return nullptr;
    }
    for (size_t i = 0; i < links->size(); ++i) {
        const nlohmann::json& row = (*links)[i];
        const std::string where = "links[" + std::to_string(i) + "]";
        if (!row.is_object()) {
            error = where + " is not an object";
            return nullptr;
        }
        Link link;
        auto title = row.find("title");
        if (title == row.end() || !title->is_string() || title->get<std::string>().empty()) {
            error = where + ".title is missing or not a string";
            return nullptr;
        }
        link.title = title->get<std::string>();
        // The icon may be left out, which keeps it empty, but a present one must be a string; a
        // JSON null is refused.
        if (auto icon = row.find("icon"); icon != row.end()) {
            if (!icon->is_string()) {
                error = where + ".icon is not a string";
                return nullptr;
            }
            link.icon = icon->get<std::string>();
        }
        auto target = row.find("address");
        if (target == row.end()) {
            error = where + ".address is missing";
            return nullptr;
        }
        if (!address(*target, where + ".address", link.address)) return nullptr;
        settings->links.push_back(std::move(link));
    }
    return settings;
}

std::shared_ptr<engine::Object> LinkSettings::LoadLibAsset(const LibEntry& entry) {
    std::ifstream in(entry.path, std::ios::binary);
    if (entry.path.empty() || !in) {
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
    // FromJson knows nothing of the library entry, so the name is set here.
    settings->name = entry.id;
    return settings;
}
