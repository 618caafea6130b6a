#pragma once
// The language of the whole game, and the one place that changes it. One GameLanguage sits in
// the main scene; every lstring reads its language from there (English when there is none).
//
// At the first launch LoadData picks the language from the device and stores it; after that
// the "language" option decides, applied by the options at start-up through SetLanguage.
// Stored as global/GameLanguage/currentLanguage, a "generic" node (the enumeration in the
// binary object encoding, as Base64).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/SL/LanguageType.h"

class Prefs;

class GameLanguage : public engine::Component {
public:
    // The scene's language holder (SceneServices); nullptr while the scene has none. Not owned.
    static GameLanguage* instance();

    // En until set.
    LanguageType currentLanguage() const { return _currentLanguage; }
    // Sets the language and calls OnChange. Refreshes no text: that is SetLanguage.
    void SetCurrentLanguage(LanguageType language);

    // Called after every change through SetCurrentLanguage, SetLanguage, SetIndex and the
    // first-launch detection in LoadData. Not called when LoadData reads the stored value.
    std::function<void()> OnChange;

    // Sets the language, then calls OnLanguageChange on every ILanguage component in the loaded
    // scenes, active or not. Stores nothing: the options screen stores the player's choice.
    void SetLanguage(LanguageType language);

    // Start-up step: the stored language when there is one (undecodable: En), else the device's
    // language (Japanese: Jp, Indonesian: Id, anything else: En), which is then stored.
    void LoadData();
    // Stores the current language.
    void SaveData() const;

    // The position in the declared order En, Jp, Id; -1 for a value outside it.
    static int GetIndex(LanguageType language);
    // Sets the language at position i (0 to 2; calls OnChange); any other i changes nothing.
    void SetIndex(int i);

    // The language a device language code stands for ("ja": Jp; "id", and the older "in": Id;
    // anything else: En).
    static LanguageType FromSystemLanguageCode(const std::string& code);

    // global/GameLanguage.
    static Prefs prefs();

private:
    LanguageType _currentLanguage = LanguageType::En;
};
