#pragma once
// The flip counters: above every food of the attempt, the flips it still needs, turning into a
// "done" mark when it has them all. The play controller feeds the counts. The counters are
// pooled copies of one template (p_instance) on a layer over the whole canvas, below the
// in-game display's buttons. Counters that would overlap (foods side by side or on top of
// each other) are moved apart sideways, each as little as it takes, and a moved one keeps a
// line from its bubble to its food.
#include <map>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/GeneralScripts/ObjectPool.h"

namespace engine {
class GameObject;
}
class Food;
class UI_Flip_Instance;

class UI_Flip : public engine::Component {
public:
    static UI_Flip* instance();
    // Makes the counters' layer "UI_Flip" under the main canvas, with the counter template.
    static UI_Flip* Build(engine::GameObject* canvas);

    // The counter template (an inactive child of this object).
    engine::Ref<UI_Flip_Instance> p_instance;
    // Copies of the template under this object; made by the first Enter.
    std::unique_ptr<ObjectPool<UI_Flip_Instance>> pool;
    // Each food of the attempt (by its instance id) and its counter; new on every Enter.
    std::map<int, engine::Ref<UI_Flip_Instance>> instanceDic;

    // Creates the pool if there is none; a new, empty food-to-counter map.
    void Enter();
    // The food's counter (taken from the pool on first use) shows `count` (0 or less: done).
    void SetCount(Food* food, int count);
    // Every counter back to the pool, stopped and switched off.
    void Exit();

    // The food's counter, or nullptr.
    UI_Flip_Instance* CounterOf(const Food* food) const;

    // Canvas units kept free between two counters' bubbles.
    static constexpr float kGap = 4;
    // Where to put bubbles of `size` that want to stand at `anchors` (centres, canvas units) so
    // that no two overlap: each overlapping pair is pushed apart sideways, half each, the one
    // whose anchor lies further left (or, at the same x, comes first) to the left, until none
    // overlaps. Bubbles that overlap nothing stay at their anchors.
    static std::vector<glm::vec2> Spread(const std::vector<glm::vec2>& anchors, glm::vec2 size, float gap = kGap);

    // After the counters have followed their foods this frame: spreads them (Spread) and draws
    // the moved ones' lines.
    void LateUpdate() override;
};
