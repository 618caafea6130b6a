// tosspan-sim strings [--lang en|jp|id] [--assets DIR]
//
// Prints every entry of the string library as the game shows it in one language: one JSON
// object per line, {"id": entry name, "text": SL::Get of the entry}, in SL::ID order. The text
// has its colour tags and real line breaks (escaped as \n by JSON).
//
// The library is the one the build produced (sl/string_library.json in the built assets),
// reached the way the game reaches it: the asset library's data asset "SL". Without --assets
// the built assets folder is looked for above the executable (the build tree's assets/).
#include <iostream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "game/SL/SL.h"

#include "StringLibrary.h"

namespace {

void PrintUsage() { std::cerr << "usage: tosspan-sim strings [--lang en|jp|id] [--assets DIR]\n"; }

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
        if (!sim::ParseLanguage(value, language)) {
            std::cerr << "tosspan-sim strings: unknown language \"" << value << "\"\n";
            PrintUsage();
            return 2;
        }
    }

    engine::World world;
    std::string error;
    if (!sim::UseStringLibrary(assets, language, error)) {
        std::cerr << "tosspan-sim strings: " << error << "\n";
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
