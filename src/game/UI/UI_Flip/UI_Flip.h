#pragma once
// The flip counters: above every food of the attempt, the flips it still needs, turning into a
// "done" mark when it has them all. The play controller feeds the counts.
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
class Food;
class UI_Flip_Instance;

class UI_Flip : public engine::Component {
public:
    static UI_Flip* instance();
    // Makes the counters' layer under the main canvas.
    static UI_Flip* Build(engine::GameObject* canvas);

    // Creates the pool if there is none; a new, empty food-to-counter map.
    void Enter();
    // The food's counter (taken from the pool on first use) shows `count` (0 or less: done).
    void SetCount(Food* food, int count);
    // Every counter back to the pool.
    void Exit();
};
