#pragma once
// PNG encoding of the images the preference tree stores (stb underneath).
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/GeneralAsset/Save/PrefsImage.h"

namespace PrefsPng {
// The PNG file bytes of `image` (RGBA, 8 bits per channel); empty for an empty image.
std::vector<uint8_t> Encode(const PrefsImage& image);
// The image in a PNG (or any format stb reads), as RGBA; nothing when it is not an image.
std::optional<PrefsImage> Decode(std::span<const uint8_t> bytes);
}  // namespace PrefsPng
