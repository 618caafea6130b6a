/*
 * Finds the built string library on disk and makes it available to the current World. A caller
 * turns a language name into a value first, then installs the library with it; the folder search
 * steps in only when no assets folder was named. The library and the language holder go into
 * shared places, the Lib instance and the current SceneServices, so a World must exist before the
 * install.
 */
#include "StringLibrary.h"

#include <filesystem>
#include <memory>

#include "engine/core/GameObject.h"
#include "game/GeneralScripts/GameLanguage.h"
#include "game/Lib/Lib.h"
#include "game/SL/SL.h"
#include "game/Services/SceneServices.h"

namespace sim {

namespace {

constexpr const char* kLibraryFile = "sl/string_library.json";

// The nearest folder named "assets" holding the string library, from the executable's folder up.
std::string FindBuiltAssets() {
    std::error_code error;
    // The link gives the executable's own path, so the search does not depend on the working
    // directory.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    for (std::filesystem::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (std::filesystem::is_regular_file(dir / "assets" / kLibraryFile, error))
            return (dir / "assets").string();
        // The root is its own parent, so without this stop the loop would never end.
        if (dir == dir.root_path()) break;
    }
    return {};
}

}  // namespace

// Leaves `language` untouched when the name is unknown.
bool ParseLanguage(std::string_view name, LanguageType& language) {
    if (name == "en")
        language = LanguageType::En;
    else if (name == "jp")
        language = LanguageType::Jp;
    else if (name == "id")
        language = LanguageType::Id;
    else
        return false;
    return true;
}

bool UseStringLibrary(std::string assets, LanguageType language, std::string& error) {
    if (assets.empty()) assets = FindBuiltAssets();
    std::filesystem::path file = std::filesystem::path(assets) / kLibraryFile;
    // An empty folder is tested too, as the path would then be relative to the working directory.
    if (assets.empty() || !std::filesystem::is_regular_file(file)) {
        error = "no built string library found; give --assets with the build's assets folder";
        return false;
    }
    auto lib = std::make_shared<Lib>();
    LibEntry entry;
    entry.list = LibList::ScriptableObject;
    entry.id = "SL";
    entry.type = "SL";
    entry.file = kLibraryFile;
    entry.path = file.string();
    lib->AddEntry(entry);
    Lib::SetInstance(lib);

    auto* holder = engine::GameObject::Create("GameLanguage")->AddComponent<GameLanguage>();
    SceneServices::Current().gameLanguage = holder;
    holder->SetCurrentLanguage(language);
    // Asked last, once both the library and the language are in place.
    if (!SL::IsInitialized()) {
        error = "the string library is not available";
        return false;
    }
    return true;
}

}  // namespace sim
