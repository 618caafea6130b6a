#pragma once
// An image a camera draws into (RGBA8 colour, optionally with a depth buffer), which materials
// can then sample like any texture. The GPU side is made by the backend on first use; a null
// backend never makes one, so headless runs can pass render textures around freely.
//
// Temporary render textures come from the World's pool (RenderTexturePool): take one with
// GetTemporary, give it back with ReleaseTemporary the same frame or soon after.
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

// The colour format; the game only uses the default 8-bit-per-channel one.
enum class RenderTextureFormat { ARGB32 };

struct RenderTextureDescriptor {
    int width = 1;
    int height = 1;
    int depthBits = 24;  // 0 (no depth buffer), 16 or 24
    RenderTextureFormat format = RenderTextureFormat::ARGB32;

    bool operator==(const RenderTextureDescriptor&) const = default;
};

class RenderTexture final : public Texture {
public:
    // Sizes below 1 become 1; depthBits other than 0, 16 and 24 becomes 24.
    RenderTexture(int width, int height, int depthBits = 24,
                  RenderTextureFormat format = RenderTextureFormat::ARGB32);
    explicit RenderTexture(const RenderTextureDescriptor& descriptor);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    Kind kind() const override { return Kind::RenderTexture; }

    int depth() const { return desc.depthBits; }
    RenderTextureFormat format() const { return desc.format; }
    const RenderTextureDescriptor& descriptor() const { return desc; }
    // Changes whenever something draws into the texture (a camera or a blit), so a picture that
    // samples it knows when it changed (DrawSignature.h).
    unsigned long long drawStamp() const { return drawn; }
    void MarkDrawn() { drawn = NextChangeStamp(); }

    // From the World's pool (a released one of the same size, depth and format, or a new one).
    // Current World; main thread only.
    static std::shared_ptr<RenderTexture> GetTemporary(
        int width, int height, int depthBits = 0, RenderTextureFormat format = RenderTextureFormat::ARGB32);
    // Back to the current World's pool; null is ignored.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

private:
    RenderTextureDescriptor desc;
    unsigned long long drawn = 0;
};

}  // namespace engine
