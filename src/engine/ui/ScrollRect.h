#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

// Scrolls a content rectangle inside a viewport by dragging or with the wheel, keeping the
// content covering the viewport. Keeps moving after a flick and slows down.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // empty: its own rectangle
    bool horizontal = true, vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of speed left after one second
    float scrollSensitivity = 20;     // canvas units per wheel notch
    Event<glm::vec2> onValueChanged;

    // 0..1 per axis: (0, 0) shows the bottom-left of the content, (1, 1) the top-right.
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 value);
    glm::vec2 velocity{0};

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    void LateUpdate() override;

private:
    RectTransform* View() const;
    // How far the content may move from where it is, per axis (min, max of a shift).
    void Clamp();
    bool dragging = false;
    glm::vec2 dragStartPointer{0}, dragStartContent{0};
    glm::vec2 lastContent{0};
};

}  // namespace engine
