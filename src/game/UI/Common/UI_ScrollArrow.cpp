/*
 * Compares two world rectangles side by side and switches four arrow images from the result. The
 * comparison stands apart from the component, so other scroll view helpers can use it with a
 * margin of their own.
 */
#include "game/UI/Common/UI_ScrollArrow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

ScrollOverflow ScrollOverflow::Of(const engine::RectTransform& view, const engine::RectTransform& content,
                                  float margin) {
    engine::Rect v = view.WorldRect(), c = content.WorldRect();
    ScrollOverflow o;
    o.up = c.max().y > v.max().y + margin;
    o.down = c.min().y < v.min().y - margin;
    o.right = c.max().x > v.max().x + margin;
    o.left = c.min().x < v.min().x - margin;
    return o;
}

void UI_ScrollArrow::LateUpdate() {
    engine::RectTransform* c = content.get();
    if (!c) return;
    ScrollOverflow o = ScrollOverflow::Of(engine::RectOf(gameObject()), *c, kReach);
    // x runs from 0 to 2 every half second, and the test holds while it is between 0.5 and 1.5, so
    // arrows are lit from 0.125 to 0.375 s of each cycle. All four share this phase.
    float x = float(std::fmod(4 * world().time.time, 2.0));
    bool blinkOn = 1 - std::fabs(x - 1) > 0.5f;
    auto show = [&](engine::Ref<engine::Image>& image, bool wanted) {
        if (engine::Image* i = image.get()) i->SetEnabled(wanted && blinkOn);
    };
    show(img_up, show_vertical && o.up);
    show(img_down, show_vertical && o.down);
    show(img_right, show_horizontal && o.right);
    show(img_left, show_horizontal && o.left);
}
