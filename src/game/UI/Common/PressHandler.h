#pragma once
// A control that acts on a click (a press and a release on it): OnPress runs, with the listeners
// the scene set on it. A press alone does nothing, and is not passed on to the elements behind.
// The options screen's row arrows are made of it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

class PressHandler : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerClickHandler {
public:
    engine::Event<> OnPress;

    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerClick(engine::PointerEventData&) override { OnPress.Invoke(); }
};
