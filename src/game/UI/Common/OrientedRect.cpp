/*
 * Describes interface rectangles as plain values and sets up elements that switch between two of
 * them. The makers fill in what differs from the centred defaults, ApplyTo copies the values to a
 * real rectangle, and OrientRect stores both arrangements in template children that the switcher
 * points to.
 */
#include "game/UI/Common/OrientedRect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/UI_Lib/RectSwitcher.h"

RectPlacement RectPlacement::Centre(glm::vec2 size, glm::vec2 offset) {
    RectPlacement placement;
    placement.sizeDelta = size;
    placement.anchoredPosition = offset;
    return placement;
}

RectPlacement RectPlacement::Bottom(glm::vec2 size, float margin) {
    RectPlacement placement;
    // Anchors and pivot all sit at the bottom middle, so margin is exactly the gap between the two
    // bottom edges.
    placement.anchorMin = placement.anchorMax = {0.5f, 0};
    placement.pivot = {0.5f, 0};
    placement.sizeDelta = size;
    placement.anchoredPosition = {0, margin};
    return placement;
}

RectPlacement RectPlacement::Inset(float left, float right, float top, float bottom) {
    RectPlacement placement;
    placement.anchorMin = {0, 0};
    placement.anchorMax = {1, 1};
    // With the anchors at the parent's corners, sizeDelta is the difference from the parent's
    // size. Insets of 10 left and 30 right make the width 40 less and move the centre by -10.
    placement.sizeDelta = {-(left + right), -(top + bottom)};
    placement.anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
    return placement;
}

void RectPlacement::ApplyTo(engine::RectTransform& rect) const {
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.sizeDelta = sizeDelta;
    rect.anchoredPosition = anchoredPosition;
}

RectSwitcher* OrientRect(engine::GameObject* o, const RectPlacement& portrait,
                         const RectPlacement& landscape) {
    auto* switcher = o->AddComponent<RectSwitcher>();
    engine::GameObject* p = engine::CreateUIObject("portrait", o);
    engine::GameObject* l = engine::CreateUIObject("landscape", o);
    portrait.ApplyTo(engine::RectOf(*p));
    landscape.ApplyTo(engine::RectOf(*l));
    p->SetActive(false);
    l->SetActive(false);
    switcher->portrait = &engine::RectOf(*p);
    switcher->landscape = &engine::RectOf(*l);
    // The element takes the portrait values first; Apply then chooses by the parent's shape, and
    // needs both template references set before it runs.
    portrait.ApplyTo(engine::RectOf(*o));
    switcher->Apply();
    return switcher;
}
