// The music table of a clip manifest, in a file of its own (the fuzz target fuzz/clip_list
// builds it alone).
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "game/GeneralScripts/BGM.h"

// A file that cannot be opened gives an empty text, which ParseEntries reports as having no music
// table.
std::vector<BGM::Entry> BGM::LoadEntries(const std::string& manifestPath, const std::vector<std::string>& roots) {
    std::ifstream file(manifestPath, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return ParseEntries(text.str(), roots, manifestPath);
}

std::vector<BGM::Entry> BGM::LoadGameEntries() {
    const std::filesystem::path manifest = engine::FindAsset("audio/clips.json");
    if (manifest.empty()) {
        engine::Log::Error("BGM: audio/clips.json not found in the asset folders; the game plays no music");
        return {};
    }
    std::vector<std::string> roots;
    for (const auto& root : engine::AssetRoots()) roots.push_back(root.string());
    return LoadEntries(manifest.string(), roots);
}

std::vector<BGM::Entry> BGM::ParseEntries(std::string_view text, const std::vector<std::string>& roots,
                                          const std::string& where) {
    std::vector<Entry> result;
    // With exceptions off, malformed text gives a discarded value instead of throwing.
    const nlohmann::json manifest = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // The order matters: operator[] on a const object must not be given a missing key, so contains
    // is asked first.
    if (manifest.is_discarded() || !manifest.is_object() || !manifest.contains("music") ||
        !manifest["music"].is_array()) {
        engine::Log::Error("BGM: " + where + " has no music table");
        return result;
    }
    const nlohmann::json& music = manifest["music"];
    for (size_t i = 0; i < music.size(); ++i) {
        const nlohmann::json& item = music[i];
        // The index counts from 0, so "music 2" in a message is the third item.
        const std::string at = "BGM: " + where + ", music " + std::to_string(i) + ": ";
        if (!item.is_object()) {
            engine::Log::Error(at + "not an object; left out");
            continue;
        }
        // A missing key succeeds and leaves `out` as it was, so the field keeps its default, such
        // as volume 1. Only a value of the wrong kind fails. From here on `text` names this
        // helper, not the parameter.
        auto text = [&](const char* key, std::string& out) {
            auto it = item.find(key);
            if (it == item.end()) return true;
            if (!it->is_string()) {
                engine::Log::Error(at + "\"" + key + "\" is not a string; left out");
                return false;
            }
            out = it->get<std::string>();
            return true;
        };
        auto number = [&](const char* key, float& out) {
            auto it = item.find(key);
            if (it == item.end()) return true;
            // Anything that is not a number becomes NAN, so the finite check below rejects it too.
            // The range is tested while the value is still a double, since converting one beyond
            // float's range is undefined: 1e39 is above FLT_MAX (about 3.4e38) and is refused, 0.5
            // passes.
            const double value = it->is_number() ? it->get<double>() : NAN;
            if (!std::isfinite(value) || std::fabs(value) > double(FLT_MAX)) {
                engine::Log::Error(at + "\"" + key + "\" is not a number a float holds; left out");
                return false;
            }
            out = float(value);
            return true;
        };
        Entry entry;
        std::string relative;
        // Evaluation stops at the first bad field, so an item logs at most one field error.
        if (!text("id", entry.id) || !text("file", relative) || !number("loop_start", entry.loop_start) ||
            !number("loop_end", entry.loop_end) || !number("volume", entry.volume))
            continue;
        std::string path;
        // The first root holding the file wins: with roots A and B both containing it, A's copy is
        // used. The error_code overload makes a root that cannot be examined count as not found
        // instead of throwing.
        for (const std::string& root : roots) {
            std::error_code ignored;
            if (!relative.empty() && std::filesystem::is_regular_file(std::filesystem::path(root) / relative, ignored)) {
                path = (std::filesystem::path(root) / relative).string();
                break;
            }
        }
        // An item without a "file" key also ends here, because its empty name is never looked up.
        if (path.empty()) {
            engine::Log::Error("BGM: the music " + entry.id + " names a file not found: " + relative);
            continue;
        }
        entry.clip = engine::AudioClip::Stream(path, entry.id);  // music plays from the file
        if (entry.clip) result.push_back(std::move(entry));
    }
    return result;
}
