#pragma once
// Soft fades at the edges of a scroll view where more content lies beyond: each fade image
// grows to `targetSize` (its height for up and down, its width for left and right) while the
// content reaches more than kMargin beyond that side, and shrinks to 0 otherwise, at
// 2 x targetSize per second; an image is shown while its thickness is above 0. Works late each
// frame, and only while the up image is visible at all (not fully transparent through its
// groups).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class UI_ScrollFade : public engine::Component {
public:
    static constexpr float kMargin = 0.1f;  // world units

    engine::Ref<engine::Image> img_up, img_down, img_right, img_left;
    bool show_horizontal = true;
    bool show_vertical = true;
    float targetSize = 32;  // canvas units
    engine::Ref<engine::RectTransform> content;

    void LateUpdate() override;
};
