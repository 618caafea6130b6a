/*
 * Converts between raw RGBA pixels and compressed image bytes in memory through stb.
 */
#include "game/GeneralAsset/Save/PrefsPng.h"

#include <climits>

#include <stb_image.h>
#include <stb_image_write.h>

namespace PrefsPng {

std::vector<uint8_t> Encode(const PrefsImage& image) {
    std::vector<uint8_t> png;
    // The buffer must match the dimensions exactly, 16 bytes for a 2 by 2 image, because stb reads
    // by width and height alone.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != size_t(image.width) * size_t(image.height) * 4)
        return png;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<uint8_t>*>(context);
            const auto* bytes = static_cast<const uint8_t*>(data);
            // Appends, since the writer may deliver its output in several pieces.
            out->insert(out->end(), bytes, bytes + size);
        },
        &png, image.width, image.height, 4, image.rgba.data(), image.width * 4);
    return png;
}

std::optional<PrefsImage> Decode(std::span<const uint8_t> bytes) {
    // stb takes the length as an int, so larger inputs are rejected before the cast.
    if (bytes.empty() || bytes.size() > size_t(INT_MAX)) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    // The final 4 forces RGBA output whatever the source's channel count.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) return std::nullopt;
    PrefsImage image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + size_t(width) * size_t(height) * 4);
    stbi_image_free(pixels);
    return image;
}

}  // namespace PrefsPng
