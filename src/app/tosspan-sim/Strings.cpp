// tosspan-sim strings [--lang en|jp|id] [--assets DIR]
//
// Prints every entry of the string library as the game shows it in one language: one JSON
// object per line, {"id": entry name, "text": SL::Get of the entry}, in SL::ID order. The text
// has its colour tags and real line breaks (escaped as \n by JSON).
//
// The library is the one the build produced (sl/string_library.json in the built assets),
// reached the way the game reaches it: the asset library's data asset "SL". Without --assets
// the built assets folder is looked for above the executable (the build tree's assets/).
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/GeneralScripts/GameLanguage.h"
#include "game/Lib/Lib.h"
#include "game/SL/SL.h"

namespace {

constexpr const char* kLibraryFile = "sl/string_library.json";

void PrintUsage() { std::cerr << "usage: tosspan-sim strings [--lang en|jp|id] [--assets DIR]\n"; }

// The nearest folder named "assets" holding the string library, from the executable's folder up.
std::string FindBuiltAssets() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    for (std::filesystem::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (std::filesystem::is_regular_file(dir / "assets" / kLibraryFile, error)) return (dir / "assets").string();
        if (dir == dir.root_path()) break;
    }
    return {};
}

bool ParseLanguage(std::string_view name, LanguageType& language) {
    if (name == "en") language = LanguageType::En;
    else if (name == "jp") language = LanguageType::Jp;
    else if (name == "id") language = LanguageType::Id;
    else return false;
    return true;
}

}  // namespace

// Takes the arguments after the command's name.
int RunStrings(int argc, char** argv) {
    LanguageType language = LanguageType::En;
    std::string assets;
    for (int i = 0; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view value;
        if (arg == "--assets" && i + 1 < argc) {
            assets = argv[++i];
            continue;
        }
        if (arg == "--lang" && i + 1 < argc) value = argv[++i];
        else if (arg.rfind("--lang=", 0) == 0) value = arg.substr(7);
        else {
            PrintUsage();
            return 2;
        }
        if (!ParseLanguage(value, language)) {
            std::cerr << "tosspan-sim strings: unknown language \"" << value << "\"\n";
            PrintUsage();
            return 2;
        }
    }

    if (assets.empty()) assets = FindBuiltAssets();
    std::filesystem::path file = std::filesystem::path(assets) / kLibraryFile;
    if (assets.empty() || !std::filesystem::is_regular_file(file)) {
        std::cerr << "tosspan-sim strings: no built string library found; give --assets with the build's assets folder\n";
        return 1;
    }

    engine::World world;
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
    holder->SetCurrentLanguage(language);
    if (!SL::IsInitialized()) {
        std::cerr << "tosspan-sim strings: the string library is not available\n";
        return 1;
    }

    for (int i = 0; i < SL::IDCount; ++i) {
        auto id = static_cast<SL::ID>(i);
        nlohmann::ordered_json line = {{"id", std::string(SL::NameOf(id))}, {"text", SL::Get(id)}};
        std::cout << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}
