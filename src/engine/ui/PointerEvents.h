#pragma once
// Pointer events of the canvas. A component receives an event by deriving from its handler
// interface; the event goes to the first handler found on the hit element or its ancestors
// (the element itself first), among active and enabled components.
#include <glm/vec2.hpp>

#include "engine/core/Object.h"

namespace engine {

class GameObject;

struct PointerEventData {
    glm::vec2 position{0};       // screen pixels
    glm::vec2 delta{0};          // since the last frame
    glm::vec2 pressPosition{0};
    Ref<GameObject> pointerEnter;   // element under the pointer (the hit graphic's object)
    Ref<GameObject> pointerPress;   // element that took the press
    Ref<GameObject> pointerDrag;    // element being dragged
    Ref<GameObject> rawPointerPress;  // hit element at the press
    bool dragging = false;
    bool eligibleForClick = false;
    float scrollDelta = 0;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

}  // namespace engine
