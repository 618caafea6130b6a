#pragma once
// The start-up check of the game's files: every file that one of the game's asset lists names
// must be in the asset folders (engine/core/AssetPaths.h). The lists are lib.json (clips, foods,
// icons, the string library), art/textures.json (the painted textures) and audio/clips.json
// (sounds and music). The generated ones are made by the build's asset tools; a game started
// from a build that did not make them would otherwise draw grey boxes in silence.
//
//     AssetCheck::ReportMissing();   // once, before the scene is built
#include <filesystem>
#include <string>
#include <vector>

class AssetCheck {
public:
    struct Missing {
        std::string file;      // relative to an asset folder, e.g. "textures/egg_raw.png"
        std::string listedIn;  // the list that names it, e.g. "art/textures.json"
    };

    // The files named by the asset lists under `roots` (searched in order) that none of the
    // roots holds, in list order. A list that is itself missing or unreadable counts as missing.
    static std::vector<Missing> FindMissing(const std::vector<std::filesystem::path>& roots);
    // FindMissing over engine::AssetRoots(): logs each missing file as an error, then one line
    // on how to make them, or one information line that all are present. Returns the count.
    static size_t ReportMissing();
};
