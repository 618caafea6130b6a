#pragma once
// Scales the canvas on its object so that the screen's shorter side measures `referenceSize`
// units: the start-up scenes are laid out on the same 480-unit reference canvas as the loading
// screen, so the logo sits exactly where the loading screen draws it. Follows the screen every
// frame.
#include "engine/core/Component.h"

class ReferenceCanvasScaler : public engine::Component {
public:
    float referenceSize = 480;  // units along the shorter side

    // Pixels per unit for a screen of that size (1 for a screen without pixels).
    static float ScaleFor(float width, float height, float referenceSize);

    void Awake() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
};
