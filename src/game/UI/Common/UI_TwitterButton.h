#pragma once
// A control that opens `address` outside the game on a click (the desktop's browser, or the app
// registered for the address). A press alone does nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class UI_TwitterButton : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerClickHandler {
public:
    // Scene setting.
    std::string address;

    void OnPointerDown(engine::PointerEventData&) override {}
    // Hands `address` to the desktop (engine::UrlOpener); a refusal is logged there.
    void OnPointerClick(engine::PointerEventData&) override;
};
