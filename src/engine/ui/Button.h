#pragma once
// The engine's standard button: a press and release on it, while interactable (its own flag and
// every CanvasGroup above it), runs the click listeners. Its target graphic is tinted by state
// (through the graphic's `tint`, so its own colour stays the game's).
#include <functional>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler,
               public IPointerEnterHandler, public IPointerExitHandler {
public:
    Event<> onClick;
    Ref<Graphic> targetGraphic;
    glm::vec4 normalColor{1, 1, 1, 1};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool interactable() const { return interactableFlag; }
    void SetInteractable(bool value) { interactableFlag = value; }
    // Own flag and the CanvasGroups above.
    bool IsInteractable() const;
    bool isPressed() const { return pressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void LateUpdate() override;

    // What a click does; derived buttons add their guard and feel around it.
    virtual void Press();

private:
    bool interactableFlag = true;
    bool pressed = false;
    bool hovered = false;
};

}  // namespace engine
