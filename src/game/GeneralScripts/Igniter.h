#pragma once
// Ignites the scene's IIgnite components at start-up: on its first step it collects every active
// one of the loaded scenes (in the engine's order), then calls Ignite() on one per frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class Igniter {
public:
    // Every active IIgnite component of the loaded scenes, in the engine's order.
    static std::vector<engine::Ref<engine::Component>> Collect();
    // Ignite() on `component` when it still exists and is an IIgnite.
    static void Ignite(engine::Component* component);
    // Collects, then ignites one a frame; waits a frame after each (none when there is none).
    static engine::Routine IgniteAll();
};
