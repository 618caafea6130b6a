#pragma once
// The pictures of the result screen and the small panels: the result bars' fills, the row
// strip, the title ribbon, the new-record burst, confetti, and the link list's and close-up
// view's icons. Sizes and slicing borders are listed in docs/ui-art.md.
#include <vector>

#include "Widgets.h"

namespace ui_art {

std::vector<Art> PanelArt();

}  // namespace ui_art
