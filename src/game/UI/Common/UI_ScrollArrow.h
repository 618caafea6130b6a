#pragma once
// Arrows at the edges of a scroll view that blink while there is more content on their side:
// late each frame the content's world rectangle is compared with the view's own, and an arrow
// is wanted when the content reaches more than kReach units beyond the view on that side (for
// the enabled axes only). Wanted arrows blink twice a second; unwanted ones are hidden.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class UI_ScrollArrow : public engine::Component {
public:
    static constexpr float kReach = 1;  // world units (screen pixels on the screen canvas)

    engine::Ref<engine::Image> img_up, img_down, img_right, img_left;
    bool show_horizontal = true;
    bool show_vertical = true;
    engine::Ref<engine::RectTransform> content;

    void LateUpdate() override;
};

// Which sides of a view `content` reaches beyond by more than `margin` world units.
struct ScrollOverflow {
    bool up = false, down = false, right = false, left = false;
    static ScrollOverflow Of(const engine::RectTransform& view, const engine::RectTransform& content,
                             float margin);
};
