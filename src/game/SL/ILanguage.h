#pragma once
// A component that shows language-dependent content. GameLanguage::SetLanguage calls every
// component implementing this, on active and inactive objects alike, so a panel opened later
// already shows the new language.
#include "game/SL/LanguageType.h"

class ILanguage {
public:
    virtual ~ILanguage() = default;
    // The current language is already `language` when this is called.
    virtual void OnLanguageChange(LanguageType language) = 0;
};
