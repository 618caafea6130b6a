/*
 * Boils down everything a camera is about to draw to two 64-bit numbers, so that two frames can be
 * compared without keeping the earlier one's draw list. SignatureOf feeds one hasher with the view
 * and the draw calls in their sorted order, and a second one with the global values. Composite
 * values are broken down by the Add overloads until they reach the word version, and Result gives
 * the number.
 */
#include "engine/render/DrawSignature.h"

#include <cstdint>
#include <cstring>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PropertySheet.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// FNV-1a over 64-bit words, with a final mix: collisions are as likely as chance (2^-64).
class Hasher {
public:
    // Takes the word byte by byte, lowest first; a zero byte still multiplies the state, so
    // position and count matter.
    void Add(uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            state ^= (word >> (8 * i)) & 0xFF;
            state *= 0x100000001B3ull;
        }
    }
    void Add(const void* pointer) { Add(uint64_t(reinterpret_cast<uintptr_t>(pointer))); }
    // Compares bit patterns: 0 and -0 count as different, which costs at most an extra drawing.
    void Add(float value) {
        uint32_t bits = 0;  // std::bit_cast is missing from the browser build's library
        std::memcpy(&bits, &value, sizeof bits);
        Add(uint64_t(bits));
    }
    void Add(const glm::vec4& v) {
        for (int i = 0; i < 4; ++i) Add(v[i]);
    }
    void Add(const glm::mat4& m) {
        for (int i = 0; i < 4; ++i) Add(m[i]);
    }
    void Add(const std::string& text) {
        // The length goes first so that "ab", "c" and "a", "bc" do not feed the same bytes.
        Add(uint64_t(text.size()));
        for (char c : text) Add(uint64_t(uint8_t(c)));
    }
    void Add(const Texture* texture) {
        // Without the cast this call would pick the same overload again and recurse forever.
        Add(static_cast<const void*>(texture));
        if (!texture) return;
        Add(uint64_t(texture->filterMode) << 8 | uint64_t(texture->wrapMode));
        Add(texture->mipMapBias);
        if (texture->kind() == Texture::Kind::Texture2D) {
            Add(uint64_t(static_cast<const Texture2D*>(texture)->changeStamp()));
        } else {
            Add(uint64_t(static_cast<const RenderTexture*>(texture)->drawStamp()));
        }
    }
    void Add(const PropertySheet& sheet) {
        Add(uint64_t(sheet.size()));
        for (const auto& [id, value] : sheet.values()) {
            Add(uint64_t(uint32_t(id)) << 8 | uint64_t(value.type));
            if (value.type == PropertyValue::Type::Texture) {
                Add(value.texture.get());
            } else {
                Add(value.vector);
            }
        }
    }
    uint64_t Result() const {
        uint64_t h = state;
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        return h;
    }

private:
    uint64_t state = 0xCBF29CE484222325ull;
};

}  // namespace

DrawSignature SignatureOf(const Camera& camera, const glm::ivec4& viewport, const std::vector<DrawCall>& calls,
                          const PropertySheet& globals) {
    Hasher scene;
    scene.Add(camera.worldToCameraMatrix());
    scene.Add(camera.projectionMatrix());
    scene.Add(glm::vec4(viewport));
    const glm::ivec2 target = camera.targetSize();
    scene.Add(uint64_t(uint32_t(target.x)) << 32 | uint32_t(target.y));
    scene.Add(uint64_t(camera.clearFlags));
    scene.Add(camera.backgroundColor);
    scene.Add(uint64_t(calls.size()));
    for (const DrawCall& call : calls) {
        scene.Add(call.mesh);
        // Mesh and material are dereferenced unchecked: CollectDrawCalls leaves out renderers and
        // slots that lack them.
        for (int c = 0; c < Mesh::kChannelCount; ++c) scene.Add(uint64_t(call.mesh->changeStamp(Mesh::Channel(c))));
        // Two 32-bit halves in one word: sub-mesh 1, pass 2 gives 0x0000000100000002.
        scene.Add(uint64_t(uint32_t(call.subMesh)) << 32 | uint32_t(call.pass));
        scene.Add(call.material);
        const Material& material = *call.material;
        scene.Add(&material.shader());
        scene.Add(uint64_t(uint32_t(material.renderQueue())));
        for (const std::string& keyword : material.shaderKeywords()) scene.Add(keyword);
        scene.Add(material.properties());
        if (call.block) scene.Add(*call.block);
        scene.Add(call.objectToWorld);
    }
    // Hashed apart, so a changed global leaves the scene number alone and RenderCamera can let it
    // lag.
    Hasher global;
    global.Add(globals);
    return {scene.Result(), global.Result()};
}

}  // namespace engine
