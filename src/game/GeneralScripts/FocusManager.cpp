#include "game/GeneralScripts/FocusManager.h"

#include "game/GeneralAsset/Save/Prefs.h"
#include "game/GeneralAsset/SceneSingleton.h"

FocusManager* FocusManager::instance() { return FindSceneSingleton<FocusManager>("FocusManager"); }

void FocusManager::Save() {
    if (!Prefs::writeLock()) Prefs::Write(true);
}

void FocusManager::OnApplicationQuit() {
    // Even while locked: the flush then carries whatever was already written.
    if (allowSave) Prefs::Write(true);
}

void FocusManager::OnApplicationPause(bool paused) {
    if (paused && allowSave) Save();
}

void FocusManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && allowSave) Save();
}
