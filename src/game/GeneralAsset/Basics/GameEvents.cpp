/*
 * Routes each event to the one listener held in the current World's registry; without a World,
 * setting a listener and emitting have no effect.
 */
#include "game/GeneralAsset/Basics/GameEvents.h"

#include "engine/core/World.h"

namespace {
struct ListenerSlot {
    GameEvents::Listener listener;
};

ListenerSlot* Slot() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? &world->registry.Get<ListenerSlot>() : nullptr;
}
}  // namespace

// Scans in insertion order, so a repeated key yields its first value. The pointer goes into fields
// and may dangle once a field is added.
const GameEvent::Value* GameEvent::Find(std::string_view key) const {
    for (const auto& [k, v] : fields)
        if (k == key) return &v;
    return nullptr;
}

GameEvents::Listener GameEvents::SetListener(Listener listener) {
    ListenerSlot* slot = Slot();
    if (!slot) return {};
    Listener previous = std::move(slot->listener);
    slot->listener = std::move(listener);
    return previous;
}

bool GameEvents::Listening() {
    ListenerSlot* slot = Slot();
    return slot && slot->listener;
}

void GameEvents::Emit(const GameEvent& event) {
    ListenerSlot* slot = Slot();
    if (!slot || !slot->listener) return;
    // A listener may emit in turn; keep it alive while it runs.
    Listener listener = slot->listener;
    listener(event);
}
