// Any bytes as a texture file. Loading either fails with a reason or gives an image whose pixels
// are all there; what loaded encodes to a PNG that loads back to the same pixels.
//
// stb_image's decoder is compiled here, instrumented, in place of the copy in Debian's libstb
// (which the game links): the same source, so the fuzzer can follow its branches.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    engine::Texture2D texture(1, 1);
    std::string error;
    if (!texture.LoadImage(bytes, &error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    const int w = texture.width(), h = texture.height();
    if (w < 1 || h < 1 || texture.GetPixels32().size() != size_t(w) * size_t(h)) __builtin_trap();
    engine::Texture2D again(1, 1);
    if (!again.LoadImage(texture.EncodeToPNG(), &error)) __builtin_trap();
    if (again.width() != w || again.height() != h || again.GetPixels32() != texture.GetPixels32()) __builtin_trap();
    return 0;
}
