#pragma once
// The widget sprites (panels, buttons, slider parts, overlays) and the icons, by file name.
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace ui_art {

struct Art {
    std::string file;  // relative to the output folder
    std::function<Canvas()> paint;
};

// Every picture the tool makes, in a fixed order.
std::vector<Art> AllArt();
// The stage select's and the in-game display's pictures (ScreenArt.cpp), part of AllArt.
std::vector<Art> ScreenArt();

}  // namespace ui_art
