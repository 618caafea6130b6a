#pragma once
// The offline advertising network's pictures (ui/ads/): the dishes its house ads promote, a
// frying pan, and the furniture of its banner, full-screen and video screens (cards, buttons,
// the close button, the "Ad" badge). White pieces are tinted at run time. Sizes and slicing
// borders are listed in docs/ui-art.md.
#include <vector>

#include "Widgets.h"

namespace ui_art {

std::vector<Art> AdArt();

}  // namespace ui_art
