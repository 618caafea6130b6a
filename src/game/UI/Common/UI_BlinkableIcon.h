#pragma once
// An icon that can be tapped (`onClick`) and can draw the eye to itself: Blink() shows its
// frame for 0.1 s and hides it for 0.1 s, three times.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

class UI_BlinkableIcon : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Image> img_bg;
    engine::Ref<engine::Image> img_frame;
    engine::Event<> onClick;

    // Restarts the blinking; the handle ends after the third blink (0.6 s).
    engine::RoutineHandle Blink();

    void OnPointerClick(engine::PointerEventData& data) override;

private:
    engine::Routine CR_Blink();
};
