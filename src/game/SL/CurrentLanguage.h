#pragma once
// The language the game's texts are shown in, as the scene's language holder has it (GameLanguage,
// in GeneralScripts, above this folder). The texts here read it through this hook; the holder's
// own file connects it once as the program starts, so the strings name nothing above them.
//
//     LanguageType shown = CurrentLanguage::Get().value_or(LanguageType::En);
#include <functional>
#include <optional>

#include "game/SL/LanguageType.h"

struct CurrentLanguage {
    // The holder's language; nothing when the scene has no holder.
    static std::optional<LanguageType> Get();
    // Gives the holder `language` (its own change hook runs; no listener is told); false when the
    // scene has no holder.
    static bool Set(LanguageType language);

    struct Holder {
        std::function<std::optional<LanguageType>()> get;
        std::function<bool(LanguageType)> set;
    };
    // Connects the holder (once, from the holder's file); always true.
    static bool Connect(Holder holder);
};
