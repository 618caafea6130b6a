#pragma once
// Every picture album_art paints: its file (relative to the asset folder) and its painter.
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace album_art {

struct Picture {
    std::string file;  // e.g. "album/move_1.png"
    std::string what;  // one line: what it shows
    std::function<ui_art::Canvas()> paint;
};

std::vector<Picture> AllPictures();

}  // namespace album_art
