#pragma once
// Shows an lstring set in the scene in the text element beside it, and redraws it when the
// language changes (also while its object is inactive).
#include "engine/core/Component.h"
#include "game/SL/ILanguage.h"
#include "game/SL/lstring.h"

namespace engine {
class Text;
}

class LanguageSensitiveText : public engine::Component, public ILanguage {
public:
    LanguageSensitiveText() = default;
    // A copy (Instantiate) keeps the settings and finds its own text element.
    LanguageSensitiveText(const LanguageSensitiveText& other) : Component(other), ILanguage(other), message(other.message) {}

    // Scene setting: the text in the three languages.
    lstring message;

    // Puts message.value() into the text element while the string library is loaded (texts are
    // only shown once the game's strings are there).
    void SetText();
    void OnLanguageChange(LanguageType language) override;
    // Logs the English and Japanese texts, for checking a translation.
    void Report() const;

    void Start() override;

private:
    // The text element beside this component, found on first use. Not owned.
    engine::Text* Target();
    engine::Ref<engine::Text> text;
};
