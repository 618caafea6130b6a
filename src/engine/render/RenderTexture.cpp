/*
 * Builds render textures from a descriptor whose sizes and depth are corrected first, and passes
 * temporary requests on to the pool registered with the current World.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/RenderTexturePool.h"

namespace engine {

namespace {
RenderTextureDescriptor Sanitised(RenderTextureDescriptor d) {
    d.width = std::max(d.width, 1);
    d.height = std::max(d.height, 1);
    if (d.depthBits != 0 && d.depthBits != 16 && d.depthBits != 24) d.depthBits = 24;
    return d;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : RenderTexture(RenderTextureDescriptor{width, height, depthBits, format}) {}

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor) : desc(Sanitised(descriptor)) {
    // Taken from the corrected desc, so width() and descriptor() agree: a request for 0 x 90 reads
    // 1 x 90 from both.
    pixelWidth = desc.width;
    pixelHeight = desc.height;
    wrapMode = WrapMode::Clamp;
}

// The header's default here is no depth buffer, while the constructor's is 24 bits, so a caller
// that needs depth must ask for it.
std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                                           RenderTextureFormat format) {
    return World::Current().registry.Get<RenderTexturePool>().GetTemporary(
        {width, height, depthBits, format});
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (texture) World::Current().registry.Get<RenderTexturePool>().ReleaseTemporary(texture);
}

}  // namespace engine
