/*
 * Start and OnLanguageChange both go through SetText, which writes the message in the current
 * language once the string library has entries.
 */
#include "game/SL/LanguageSensitiveText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/SL/SL.h"

void LanguageSensitiveText::Start() { SetText(); }

void LanguageSensitiveText::OnLanguageChange(LanguageType) { SetText(); }

void LanguageSensitiveText::SetText() {
    if (!SL::IsInitialized()) return;
    if (engine::Text* target = Target()) target->SetText(message.value());
}

void LanguageSensitiveText::Report() const { engine::Log::Info(message.en + "\n\n" + message.jp); }

engine::Text* LanguageSensitiveText::Target() {
    // The search repeats while the reference is empty, so a missing Text is logged on each SetText
    // that gets this far.
    if (!text) {
        text = gameObject().GetComponent<engine::Text>();
        if (!text) engine::Log::Error("LanguageSensitiveText on " + gameObject().name + " has no Text beside it.");
    }
    return text.get();
}
