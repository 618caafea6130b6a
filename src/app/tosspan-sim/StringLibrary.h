#pragma once
// The built string library for the commands that print texts (strings, type): found in the
// build's assets and made the current World's library, with a language holder.
#include <string>
#include <string_view>

#include "game/SL/LanguageType.h"

namespace sim {

// "en", "jp" or "id"; false for anything else.
bool ParseLanguage(std::string_view name, LanguageType& language);

// Gives the current World the string library of `assets` (empty: the nearest folder named
// "assets" above the executable that holds one, i.e. the build tree's) as the asset library's
// "SL", and a language holder set to `language`. False, with the reason in `error`, when no
// library is found or it does not load.
bool UseStringLibrary(std::string assets, LanguageType language, std::string& error);

}  // namespace sim
