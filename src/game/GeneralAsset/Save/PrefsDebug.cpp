/*
 * Passes the overlay's label callback straight on to the preference tree.
 */
#include "game/GeneralAsset/Save/PrefsDebug.h"

#include "game/GeneralAsset/Save/Prefs.h"

void PrefsDebug::OnGUI(const std::function<void(std::string_view)>& label) { Prefs::OnDebugGUI(label); }
