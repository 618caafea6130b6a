#pragma once
// The "instance" of a component the scene is expected to hold once (the input blocker, the
// fader, a panel): the first one in the loaded scenes, inactive objects included, found on first
// use and remembered per World. Unlike FindSceneSingleton nothing is made when the scene has
// none: the answer is nullptr, and the next call looks again.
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
