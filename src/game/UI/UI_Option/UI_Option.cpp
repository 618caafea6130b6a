/*
 * Shows and hides the options panel through one named hide vote and leaves the settings to the
 * core. ApplyAndExit hands the rows' choices over before it hides the panel.
 */
#include "game/UI/UI_Option/UI_Option.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/Services/Instance.h"
#include "game/UI/UI_Option/UI_Option_Core.h"

UI_Option* UI_Option::instance() { return RequiredInstance(&SceneServices::option, "UI_Option"); }

void UI_Option::Enter() {
    Togglable::Cancel(gameObject().name, "Default");
    // Running Setup at each opening discards steps left in the rows by a close without apply.
    if (UI_Option_Core* c = core.get()) c->Setup();
}

void UI_Option::ApplyAndExit() {
    if (UI_Option_Core* c = core.get()) c->Apply();
    Exit();
}

void UI_Option::Exit() { Togglable::Hide(gameObject().name, "Default", 0); }

void UI_Option::ButtonIsPressed(const std::string& id) {
    if (id == "apply") ApplyAndExit();
    else if (id == "exit") Exit();
}
