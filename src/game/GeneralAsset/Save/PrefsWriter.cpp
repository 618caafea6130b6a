/*
 * Keeps its object alive across scene changes and offers an endless routine that writes the tree
 * at intervals.
 */
#include "game/GeneralAsset/Save/PrefsWriter.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "game/GeneralAsset/Save/Prefs.h"

void PrefsWriter::Enter() { engine::DontDestroyOnLoad(&gameObject()); }

engine::Routine PrefsWriter::CR_Check() {
    while (true) {
        Prefs::Write(false);
        co_await engine::Seconds(kCheckSeconds);
    }
}
