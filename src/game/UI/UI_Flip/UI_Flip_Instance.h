#pragma once
// One flip counter: a bubble that follows its food on the screen, 50 canvas units above it,
// showing the flips still needed, or the "done" mark once there are none. Every change of the
// count makes it bounce.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine
class Food;
class UI_NodeLine;
namespace engine {
class Transform;
}

class UI_Flip_Instance : public engine::Component {
public:
    // Canvas units between the food's point on the screen and the counter.
    static constexpr float kHeightAbove = 50;

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> img_done;
    engine::Ref<Food> target;
    engine::RoutineHandle cr_bounce;
    // The line from the bubble to the food, shown while the counter stands aside.
    engine::Ref<UI_NodeLine> stem;
    // Where the counter wants to stand (canvas units): kHeightAbove over its food's point on
    // the screen, as last followed.
    glm::vec2 anchor{0};

    engine::RectTransform& rectTransform() const;

    // Follows `food` from now on (stopping whatever the counter did).
    void Enter(Food* food);
    // Shows `count`, or the "done" mark when it is 0 or less; bounces.
    void SetCount(int count);
    // Stops following and bouncing.
    void Exit();

    // Stands at `position` (canvas units, in `layer`, the counters' layer), with the line down
    // to its food when that is not right under it.
    void PlaceAt(glm::vec2 position, const engine::Transform& layer);

    // A pooled copy points at its own number and mark.
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Routine CR_Follow();
    engine::Routine CR_Bounce();
    void Follow();
};
