/*
 * Eases the thickness of four edge images towards a goal that ScrollOverflow::Of picks each frame.
 * The current thickness is kept only in each image's sizeDelta, so a fade that changes direction
 * midway carries on from where it is.
 */
#include "game/UI/Common/UI_ScrollFade.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/UI/Common/UI_ScrollArrow.h"

void UI_ScrollFade::LateUpdate() {
    engine::Image* up = img_up.get();
    if (!up || engine::CanvasGroup::EffectiveAlpha(up->gameObject()) <= 0) return;
    engine::RectTransform* c = content.get();
    if (!c) return;
    ScrollOverflow o = ScrollOverflow::Of(engine::RectOf(gameObject()), *c, kMargin);
    // With targetSize 32 and a frame of 1/60 s this is about 1.07 units, so a full fade takes half
    // a second.
    const float step = 2 * targetSize * world().time.deltaTime;
    auto follow = [&](engine::Ref<engine::Image>& image, bool wanted, int axis) {
        engine::Image* i = image.get();
        if (!i) return;
        engine::RectTransform& r = engine::RectOf(i->gameObject());
        float goal = wanted ? targetSize : 0;
        float& thickness = r.sizeDelta[axis];
        // The min and max stop the step at the goal, so a shrinking fade lands on exactly 0 and
        // gets switched off below.
        thickness = thickness < goal ? std::min(goal, thickness + step) : std::max(goal, thickness - step);
        i->SetEnabled(thickness > 0);
    };
    follow(img_up, show_vertical && o.up, 1);
    follow(img_down, show_vertical && o.down, 1);
    follow(img_right, show_horizontal && o.right, 0);
    follow(img_left, show_horizontal && o.left, 0);
}
