#pragma once
// Helpers for the preference-tree tests: what the key-value store holds on disk, and a restart
// of the store (the in-memory values are dropped, the database is read again).
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/storage/KeyValueStore.h"

namespace prefs_testing {

// The flushed state of the current World's store (read-only; empty when nothing was flushed).
inline std::unique_ptr<engine::KeyValueStore> OnDisk() {
    std::string path = engine::KeyValueStore::Current().DatabasePath();
    std::string error;
    std::unique_ptr<engine::KeyValueStore> disk = engine::KeyValueStore::OpenReadOnly(path, &error);
    if (!disk) disk = std::make_unique<engine::KeyValueStore>(":memory:");
    return disk;
}

// Drops the store without flushing; the next use opens the database again, as after a crash.
inline void RestartStore() { engine::World::Current().registry.Erase<engine::KeyValueStore>(); }

}  // namespace prefs_testing
