/*
 * Turns application events into flushing writes of the preference tree. Pause and focus go through
 * Save, which respects the write lock but does not test allowSave itself; the event handlers do
 * that.
 */
#include "game/GeneralScripts/FocusManager.h"

#include "game/GeneralAsset/Save/Prefs.h"
#include "game/Services/Instance.h"

FocusManager* FocusManager::instance() { return RequiredInstance(&SceneServices::focusManager, "FocusManager"); }

void FocusManager::Save() {
    if (!Prefs::writeLock()) Prefs::Write(true);
}

void FocusManager::OnApplicationQuit() {
    // Even while locked: the flush then carries whatever was already written.
    if (allowSave) Prefs::Write(true);
}

void FocusManager::OnApplicationPause(bool paused) {
    // The resume call, with paused false, writes nothing.
    if (paused && allowSave) Save();
}

void FocusManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && allowSave) Save();
}
