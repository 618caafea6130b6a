/*
 * Keeps a value within a range and shows it by moving the anchors of the fill and handle. Pointer
 * events go through FollowPointer to SetNormalizedValue and SetValue, so user input is clamped and
 * reported just like a call from code.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Clamped(float v) const {
    // Orders the limits first, because std::clamp requires lo <= hi and a slider may run from high
    // to low.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) {
    current = Clamped(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    float next = Clamped(v);
    // An unchanged value raises no event, so a listener that sets the same value again causes no
    // endless loop.
    if (next == current) return;
    current = next;
    UpdateVisuals();
    onValueChanged.Invoke(current);
}

float Slider::normalizedValue() const {
    // Also works for a reversed range: from 10 to 0, a value of 7.5 gives 0.25.
    return maxValue == minValue ? 0 : std::clamp((current - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::FollowPointer(const PointerEventData& data) {
    if (!interactable || !CanvasGroup::IsInteractable(gameObject())) return;
    // Measure along the handle's track when there is one, else along the slider itself.
    RectTransform* track = handleRect ? handleRect->parentRect() : nullptr;
    if (!track && fillRect) track = fillRect->parentRect();
    if (!track) track = &RectOf(gameObject());
    Rect r = track->WorldRect();
    if (r.width <= 0) return;
    // A pointer at 150 on a track starting at 100 and 200 wide gives 0.25.
    SetNormalizedValue((data.position.x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& data) { FollowPointer(data); }
void Slider::OnBeginDrag(PointerEventData& data) { FollowPointer(data); }
void Slider::OnDrag(PointerEventData& data) { FollowPointer(data); }
// Picks up limits or rectangles that were changed directly, without a setter.
void Slider::LateUpdate() { UpdateVisuals(); }

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    if (RectTransform* f = fillRect.get()) {
        f->anchorMin = {0, 0};
        f->anchorMax = {t, 1};
    }
    if (RectTransform* h = handleRect.get()) {
        h->anchorMin = {t, 0};
        h->anchorMax = {t, 1};
    }
}

}  // namespace engine
