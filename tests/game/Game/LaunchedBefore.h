#pragma once
// A data folder that has seen a launch already: the flag First stored as an earlier launch
// leaves it (with the tree's index, as the quitting game writes it), so the set-up opens the
// stage select instead of the first launch's tutorial.
#include <filesystem>

#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "game/Flags/Flags.h"
#include "game/GeneralAsset/Save/Prefs.h"

// In the current World's store.
inline void StoreLaunchedBefore() {
    Prefs::Initialize();
    Flags::LoadData();
    if (!Flags::First()) ++Flags::First();
    Prefs::ForceWrite();
}

// In the data folder `data`, through a World of its own.
inline void MarkLaunchedBefore(const std::filesystem::path& data) {
    engine::WorldOptions options;
    options.dataDir = data.string();
    engine::World world(options);
    StoreLaunchedBefore();
    world.objects.DestroyAll();
}
