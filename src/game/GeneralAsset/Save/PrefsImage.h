#pragma once
// A CPU-side RGBA image, as Prefs::SaveTexture2D stores and LoadTexture2D restores it (PNG).
#include <cstdint>
#include <vector>

struct PrefsImage {
    int width = 0;   // pixels
    int height = 0;  // pixels
    // width * height pixels, rows top to bottom, 4 bytes (R, G, B, A) each.
    std::vector<uint8_t> rgba;
};
