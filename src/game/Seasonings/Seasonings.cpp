/*
 * Gathers the seasonings among the direct children once on Awake, then answers Summon from that
 * list, so children added later are seen only after another Gather.
 */
#include "game/Seasonings/Seasonings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Seasonings/Seasoning.h"
#include "game/Services/Instance.h"

Seasonings* Seasonings::s() { return OptionalInstance(&SceneServices::seasonings); }
Seasonings* Seasonings::instance() { return RequiredInstance(&SceneServices::seasonings, "Seasonings"); }

void Seasonings::Awake() {
    Gather();
}

void Seasonings::Gather() {
    ssngs.clear();
    for (engine::Transform* child : transform().children())
        if (auto* s = child->gameObject().GetComponent<Seasoning>()) ssngs.push_back(s);
}

void Seasonings::Summon(std::string_view id, const glm::vec3& pos) {
    // The loop does not stop at a match, so seasonings sharing an id all enter; emptied references
    // are skipped.
    for (auto& ref : ssngs)
        if (Seasoning* s = ref.get(); s && s->id == id) s->Enter(pos);
}
