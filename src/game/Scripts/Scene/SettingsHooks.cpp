/*
 * Fills the hook table of `Options` with lambdas that forward a changed setting to the static
 * setters of the camera and the pan, or to the layout.
 */
#include "game/Scripts/Scene/SettingsHooks.h"

#include "engine/core/ObjectRegistry.h"
#include "game/FlyingPan/Move.h"
#include "game/GeneralAsset/Settings/Options.h"
#include "game/Scripts/PlayerCamera.h"
#include "game/UI/UI_Lib/ScaleFitter.h"

void ConnectSettingsHooks() {
    Options::Hooks& hooks = Options::hooks();
    hooks.setInternalResolution = [](int size) { PlayerCamera::SetSize(size); };
    hooks.setAntialias = [](int level) { PlayerCamera::SetAntialias(level); };
    hooks.setDragSpeedScale = [](float scale) { Move::SetSpeedScale(scale); };
    // Fitters are searched for on each call, so panels made after connecting are refreshed too.
    hooks.refreshLayout = [] {
        for (ScaleFitter* fitter : engine::FindObjectsOfType<ScaleFitter>(true)) fitter->UpdateRect();
    };
}
