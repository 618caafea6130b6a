/*
 * Turns fractions of the track's width into positions measured from its left edge. The width is
 * read at the moment of the call, so the box and mark must be set again after the track is
 * resized.
 */
#include "game/UI/Common/UI_Boxplot.h"

#include "engine/core/GameObject.h"

void UI_Boxplot::SetBoxSize(float min, float max) {
    engine::RectTransform* whole = rt_whole.get();
    engine::Image* box = img_box.get();
    if (!whole || !box) return;
    float width = whole->size().x;
    engine::RectTransform& r = engine::RectOf(box->gameObject());
    r.anchorMin = r.anchorMax = {0, 0.5f};
    r.pivot = {0, 0.5f};
    // On a track 200 wide, 0.25 to 0.75 puts the box at x = 50 with a width of 100.
    r.anchoredPosition = {min * width, r.anchoredPosition.y};
    r.sizeDelta = {(max - min) * width, r.sizeDelta.y};
}

void UI_Boxplot::SetMark(float rate) {
    engine::RectTransform* whole = rt_whole.get();
    engine::Image* mark = img_mark.get();
    if (!whole || !mark) return;
    engine::RectTransform& r = engine::RectOf(mark->gameObject());
    r.anchorMin = r.anchorMax = {0, 0.5f};
    // The mark's pivot is left alone, so that point of it lands on the value.
    r.anchoredPosition = {rate * whole->size().x, r.anchoredPosition.y};
    mark->gameObject().SetActive(true);
}

void UI_Boxplot::HideMark() {
    if (engine::Image* mark = img_mark.get()) mark->gameObject().SetActive(false);
}
