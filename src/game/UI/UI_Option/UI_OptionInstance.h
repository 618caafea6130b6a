#pragma once
// One row of the options screen: a setting's title and the title of the entry the row shows,
// with two arrows that step through the entries with wrap-around. Stepping changes only the row;
// the options screen's apply stores and runs what the rows show (UI_Option_Core::Apply).
//
// The row object is named after its setting ("fps"), its arrows "prev" and "next", so the
// headless player reaches them as "UI_Option/fps/next". The texts follow the language, also
// while the screen is hidden.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/GeneralAsset/Settings/Options.h"
#include "game/SL/ILanguage.h"

class PressHandler;

class UI_OptionInstance : public engine::Component, public ILanguage {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> valueText;
    // The step controls: a click on `prev` is Shift(-1), on `next` Shift(+1).
    engine::Ref<PressHandler> prev;
    engine::Ref<PressHandler> next;

    // The setting shown; borrowed from the World's option table (built once, never moved).
    Options::OptionInstance* optionInstance = nullptr;
    // Position of the shown entry in the setting's entries.
    int index = 0;

    // index += dir; at the entry count or above it becomes 0, below 0 the last entry; then the
    // entry's title (current language) goes into valueText. Applies and stores nothing.
    void Shift(int dir);
    void SetTitle(const std::string& text);
    // The entry the row shows, or nullptr without a setting.
    const Options::OptionInstance::Entry* shownEntry() const;

    // Both texts again in the new language.
    void OnLanguageChange(LanguageType language) override;

    // The arrows reach this row (a pooled copy's arrows reach the copy).
    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;
};
