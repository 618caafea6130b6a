#pragma once
// Binds the text element beside it to a string-library entry by name, and redraws it when the
// language changes (also while its object is inactive).
#include <string>

#include "engine/core/Component.h"
#include "game/SL/ILanguage.h"

namespace engine {
class Text;
}

class SLText : public engine::Component, public ILanguage {
public:
    SLText() = default;
    // A copy (Instantiate) keeps the settings and finds its own text element.
    SLText(const SLText& other) : Component(other), ILanguage(other), slID(other.slID), removeTag(other.removeTag) {}

    // Scene settings: the entry's name (an SL::ID name, any case), and whether to show the text
    // without its colour tags.
    std::string slID;
    bool removeTag = false;

    // Puts SL::Get(slID) into the text element (tags removed if removeTag). Does nothing while
    // the string library is not loaded.
    void SetText();
    void OnLanguageChange(LanguageType language) override;

    void Start() override;

private:
    // The text element beside this component, found on first use. Not owned.
    engine::Text* Target();
    engine::Ref<engine::Text> text;
};
