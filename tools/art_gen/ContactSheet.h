#pragma once
// One page showing every texture, for judging the set by eye: each texture fitted into a
// square cell (transparent ones over a checkerboard), in manifest order, and a small mock of
// the cooking scene painted from the textures at the game's 240-pixel internal resolution and
// enlarged with nearest filtering, as a phone would show it.
#include <string>
#include <utility>
#include <vector>

#include "Image.h"

namespace art {

struct SheetEntry {
    std::string id;
    Image image;
};

Image MakeContactSheet(const std::vector<SheetEntry>& entries);

}  // namespace art
