#pragma once
// One entry of the asset library's manifest (assets/lib.json, see docs/asset-library.md): an id
// in one of the six lists, with the file it comes from and any further fields for its loader.
#include <string>
#include <string_view>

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
};
