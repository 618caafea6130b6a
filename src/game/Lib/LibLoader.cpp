/*
 * Keeps one search result per World and searches the scene again only when the remembered loader
 * is gone or marked destroyed.
 */
#include "game/Lib/LibLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"

namespace {
struct LibLoaderSlot {
    engine::Ref<LibLoader> loader;
};
}  // namespace

LibLoader* LibLoader::instance() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    auto& slot = world->registry.Get<LibLoaderSlot>();
    if (LibLoader* cached = slot.loader.get(); cached && !cached->IsDestroyed()) return cached;
    // A failed search stores null, so the next call searches again.
    slot.loader = engine::FindObjectOfType<LibLoader>(true);
    return slot.loader.get();
}
