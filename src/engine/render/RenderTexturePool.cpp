/*
 * Keeps a list of textures, each either in use or free. A request takes a free match or appends a
 * new entry; a release marks the entry free and stamps the frame, and Trim later erases by that
 * stamp. The list holds its own reference, so erasing an entry destroys the texture only if nobody
 * else holds it.
 */
#include "engine/render/RenderTexturePool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

std::shared_ptr<RenderTexture> RenderTexturePool::GetTemporary(const RenderTextureDescriptor& descriptor) {
    // Stored textures carry corrected descriptors, so the request must be corrected before
    // comparing: 32 depth bits become 24 and match a 24-bit entry, which the raw value never
    // would.
    const RenderTexture probe(descriptor);  // sanitises the descriptor the way a texture would
    for (Entry& e : entries) {
        // use_count 1: nobody but the pool still holds it (a material may keep a released one).
        if (!e.inUse && e.texture.use_count() == 1 && e.texture->descriptor() == probe.descriptor()) {
            e.inUse = true;
            // A reused texture starts with the settings a new one has.
            e.texture->filterMode = FilterMode::Bilinear;
            e.texture->wrapMode = WrapMode::Clamp;
            e.texture->mipMapBias = 0;
            return e.texture;
        }
    }
    auto texture = std::make_shared<RenderTexture>(descriptor);
    // The number is the list's length at that moment, so names can repeat once entries have been
    // erased.
    texture->name = "TempBuffer " + std::to_string(entries.size());
    entries.push_back({texture, true, 0});
    return texture;
}

void RenderTexturePool::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    for (Entry& e : entries) {
        if (e.texture == texture) {
            if (!e.inUse) Log::Warning("RenderTexture " + texture->name + " released twice");
            e.inUse = false;
            e.releasedFrame = world.time.frameCount;
            return;
        }
    }
    Log::Warning("RenderTexture " + (texture ? texture->name : std::string("null")) +
                 " released but not taken from the pool");
}

void RenderTexturePool::Trim() {
    const int now = world.time.frameCount;
    // A texture released in frame 100 is still kept in frame 115 (15 is not more than 15) and goes
    // in frame 116.
    std::erase_if(entries, [now](const Entry& e) { return !e.inUse && now - e.releasedFrame > kIdleFrames; });
}

void RenderTexturePool::Clear() {
    std::erase_if(entries, [](const Entry& e) { return !e.inUse; });
}

int RenderTexturePool::activeCount() const {
    return int(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.inUse; }));
}

int RenderTexturePool::freeCount() const {
    return int(entries.size()) - activeCount();
}

}  // namespace engine
