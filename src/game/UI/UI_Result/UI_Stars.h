#pragma once
// A row of star images showing a score's stars (CNS::Score2Stars): the stars appear one by one
// from the left, the earned ones full and bouncing, the others empty. The result screen shows
// the attempt's stars with it, the stage select a stage's best.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace engine {
class GameObject;
}

class UI_Stars : public engine::Component {
public:
    // Seconds of the pauses: before the first star, and after each (isFast: one frame, 0.05 s).
    static constexpr float kFirstWait = 0.1f, kStarWait = 0.2f, kFastStarWait = 0.05f;
    // Seconds of a full star's bounce.
    static constexpr float kBounceSeconds = 2;

    // The star images, left to right.
    std::vector<engine::Ref<engine::Image>> img_stars;
    float score = 0;
    // Shorter pauses.
    bool isFast = false;

    // Keeps `score`, stops the row's routines and starts the fill.
    void Enter(float score);
    // Hides every star image.
    void Exit();

    // A row of `count` stars of `starSize` canvas units, `spacing` apart, under `parent`: an
    // object "UI_Stars" with a horizontal layout and one image child "Star<i>" per star.
    static UI_Stars* Build(engine::GameObject* parent, float starSize, float spacing, int count = 3);

    // Switched off in the middle of the fill or a bounce and on again: the stars are shown as
    // they end, at rest.
    void OnEnable() override;

private:
    void ShowFinal();
    engine::Routine CR_Enter();
    bool animating = false;
    engine::Routine CR_Bounce(engine::Ref<engine::Image> img);
};
