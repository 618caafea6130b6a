/*
 * Turns manifest entries into audio clips, sprites and data assets for Lib::Library(). Icons take
 * two steps: Decode() reads the picture, possibly on several threads at once, and Load() then
 * makes the sprite and logs what went wrong in either step. Clips load in one step, and data
 * assets go back to the library, which picks the factory by type.
 */
#include "game/Lib/LibAssetLoader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/Lib/Lib.h"

namespace {

bool HasFile(const LibEntry& entry) {
    // The manifest reader has already searched the roots, so an empty path is enough to tell that
    // there is nothing to load.
    if (!entry.path.empty()) return true;
    engine::Log::Error("Lib: cannot load the " + std::string(LibListKey(entry.list)) + " entry " + entry.id +
                       (entry.file.empty() ? ": it names no file." : ": file not found: " + entry.file));
    return false;
}

}  // namespace

std::shared_ptr<const engine::AudioClip> LibAssetLoader<const engine::AudioClip>::Load(const LibEntry& entry, Lib&) {
    if (!HasFile(entry)) return nullptr;
    return engine::AudioClip::Load(entry.path, entry.id);  // logs its own failure
}

LibAssetLoader<engine::Sprite>::Decoded LibAssetLoader<engine::Sprite>::Decode(const LibEntry& entry) {
    Decoded decoded;
    // A failure is carried in `error` for Load() to log. Without a path nothing is set, and
    // HasFile() reports the entry there.
    if (!entry.path.empty()) decoded.texture = engine::Texture2D::LoadFromFile(entry.path, &decoded.error);
    return decoded;
}

std::shared_ptr<engine::Sprite> LibAssetLoader<engine::Sprite>::Load(const LibEntry& entry, Lib&, Decoded decoded) {
    if (!HasFile(entry)) return nullptr;
    std::shared_ptr<engine::Texture2D> texture = std::move(decoded.texture);
    if (!texture) {
        engine::Log::Error("Lib: cannot load the icon " + entry.id + " from " + entry.path + ": " + decoded.error);
        return nullptr;
    }
    texture->name = entry.id;
    texture->Apply(/*makeNoLongerReadable=*/true);  // icons are only drawn: no CPU copy once uploaded
    glm::vec4 border(0);
    float pixelsPerUnit = 100;
    // Without exceptions, malformed text gives a discarded value that is no object, so the
    // defaults for border and scale stay.
    nlohmann::json fields = nlohmann::json::parse(entry.json, nullptr, /*allow_exceptions=*/false);
    if (fields.is_object()) {
        if (auto it = fields.find("border"); it != fields.end()) {
            // All four values are checked before one is copied, so the border is never half set:
            // [4, 4, 4, 4] is used, while [4, 4, 4] leaves it at zero with a warning.
            if (it->is_array() && it->size() == 4 && std::all_of(it->begin(), it->end(), [](auto& v) { return v.is_number(); }))
                for (int i = 0; i < 4; ++i) border[i] = (*it)[size_t(i)].get<float>();
            else
                engine::Log::Warning("Lib: the icon " + entry.id + " has a border that is not 4 numbers; ignored.");
        }
        // A value that is no number is passed over silently and 100 stays.
        if (auto it = fields.find("pixelsPerUnit"); it != fields.end() && it->is_number())
            pixelsPerUnit = it->get<float>();
    }
    auto sprite = engine::Sprite::FromTexture(entry.id, std::move(texture), border);
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

std::shared_ptr<engine::Object> LibAssetLoader<engine::Object>::Load(const LibEntry& entry, Lib& lib) {
    return lib.LoadDataAsset(entry);
}
