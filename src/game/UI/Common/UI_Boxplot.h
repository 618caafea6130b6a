#pragma once
// A range bar over a whole track: the box spans [min, max] of the track's width (fractions),
// and a mark can point at one value.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class UI_Boxplot : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rt_whole;  // the track; the box and the mark are its children
    engine::Ref<engine::Image> img_box;
    engine::Ref<engine::Image> img_mark;

    // The box from min to max (fractions 0..1 of the track's width); its height is kept.
    void SetBoxSize(float min, float max);
    // Shows the mark at `rate` of the track's width.
    void SetMark(float rate);
    void HideMark();
};
