#pragma once
// An outline with a thicker lower edge: eleven shadow copies around the graphic, at
// (x, y), (x, -y), (-x, y), (-x, -y), (x, 0), (-x, 0), (0, y), (0, -y), (x, -2y), (0, -2y),
// (-x, -2y) with (x, y) = effectDistance. Used for the chunky outlined titles.
#include "game/GeneralScripts/sShadow.h"

class OutlineShadow : public sShadow {
protected:
    std::vector<glm::vec2> Offsets() const override {
        float x = effectDistance.x, y = effectDistance.y;
        return {{x, y}, {x, -y}, {-x, y},     {-x, -y},    {x, 0},      {-x, 0},
                {0, y}, {0, -y}, {x, -2 * y}, {0, -2 * y}, {-x, -2 * y}};
    }
};
