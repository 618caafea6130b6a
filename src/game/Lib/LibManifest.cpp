/*
 * Turns manifest text into one flat vector of entries: the key picks the list, each array element
 * becomes an entry, and its file is looked up under the roots straight away. Text that is not a
 * JSON object fails the whole parse. Smaller faults are logged and passed over, so one bad entry
 * does not cost the others.
 */
#include "game/Lib/LibManifest.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace {

// Indexed by the value of LibList, so the order must follow the enum; Parse also casts a position
// found here back to a LibList.
constexpr std::string_view kListKeys[LibListCount] = {"audioClip", "food",
                                                      "scriptableObject", "icon", "stage", "tutorialData"};

std::string FindUnder(const std::vector<std::string>& roots, const std::string& file) {
    for (const std::string& root : roots) {
        std::filesystem::path candidate = std::filesystem::path(root) / file;
        std::error_code ignored;
        // The error_code overload reports file system errors without throwing, so a root that
        // cannot be read counts as not having the file.
        if (std::filesystem::is_regular_file(candidate, ignored)) return candidate.lexically_normal().string();
    }
    return {};
}

}  // namespace

std::string_view LibListKey(LibList list) { return kListKeys[size_t(list)]; }

std::string LibEntry::FindFile(const std::string& relative) const { return FindUnder(roots, relative); }

std::optional<std::vector<LibEntry>> LibManifest::Parse(std::string_view json, const std::vector<std::string>& roots,
                                                        std::string& error) {
    nlohmann::json document = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded() || !document.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    std::vector<LibEntry> entries;
    for (const auto& [key, value] : document.items()) {
        // Passed over before the key lookup, which would warn about it as an unknown list.
        if (key == "version") continue;
        int listIndex = -1;
        for (int i = 0; i < LibListCount; ++i)
            if (kListKeys[i] == key) listIndex = i;
        if (listIndex < 0) {
            engine::Log::Warning("Lib: the manifest has an unknown list \"" + key + "\"; ignored.");
            continue;
        }
        if (!value.is_array()) {
            engine::Log::Warning("Lib: the manifest's \"" + key + "\" is not a list; ignored.");
            continue;
        }
        for (const nlohmann::json& item : value) {
            // A missing field and one that is not a string both read as "", so an entry with the
            // number 7 as its id counts as having none.
            auto text = [&](const char* field) {
                auto it = item.find(field);
                return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
            };
            if (!item.is_object() || text("id").empty()) {
                engine::Log::Warning("Lib: an entry of \"" + key + "\" has no id; skipped: " +
                                     item.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
                continue;
            }
            LibEntry entry;
            entry.list = LibList(listIndex);
            entry.id = text("id");
            entry.type = text("type");
            entry.file = text("file");
            entry.json = item.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            entry.roots = roots;
            // An entry that names no file is accepted quietly, with an empty path.
            if (!entry.file.empty()) {
                entry.path = FindUnder(roots, entry.file);
                if (entry.path.empty())
                    engine::Log::Error("Lib: the " + key + " entry " + entry.id + " names a file not found: " +
                                       entry.file);
            }
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}
