#include "game/GeneralScripts/GameLanguage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/SystemLanguage.h"
#include "game/GeneralAsset/Save/Prefs.h"
#include "game/SL/ILanguage.h"

namespace {

// The remembered holder of a World. The handle reads as empty once the holder is destroyed,
// and the next call looks for a new one.
struct GameLanguageInstance {
    engine::Ref<GameLanguage> holder;
};

constexpr LanguageType kDeclaredOrder[] = {LanguageType::En, LanguageType::Jp, LanguageType::Id};

}  // namespace

GameLanguage* GameLanguage::instance() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    auto& cached = world->registry.Get<GameLanguageInstance>();
    if (GameLanguage* holder = cached.holder.get()) return holder;
    cached.holder = engine::FindObjectOfType<GameLanguage>();
    return cached.holder.get();
}

void GameLanguage::SetCurrentLanguage(LanguageType language) {
    _currentLanguage = language;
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
