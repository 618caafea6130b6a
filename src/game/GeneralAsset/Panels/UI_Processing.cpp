/*
 * Withdraws or casts the panel's "Default" vote directly, which bypasses the sounds in
 * UI_Togglable's Show and Hide. A vote under another id can still decide whether the notice
 * appears.
 */
#include "game/GeneralAsset/Panels/UI_Processing.h"

#include "engine/core/GameObject.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/Services/Instance.h"

UI_Processing* UI_Processing::instance() { return OptionalInstance(&SceneServices::processing); }

void UI_Processing::Enter(const std::string& message) {
    Togglable::Cancel(gameObject().name, "Default");
    if (engine::Text* t = text.get()) t->SetText(message);
}

void UI_Processing::Exit() {
    Togglable::Hide(gameObject().name, "Default", 0);
}
