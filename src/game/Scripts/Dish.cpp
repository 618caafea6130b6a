/*
 * Moves a dish between its waiting place and its scene place, and steps through its looks and
 * decorations. Awake records both places before anything moves the dish, then deactivates it.
 * Bring activates it and runs BringDish, which sets brought only once the slide has ended, while
 * PutAway resets all of this.
 */
#include "game/Scripts/Dish.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/Services/Instance.h"

namespace {
// Shows the entry after `current` (the first when none is current), hides the rest.
void ShiftList(std::vector<engine::Ref<engine::GameObject>>& list, engine::Ref<engine::GameObject>& current) {
    if (list.empty()) return;
    // Index 0 also serves when nothing is current or the current entry has left the list; with
    // three entries and the last one current, (2 + 1) % 3 wraps to 0.
    size_t next = 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (current && list[i] == current.get()) next = (i + 1) % list.size();
    for (size_t i = 0; i < list.size(); ++i)
        if (engine::GameObject* o = list[i].get()) o->SetActive(i == next);
    current = list[next];
}
}  // namespace

Dish* Dish::instance() { return RequiredInstance(&SceneServices::dish, "Dish"); }

void Dish::Awake() {
    dishPos = transform().position();
    dishWaitPos = dishPos + glm::vec3(-5, 0, 0);
    gameObject().SetActive(false);
}

void Dish::Bring() {
    gameObject().SetActive(true);
    // A slide under way goes on: a second one would run beside it.
    if (!IsRunning("BringDish")) StartRoutine("BringDish", BringDish());
}

void Dish::PutAway() {
    if (gameObject().activeInHierarchy()) StopRoutine("BringDish");
    transform().SetPosition(dishWaitPos);
    brought = false;
    gameObject().SetActive(false);
}

void Dish::ShiftDish() { ShiftList(dishModels, currentDish); }
void Dish::ShiftParts() { ShiftList(dishParts, currentParts); }

engine::Routine Dish::BringDish() {
    if (brought) co_return;
    float t = 0;
    for (;;) {
        float step = world().time.deltaTime;
        // The last step lands on exactly 1: steps of 0.4 give 0.4, 0.8, then 1.0, because the
        // remaining 0.2 is less than a step.
        t = (1.0f - t <= step) ? 1.0f : t + step;
        transform().SetPosition(dishWaitPos + (dishPos - dishWaitPos) * std::clamp(t, 0.0f, 1.0f));
        co_await engine::NextFrame();
        if (t >= 1.0f) break;
    }
    brought = true;
}
