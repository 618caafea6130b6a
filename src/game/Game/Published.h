#pragma once
// The "s" of a component that publishes itself when it is created (Oil::s(), Sensitivity::s(),
// Seasonings::s(), FoodLibrary::s()): one slot per World, so a fresh World starts empty.
#include "engine/core/Object.h"
#include "engine/core/World.h"

template <class T>
struct PublishedSlot {
    engine::Ref<T> value;
};

// Makes `self` the published one of its type in the current World.
template <class T>
void Publish(T* self) {
    if (engine::World* world = engine::World::CurrentOrNull()) world->registry.Get<PublishedSlot<T>>().value = self;
}

// The published one, or nullptr (none yet, or it was destroyed).
template <class T>
T* Published() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    auto* slot = world->registry.Find<PublishedSlot<T>>();
    return slot ? slot->value.get() : nullptr;
}
