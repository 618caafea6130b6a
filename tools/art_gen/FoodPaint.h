#pragma once
// Helpers shared by the food recipes. The food shader is unlit, so the textures carry their
// own light: a soft sheen toward the upper left (far left in the scene), a slightly darker
// rim, and a gentle outline in a deeper shade of the food's own colour so each food reads
// against the dark pan at 240 pixels.
#include "Image.h"
#include "Noise.h"
#include "Shapes.h"

namespace art {

// Brightness factor of the baked light at (u, v): about 1.06 at the sheen, 0.9 at the rim.
float FoodLight(float u, float v, float rho);

// `c` with the outline band (rho from `start` to the outline and beyond) blended to `line`.
Color WithOutline(const Color& c, const Color& line, float rho, float start = 0.93f);

// A soft white gloss spot (straight alpha) at `centre` with radii (rx, ry) tilted by `tilt`
// radians, for wet or glossy surfaces; composite it over the surface.
Color Gloss(float u, float v, Vec2 centre, float rx, float ry, float tilt, float strength);

}  // namespace art
