#pragma once
// A value between minValue and maxValue, set by pressing or dragging along the slider. The fill
// rectangle grows from the left up to the value; the handle sits at the value.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

class Slider : public Component, public IPointerDownHandler, public IDragHandler, public IBeginDragHandler {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    float value() const { return current; }
    // Clamps (and rounds for whole numbers); listeners run when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void LateUpdate() override;

private:
    float Clamped(float v) const;
    void FollowPointer(const PointerEventData& data);
    void UpdateVisuals();
    float current = 0;
};

}  // namespace engine
