#pragma once
// Blinks the graphic on its object with the game clock: on for `interval_on` seconds, off for
// `interval_off`, over and over.
#include "engine/core/Component.h"

class UI_Blink : public engine::Component {
public:
    float interval_on = 0.5f;   // seconds
    float interval_off = 0.2f;  // seconds

    void Update() override;
};
