#pragma once
// The World's pool of temporary render textures. A released texture is kept for reuse by the
// next request of the same descriptor and dropped after it has lain unused for a few frames, so
// a camera that takes a new temporary target every frame (the low-resolution game camera) keeps
// reusing one texture and a window resize does not pile up textures of old sizes.
//
// Textures are shared_ptrs so that materials may keep sampling one (a shadow texture) without
// dangling; the pool only hands out a texture that nobody else holds. Main thread only.
#include <memory>
#include <vector>

#include "engine/render/RenderTexture.h"

namespace engine {

class World;

class RenderTexturePool {
public:
    // Frames a released texture is kept before Trim drops it.
    static constexpr int kIdleFrames = 15;

    explicit RenderTexturePool(World& world) : world(world) {}
    RenderTexturePool(const RenderTexturePool&) = delete;
    RenderTexturePool& operator=(const RenderTexturePool&) = delete;

    std::shared_ptr<RenderTexture> GetTemporary(const RenderTextureDescriptor& descriptor);
    // Marks the texture free. Releasing one the pool did not hand out, or twice, logs a warning.
    void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Drops free textures idle for more than kIdleFrames (run once per frame by Graphics).
    void Trim();
    // Drops every free texture at once.
    void Clear();

    // Textures handed out and not yet released; textures kept free for reuse.
    int activeCount() const;
    int freeCount() const;

private:
    struct Entry {
        std::shared_ptr<RenderTexture> texture;
        bool inUse = false;
        int releasedFrame = 0;
    };
    World& world;
    std::vector<Entry> entries;
};

}  // namespace engine
