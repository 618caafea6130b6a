/*
 * Reads a fixed table of asset lists, collects the names in their "file" fields and looks for them
 * under the roots. FindMissing only gathers what is absent, while ReportMissing supplies the
 * engine's roots, writes the result to the log and returns the count. A list that cannot be read
 * becomes one more result and does not stop the others.
 */
#include "game/Lib/AssetCheck.h"

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"

namespace {

// The lists and, for each, the arrays whose items name a file in "file".
struct AssetList {
    const char* path;
    std::vector<const char*> arrays;  // empty: every array of the top-level object
};

const std::vector<AssetList>& Lists() {
    static const std::vector<AssetList> lists = {
        {"lib.json", {}},
        {"art/textures.json", {"textures"}},
        {"audio/clips.json", {"clips", "music"}},
    };
    return lists;
}

// The first root with a regular file of that name wins, and a directory does not count. The
// error_code overload makes a filesystem error read as "not here" instead of throwing. An empty
// path means that no root has it.
std::filesystem::path Find(const std::vector<std::filesystem::path>& roots, const std::string& relative) {
    for (const auto& root : roots) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(root / relative, ec)) return root / relative;
    }
    return {};
}

}  // namespace

std::vector<AssetCheck::Missing> AssetCheck::FindMissing(const std::vector<std::filesystem::path>& roots) {
    std::vector<Missing> missing;
    // Shared by all the lists, so a file named twice is looked up once and reported under the
    // first list that names it.
    std::set<std::string> seen;
    for (const AssetList& list : Lists()) {
        const std::filesystem::path path = Find(roots, list.path);
        if (path.empty()) {
            missing.push_back({list.path, "the asset folders"});
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions off, malformed or empty text gives a discarded value, which the next
        // test catches.
        const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
        if (document.is_discarded() || !document.is_object()) {
            missing.push_back({list.path, "the asset folders (unreadable)"});
            continue;
        }
        for (const auto& [key, value] : document.items()) {
            bool wanted = list.arrays.empty();
            for (const char* name : list.arrays) wanted = wanted || key == name;
            if (!wanted || !value.is_array()) continue;
            for (const nlohmann::json& item : value) {
                if (!item.is_object()) continue;
                auto file = item.find("file");
                if (file == item.end() || !file->is_string()) continue;
                const std::string relative = file->get<std::string>();
                if (relative.empty() || !seen.insert(relative).second) continue;
                if (Find(roots, relative).empty()) missing.push_back({relative, list.path});
            }
        }
    }
    return missing;
}

size_t AssetCheck::ReportMissing() {
    const std::vector<std::filesystem::path> roots = engine::AssetRoots();
    const std::vector<Missing> missing = FindMissing(roots);
    if (missing.empty()) {
        engine::Log::Info("Assets: every file the asset lists name is present");
        return 0;
    }
    for (const Missing& m : missing) engine::Log::Error("Missing asset " + m.file + " (named by " + m.listedIn + ")");
    std::string searched;
    for (const auto& root : roots) searched += (searched.empty() ? "" : ", ") + root.string();
    engine::Log::Error(std::to_string(missing.size()) + " assets are missing from " +
                       (searched.empty() ? std::string("(no asset folder found)") : searched) +
                       "; the build makes the generated ones (cmake --build build --target tosspan)");
    return missing.size();
}
