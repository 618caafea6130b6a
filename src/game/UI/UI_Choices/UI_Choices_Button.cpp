/*
 * Binds one pooled answer button to its entry. A copy's references are remapped to its own
 * children in OnCloned, and Awake then hooks up the click, so the remapping has to come first or
 * the copy would listen to the template's button.
 */
#include "game/UI/UI_Choices/UI_Choices_Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/ui/Text.h"
#include "game/UI/Common/UI_Button.h"

void UI_Choices_Button::Awake() {
    engine::Ref<UI_Choices_Button> self(this);
    if (UI_Button* b = button.get())
        b->onClick.AddListener([self] {
            if (UI_Choices_Button* me = self.get()) me->OnSelect();
        });
}

void UI_Choices_Button::OnCloned(const engine::CloneMap& map) {
    button = map.Map(button);
    img_icon = map.Map(img_icon);
}

void UI_Choices_Button::SetEntry(const UI_ChoicesEntry& entry) {
    engine::Text* label = nullptr;
    if (UI_Button* b = button.get()) label = b->text.get();
    if (label) {
        label->SetText(entry.title);
        // Set each time because copies are reused: a button that last had an icon would otherwise
        // keep its title at the left.
        label->alignment = engine::TextAnchor::MiddleCenter;
    }
    engine::Image* icon = img_icon.get();
    if (!icon) return;
    if (!entry.icon) {
        icon->gameObject().SetActive(false);
        return;
    }
    icon->gameObject().SetActive(true);
    icon->sprite = entry.icon;
    // White leaves the sprite's own colours; black at half alpha keeps only its shape.
    icon->color = entry.shadowMode ? glm::vec4(0, 0, 0, 0.5f) : glm::vec4(1, 1, 1, 1);
    if (label) label->alignment = engine::TextAnchor::MiddleLeft;
}

void UI_Choices_Button::OnSelect() {
    if (onSelected) onSelected();
}
