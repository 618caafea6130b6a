// tosspan-sim strings [--lang en|jp|id]
//
// Prints every entry of the string library as the game shows it in one language: one JSON
// object per line, {"id": entry name, "text": SL::Get of the entry}, in SL::ID order. The text
// has its colour tags and real line breaks (escaped as \n by JSON).
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/GeneralScripts/GameLanguage.h"
#include "game/SL/SL.h"

namespace {

void PrintUsage() { std::cerr << "usage: tosspan-sim strings [--lang en|jp|id]\n"; }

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
    for (int i = 0; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view value;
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

    engine::World world;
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
