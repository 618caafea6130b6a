#pragma once
// Shows one cell of a texture sheet in the raw image on its object, picked by a value in 0..1
// (see UVCycle for the cell formula).
#include "engine/core/Component.h"

class RawImageUVShift : public engine::Component {
public:
    int xDivision = 1;
    int yDivision = 1;
    bool valueFlip = false;
    bool xFlip = false;
    bool yFlip = false;

    void SetValue(float value);
};
