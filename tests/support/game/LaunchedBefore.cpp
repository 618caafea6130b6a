/*
 * Leaves the stored state of an earlier launch behind, in the current World's store or in a given
 * folder through a World that ends on return.
 */
#include "support/game/LaunchedBefore.h"

#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "game/Flags/Flags.h"
#include "game/GeneralAsset/Save/Prefs.h"

void StoreLaunchedBefore() {
    Prefs::Initialize();
    Flags::LoadData();
    // Raised from zero only, so a repeated call changes nothing.
    if (!Flags::First()) ++Flags::First();
    Prefs::ForceWrite();
}

void MarkLaunchedBefore(const std::filesystem::path& data) {
    engine::WorldOptions options;
    options.dataDir = data.string();
    engine::World world(options);
    StoreLaunchedBefore();
    world.objects.DestroyAll();
}
