#pragma once
// Connects the settings table (GeneralAsset/Settings/Options.h) to what its choices change in
// the folders above it: the game camera's render size and anti-aliasing (PlayerCamera), the
// pan's drag sensitivity (Move) and the panels' scale fitters. The main scene's builder calls it
// once per World, before the start-up loads the settings.
void ConnectSettingsHooks();
