/*
 * Steps a row through its setting's entries and keeps its two texts current. Awake ties the arrows
 * to Shift, which moves the index and writes the value text; Shift(0) just refreshes it, as after
 * a language change. The index stays in the row until UI_Option_Core::Apply reads it through
 * shownEntry.
 */
#include "game/UI/UI_Option/UI_OptionInstance.h"

#include "engine/core/ObjectRegistry.h"
#include "game/GeneralScripts/SE.h"
#include "game/UI/Common/PressHandler.h"

void UI_OptionInstance::Shift(int dir) {
    if (!optionInstance || optionInstance->entries.empty()) return;
    const int count = int(optionInstance->entries.size());
    index += dir;
    // With 3 entries, stepping +1 from 2 gives 3 and wraps to 0; stepping -1 from 0 gives -1 and
    // wraps to 2.
    if (index >= count) index = 0;
    if (index < 0) index = count - 1;
    if (engine::Text* t = valueText.get()) t->SetText(optionInstance->entries[size_t(index)].title.value());
}

void UI_OptionInstance::SetTitle(const std::string& text) {
    if (engine::Text* t = titleText.get()) t->SetText(text);
}

const Options::OptionInstance::Entry* UI_OptionInstance::shownEntry() const {
    if (!optionInstance || index < 0 || index >= int(optionInstance->entries.size())) return nullptr;
    return &optionInstance->entries[size_t(index)];
}

void UI_OptionInstance::OnLanguageChange(LanguageType) {
    if (!optionInstance) return;
    SetTitle(optionInstance->title.value());
    Shift(0);
}

void UI_OptionInstance::Awake() {
    engine::Ref<UI_OptionInstance> self(this);
    auto wire = [&](PressHandler* arrow, int dir) {
        if (!arrow) return;
        arrow->OnPress.AddListener([self, dir] {
            UI_OptionInstance* row = self.get();
            if (!row) return;
            SE::Play("Button");
            row->Shift(dir);
        });
    };
    wire(prev.get(), -1);
    wire(next.get(), +1);
}

void UI_OptionInstance::OnCloned(const engine::CloneMap& map) {
    // Points the references at the copy's own objects, so that Awake wires the copy's arrows and
    // not the template's.
    titleText = map.Map(titleText);
    valueText = map.Map(valueText);
    prev = map.Map(prev);
    next = map.Map(next);
}
