#pragma once
// Picks one cell of a texture sheet of xDivision x yDivision cells from a value in 0..1 (the
// cell index runs over value x (cells - 1)), as a texture rectangle. The formula counts rows
// with yDivision where a row-major sheet would count with xDivision, so it matches such a
// sheet only when it has as many rows as columns.
#include "engine/ui/Rect.h"

class UVCycle {
public:
    static engine::Rect Value2UV(float value, int xDivision, int yDivision, bool valueFlip = false,
                                 bool xFlip = false, bool yFlip = false);
};
