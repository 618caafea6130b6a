/*
 * Hands the overlay's text call straight to Prefs::OnDebugGUI, keeping no state.
 */
#include "game/GeneralAsset/PrefsDebug.h"

#include "game/GeneralAsset/Prefs.h"

void PrefsDebug::OnGUI(const std::function<void(std::string_view)>& label) { Prefs::OnDebugGUI(label); }
