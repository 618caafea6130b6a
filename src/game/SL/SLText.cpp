/*
 * Fetches a library entry, optionally strips its tags and puts it into the neighbouring text
 * element, at start and again on each language change.
 */
#include "game/SL/SLText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/SL/SL.h"
#include "game/SL/SLMarkup.h"

void SLText::Start() { SetText(); }

void SLText::OnLanguageChange(LanguageType) { SetText(); }

void SLText::SetText() {
    if (!SL::IsInitialized()) return;
    std::string shown = SL::Get(slID);
    if (removeTag) shown = SLMarkup::RemoveTags(shown);
    if (engine::Text* target = Target()) target->SetText(std::move(shown));
}

engine::Text* SLText::Target() {
    // A failed lookup is not remembered, so the next call searches and logs again.
    if (!text) {
        text = gameObject().GetComponent<engine::Text>();
        if (!text) engine::Log::Error("SLText on " + gameObject().name + " has no Text beside it.");
    }
    return text.get();
}
