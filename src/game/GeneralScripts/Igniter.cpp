/*
 * Finds the ignitable components once, then works through that fixed list a frame at a time, so a
 * component activated after the first step is not picked up.
 */
#include "game/GeneralScripts/Igniter.h"

#include "engine/core/ObjectRegistry.h"
#include "game/GeneralScripts/IIgnite.h"

std::vector<engine::Ref<engine::Component>> Igniter::Collect() {
    std::vector<engine::Ref<engine::Component>> found;
    for (IIgnite* ignite : engine::FindObjectsOfType<IIgnite>(false))
        if (auto* component = dynamic_cast<engine::Component*>(ignite)) found.emplace_back(component);
    return found;
}

void Igniter::Ignite(engine::Component* component) {
    if (auto* ignite = dynamic_cast<IIgnite*>(component)) ignite->Ignite();
}

engine::Routine Igniter::IgniteAll() {
    // The list holds Refs because frames pass between steps: a component destroyed in the meantime
    // fails the cast in Ignite() and is skipped.
    for (auto& ref : Collect()) {
        Ignite(ref.get());
        co_await engine::NextFrame();
    }
}
