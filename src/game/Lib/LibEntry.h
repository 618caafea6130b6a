#pragma once
// One entry of the asset library's manifest (assets/lib.json, see docs/asset-library.md): an id
// in one of the six lists, with the file it comes from and any further fields for its loader.
#include <string>
#include <string_view>
#include <vector>

// The library's lists, in manifest order. Stored nowhere; the values may change.
enum class LibList { AudioClip, Food, ScriptableObject, Icon, Stage, TutorialData };
inline constexpr int LibListCount = 6;

// The manifest key of a list: "audioClip", "food", "scriptableObject", "icon", "stage",
// "tutorialData".
std::string_view LibListKey(LibList list);

struct LibEntry {
    LibList list = LibList::AudioClip;
    // The item's name, which lookups match ignoring case.
    std::string id;
    // The "type" field ("" when absent); data assets (the scriptableObject list) need one.
    std::string type;
    // The "file" field as written ("" when absent), relative to an asset root.
    std::string file;
    // `file` found under the first asset root that has it; "" when absent or not found.
    std::string path;
    // The whole entry as JSON text, for loaders that read more fields.
    std::string json;
    // The asset roots the manifest was read with, in search order: where a loader looks for the
    // further files an item's own file names (an album's pictures).
    std::vector<std::string> roots;

    // `file` (relative to an asset root) under the first of `roots` that has it; "" when none.
    std::string FindFile(const std::string& file) const;
};
