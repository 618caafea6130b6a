#pragma once
// One answer button of the choices panel: a UI_Button whose text shows the answer's title,
// with an optional icon at its left (then the title is aligned to the left beside it).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/UI/UI_Choices/UI_ChoicesEntry.h"

class UI_Button;

class UI_Choices_Button : public engine::Component {
public:
    // What choosing this button does.
    std::function<void()> onSelected;
    engine::Ref<UI_Button> button;
    engine::Ref<engine::Image> img_icon;

    // Shows the answer: its title centred, or left of nothing but its icon (white, or black at
    // alpha 0.5 in shadow mode) with the title aligned middle left.
    void SetEntry(const UI_ChoicesEntry& entry);
    // Runs onSelected if set (the button's click).
    void OnSelect();

    // The button's click reaches OnSelect (on the copy's own button for a pooled copy).
    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;
};
