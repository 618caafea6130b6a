#pragma once
// The "instance" of a component that exists once in the scene: found in the loaded scenes on
// first use (inactive objects included) and remembered per World. When the scene has none, an
// object named `name` carrying one is made in the active scene, so the static entry points
// (SaveControl::Lock, Routine::Run ...) always have somewhere to go.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"

template <class T>
struct SceneSingletonSlot {
    engine::Ref<T> instance;
};

template <class T>
T* FindSceneSingleton(const char* name) {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    auto& slot = world->registry.Get<SceneSingletonSlot<T>>();
    if (T* cached = slot.instance.get(); cached && !cached->IsDestroyed()) return cached;
    T* found = engine::FindObjectOfType<T>(true);
    if (!found && !world->IsShuttingDown()) found = engine::GameObject::Create(name)->AddComponent<T>();
    slot.instance = found;
    return found;
}
