#pragma once
// The soft blob a food casts on what lies under it: a flat sprite on the layer "Shadow" that only
// the shadow camera draws (ShadowCamera), kept level under its food (a child of the food's
// object) and shrinking and fading as the food rises above `groundY`.
#include "engine/core/Component.h"

class FoodShadow : public engine::Component {
public:
    // Height the blob is full-sized at (the pan's floor), world units.
    float groundY = 0;
    // Blob diameter at full size, world units (the food's larger side and a little more).
    float diameter = 1;

    void LateUpdate() override;
};
