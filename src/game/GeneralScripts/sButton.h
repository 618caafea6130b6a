#pragma once
// The engine's standard button with a guard against double taps and a bounce: a click closer
// than `clickInterval` (real seconds) to the last accepted one is ignored; an accepted one runs
// the click listeners and makes the button wobble for half a second.
#include <limits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

class sButton : public engine::Button {
public:
    bool allowMashing = false;
    double lastClickTime = -std::numeric_limits<double>::infinity();  // unscaled seconds
    float clickInterval = 0.3f;                                       // seconds

    // Every graphic on and below the button, collected on first use.
    const std::vector<engine::Ref<engine::Graphic>>& graphics();

    // true: every graphic on, scale 1; false: Hide().
    void Show(bool visible);
    // Every graphic off, scale 1.
    void Hide();

    void Press() override;

private:
    engine::Routine CR_Click();
    std::vector<engine::Ref<engine::Graphic>> graphicList;
    bool collected = false;
};
