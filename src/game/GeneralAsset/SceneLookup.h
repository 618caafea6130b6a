#pragma once
// The "instance" of a component the scene is expected to hold once (the input blocker, the
// fader, a panel): the first one in the loaded scenes, inactive objects included, found on first
// use and remembered per World. Unlike FindSceneSingleton nothing is made when the scene has
// none: the answer is nullptr, and the next call looks again.
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"

template <class T>
struct SceneLookupSlot {
    engine::Ref<T> instance;
};

template <class T>
T* FindInScene() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    auto& slot = world->registry.Get<SceneLookupSlot<T>>();
    if (T* cached = slot.instance.get(); cached && !cached->IsDestroyed()) return cached;
    T* found = engine::FindObjectOfType<T>(true);
    slot.instance = found;
    return found;
}

// The same for a component the game cannot do without (the play controller, the pan, the dish,
// the spawner ...): a scene without one is a fault, told once per World as the error
// "<name> not found."; the answer is then nullptr (the caller goes on without it).
void ReportMissingInScene(std::string_view name);

template <class T>
struct SceneRequiredSlot {
    bool reported = false;
};

template <class T>
T* RequireInScene(std::string_view name) {
    T* found = FindInScene<T>();
    if (found) return found;
    engine::World* world = engine::World::CurrentOrNull();
    if (!world || world->IsShuttingDown()) return nullptr;
    auto& slot = world->registry.Get<SceneRequiredSlot<T>>();
    if (!slot.reported) ReportMissingInScene(name);
    slot.reported = true;
    return nullptr;
}
