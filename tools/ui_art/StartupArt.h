#pragma once
// The pictures of the start-up: the maker's splash (Larkhollow: a lark over a hollow), the game's
// logo (a pan tossing an egg under the word "Tosspan") and the loading screen's textures
// (background, progress bar, busy circle, the white maker mark for its bottom strip).
#include <vector>

#include "Widgets.h"

namespace ui_art {

std::vector<Art> StartupArt();

}  // namespace ui_art
