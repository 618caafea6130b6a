/*
 * Keeps a list of the child seasonings and passes a summon on to those whose id matches. Awake
 * publishes the object and gathers the list once, so a child added later is not summoned until
 * Gather runs again.
 */
#include "game/Seasonings/Seasonings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Game/Published.h"
#include "game/GeneralAsset/SceneSingleton.h"
#include "game/Seasonings/Seasoning.h"

Seasonings* Seasonings::s() { return Published<Seasonings>(); }
Seasonings* Seasonings::instance() { return FindSceneSingleton<Seasonings>("Seasonings"); }

void Seasonings::Awake() {
    Publish(this);
    Gather();
}

void Seasonings::Gather() {
    // Clearing first lets Gather be repeated without listing a child twice.
    ssngs.clear();
    for (engine::Transform* child : transform().children())
        if (auto* s = child->gameObject().GetComponent<Seasoning>()) ssngs.push_back(s);
}

void Seasonings::Summon(std::string_view id, const glm::vec3& pos) {
    // The loop does not stop at the first match, so seasonings sharing an id all enter.
    for (auto& ref : ssngs)
        if (Seasoning* s = ref.get(); s && s->id == id) s->Enter(pos);
}
