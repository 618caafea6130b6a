/*
 * Makes its object persistent and offers an endless loop of tree writes, the first one before any
 * waiting.
 */
#include "game/GeneralAsset/PrefsWriter.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "game/GeneralAsset/Prefs.h"

void PrefsWriter::Enter() { engine::DontDestroyOnLoad(&gameObject()); }

engine::Routine PrefsWriter::CR_Check() {
    while (true) {
        Prefs::Write(false);
        co_await engine::Seconds(kCheckSeconds);
    }
}
