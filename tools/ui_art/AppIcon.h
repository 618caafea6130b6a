#pragma once
// The game's application icon for desktops: a butter-yellow tile with a frying pan and a fried
// egg, painted from shapes at each size the hicolor icon theme asks for (so small sizes are
// drawn, not shrunk).
#include <vector>

#include "Widgets.h"

namespace ui_art {

// The icon at `size` x `size` pixels.
Canvas AppIcon(int size);
// Every size, as hicolor/<N>x<N>/apps/tosspan.png (relative to the icons folder).
std::vector<Art> AppIcons();

}  // namespace ui_art
