/*
 * Scales the value to a cell index, splits that into column and row, and mirrors the cell's
 * position where asked.
 */
#include "game/GeneralScripts/UVCycle.h"

#include <algorithm>
#include <cmath>

engine::Rect UVCycle::Value2UV(float value, int xDivision, int yDivision, bool valueFlip, bool xFlip,
                               bool yFlip) {
    int xd = std::max(1, xDivision), yd = std::max(1, yDivision);
    float v = (valueFlip ? 1 - value : value) * float(xd * yd - 1);
    // Cell 0 is kept for v = 0 alone: with 2 x 2 cells, value 0.2 gives v = 0.6 and index 1.
    int index = v > 0 && v < 1 ? 1 : int(std::floor(v));
    int column = index % xd;
    int row = index / yd;
    float w = 1.0f / float(xd), h = 1.0f / float(yd);
    float x = float(column) * w, y = float(row) * h;
    // x is the cell's left edge, so its width is subtracted too: with four columns, 0.25 becomes
    // 0.5.
    if (xFlip) x = 1 - x - w;
    if (yFlip) y = 1 - y - h;
    return {x, y, w, h};
}
