/*
 * Turns a set of holders into the single write lock of Prefs. Lock() and Unlock() change the set,
 * then Apply() derives the lock from what remains, so one holder leaving does not unlock for the
 * others.
 */
#include "game/GeneralAsset/Save/SaveControl.h"

#include "game/GeneralAsset/Save/Prefs.h"
#include "game/Services/Instance.h"

SaveControl* SaveControl::instance() { return RequiredInstance(&SceneServices::saveControl, "SaveControl"); }

void SaveControl::Lock(std::string_view id) {
    SaveControl* self = instance();
    if (!self) return;
    self->lockPriority.Add(kLockLevel, id);
    self->Apply();
}

void SaveControl::Unlock(std::string_view id) {
    SaveControl* self = instance();
    if (!self) return;
    self->lockPriority.Remove(id);
    self->Apply();
}

void SaveControl::Apply() {
    if (lockPriority.highestLevel > 0)
        Prefs::LockWriting();
    else
        Prefs::UnlockWriting();
}
