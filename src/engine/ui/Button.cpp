/*
 * Pointer handlers only record pressed and hovered flags, which LateUpdate turns into a tint for
 * the target graphic; a click passes the interactable check and then reaches the listeners through
 * Press.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Button::IsInteractable() const { return interactableFlag && CanvasGroup::IsInteractable(gameObject()); }

void Button::OnPointerDown(PointerEventData&) { pressed = true; }
void Button::OnPointerUp(PointerEventData&) { pressed = false; }
void Button::OnPointerEnter(PointerEventData&) { hovered = true; }
void Button::OnPointerExit(PointerEventData&) { hovered = false; }

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    Press();
}

void Button::Press() { onClick.Invoke(); }

void Button::LateUpdate() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    // Disabled wins over pressed, and pressed over hovered, so a button held under the pointer
    // shows pressedColor.
    glm::vec4 tint = !IsInteractable() ? disabledColor : pressed ? pressedColor : hovered ? highlightedColor : normalColor;
    g->tint = tint;
}

}  // namespace engine
