/*
 * Passes taps to its listeners and runs the blinking as a named routine, so a new Blink() replaces
 * one in progress.
 */
#include "game/UI/Common/UI_BlinkableIcon.h"

#include "engine/core/GameObject.h"

void UI_BlinkableIcon::OnPointerClick(engine::PointerEventData&) {
    onClick.Invoke();
}

engine::RoutineHandle UI_BlinkableIcon::Blink() {
    return RestartRoutine("Blink", CR_Blink());
}

engine::Routine UI_BlinkableIcon::CR_Blink() {
    for (int i = 0; i < 3; ++i) {
        // The frame is looked up again after each wait, since it may have gone meanwhile.
        if (engine::Image* frame = img_frame.get()) frame->SetEnabled(true);
        co_await engine::Seconds(0.1);
        if (engine::Image* frame = img_frame.get()) frame->SetEnabled(false);
        co_await engine::Seconds(0.1);
    }
}
