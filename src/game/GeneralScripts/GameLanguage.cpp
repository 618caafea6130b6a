/*
 * Holds the current language, supplies it to the strings through CurrentLanguage and keeps it in
 * Prefs. Changes pass through SetCurrentLanguage, which fires OnChange; SetLanguage then also
 * notifies the ILanguage components. LoadData restores the stored value or, without one, detects
 * and saves it.
 */
#include "game/GeneralScripts/GameLanguage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/SystemLanguage.h"
#include "game/GeneralAsset/Save/Prefs.h"
#include "game/SL/CurrentLanguage.h"
#include "game/SL/ILanguage.h"
#include "game/Services/Instance.h"

namespace {

// GetIndex and SetIndex share this order, so Jp is 1 in both; reordering the array changes what
// every index means.
constexpr LanguageType kDeclaredOrder[] = {LanguageType::En, LanguageType::Jp, LanguageType::Id};

// The strings (SL) read the current language from the scene's holder.
[[maybe_unused]] const bool kConnected = CurrentLanguage::Connect({
    [] {
        // Looked up on each call rather than kept, so the strings follow whichever holder the
        // scene has now.
        const GameLanguage* holder = GameLanguage::instance();
        return holder ? std::optional<LanguageType>(holder->currentLanguage()) : std::nullopt;
    },
    [](LanguageType language) {
        GameLanguage* holder = GameLanguage::instance();
        if (holder) holder->SetCurrentLanguage(language);
        return holder != nullptr;
    },
});

}  // namespace

GameLanguage* GameLanguage::instance() { return OptionalInstance(&SceneServices::gameLanguage); }

void GameLanguage::SetCurrentLanguage(LanguageType language) {
    _currentLanguage = language;
    // Runs after the assignment, so a handler reading currentLanguage() gets the new value. It
    // also runs when the language is set to the one already in use.
    if (OnChange) OnChange();
}

void GameLanguage::SetLanguage(LanguageType language) {
    SetCurrentLanguage(language);
    for (ILanguage* listener : engine::FindObjectsOfType<ILanguage>(/*includeInactive=*/true))
        listener->OnLanguageChange(language);
}

void GameLanguage::LoadData() {
    const Prefs handle = prefs();
    if (handle.HasData("currentLanguage")) {
        handle.LoadData("currentLanguage", _currentLanguage, LanguageType::En);
        return;
    }
    SetCurrentLanguage(FromSystemLanguageCode(engine::SystemLanguage::Code()));
    // Stored at once, so the next launch takes the branch above and a later change of the device's
    // language has no effect.
    SaveData();
}

void GameLanguage::SaveData() const { prefs().SaveData("currentLanguage", _currentLanguage); }

int GameLanguage::GetIndex(LanguageType language) {
    for (int i = 0; i < int(std::size(kDeclaredOrder)); ++i)
        if (kDeclaredOrder[i] == language) return i;
    return -1;
}

void GameLanguage::SetIndex(int i) {
    if (i < 0 || i >= int(std::size(kDeclaredOrder))) return;
    SetCurrentLanguage(kDeclaredOrder[i]);
}

LanguageType GameLanguage::FromSystemLanguageCode(const std::string& code) {
    if (code == "ja") return LanguageType::Jp;
    if (code == "id" || code == "in") return LanguageType::Id;
    return LanguageType::En;
}

Prefs GameLanguage::prefs() { return Prefs::global().Child("GameLanguage"); }
