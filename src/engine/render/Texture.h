#pragma once
// Base of every image a material can sample: a 2D texture made on the CPU or a render texture
// drawn by a camera. Sizes are in pixels; pixel (0, 0) is the bottom-left corner, the texture
// coordinate (0, 0).
#include <string>

#include "engine/render/GpuResource.h"

namespace engine {

// How a texture is sampled between pixels. Point keeps the blocky look of the upscaled
// low-resolution picture; Trilinear also blends between mipmap levels.
enum class FilterMode { Point, Bilinear, Trilinear };
// What happens outside texture coordinates 0..1.
enum class WrapMode { Repeat, Clamp, Mirror };

class Texture {
public:
    enum class Kind { Texture2D, RenderTexture };

    virtual ~Texture() = default;
    virtual Kind kind() const = 0;

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Repeat;
    // Added to the mipmap level the GPU picks; negative is sharper at a distance. Honoured by
    // desktop GL only (GLES has no level bias).
    float mipMapBias = 0;

    int width() const { return pixelWidth; }
    int height() const { return pixelHeight; }

    // Backend data (GPU texture); see GpuResource.
    const GpuSlot& gpu() const { return gpuSlot; }

protected:
    Texture() = default;
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = default;

    int pixelWidth = 0;
    int pixelHeight = 0;
    GpuSlot gpuSlot;
};

}  // namespace engine
