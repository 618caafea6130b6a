#pragma once
// The main camera's holder: its tilt looks down on the pan, 3 degrees further in ad mode (a
// banner covers the bottom of the screen). One in the scene, found on first use.
#include "engine/core/Component.h"

class Cam : public engine::Component {
public:
    // The scene's camera holder (SceneServices::cam); nullptr, with the error "Cam not found."
    // (once), when there is none.
    static Cam* instance();

    static constexpr float normalTilt = 53;  // degrees about x
    static constexpr float adTilt = 56;

    // The holder's local rotation: 56 degrees about x when `adMode`, else 53.
    void SetAdMode(bool adMode);
};
