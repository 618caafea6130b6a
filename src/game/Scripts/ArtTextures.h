#pragma once
// The game's painted textures (made by tools/art_gen at build time), found through the art
// manifest assets/art/textures.json (docs/art.md): textures by id, loaded on first use and
// kept per World, and the manifest's role groups (each food's three looks, the dish looks and
// parts, particles, sizzles, backdrop layers, seasoning grains).
//
// A texture that cannot be found or read logs a warning once and comes back as a small grey
// stand-in, so a scene built without the art still draws (and shows what is missing).
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
class World;
}  // namespace engine

class ArtTextures {
public:
    struct Looks {
        std::string raw, cooked, burned;
    };
    struct FoodArt {
        Looks looks;
        std::map<std::string, Looks> decorations;  // by decoration name
    };

    explicit ArtTextures(engine::World& world);
    // An empty table, no manifest read (LoadManifest fills it).
    ArtTextures() = default;
    // The current World's (the manifest is read when first asked).
    static ArtTextures& Current();

    // False (with a warning logged once) when no manifest was found.
    bool hasManifest() const { return manifestFound; }

    // The texture of that id (shared; the same object on every call). Texture coordinates wrap
    // as the manifest says; everything but sprites gets mipmaps.
    std::shared_ptr<engine::Texture2D> Get(const std::string& id);
    // Reads every texture of the manifest not read yet, side by side (the main scene's
    // preloader, while the logo shows).
    void Preload();
    // Whether the manifest lists the id and its file exists.
    bool Has(const std::string& id) const;

    // Role groups (empty when the manifest lacks them).
    const FoodArt* Food(const std::string& foodId) const;
    const std::vector<std::string>& dishModels() const { return dishModelIds; }
    const std::vector<std::string>& dishParts() const { return dishPartIds; }
    const std::vector<std::string>& backdrop() const { return backdropIds; }
    // By role name ("smoke", "star", "splash", "spin", "steam"; "oil", "fire"; "Salt" ...).
    std::string Particle(const std::string& role) const;
    std::string Sizzle(const std::string& role) const;
    std::string Seasoning(const std::string& seasoningId) const;

    // Replaces the manifest (tests): its text and the folder its files are relative to. A text
    // that cannot be read whole leaves an empty table (hasManifest() false), never half of one.
    void LoadManifest(const std::string& jsonText, const std::string& assetRoot);

private:
    struct Entry {
        std::string file;
        bool repeat = false;
        bool alpha = false;
    };
    struct Decoded {
        std::shared_ptr<engine::Texture2D> texture;  // none when the file is missing or bad
        std::string error;
    };
    // Reads the entry's file into the texture (on any thread: no log, no World).
    Decoded Decode(const std::string& id, const Entry& entry) const;
    // Makes the texture of a decoded file (or the stand-in, logged) and keeps it.
    std::shared_ptr<engine::Texture2D> Keep(const std::string& id, const Entry& entry, Decoded decoded);

    std::map<std::string, Entry> entries;
    std::map<std::string, FoodArt> foods;
    std::vector<std::string> dishModelIds, dishPartIds, backdropIds;
    std::map<std::string, std::string> particles, sizzles, seasonings;
    std::map<std::string, std::shared_ptr<engine::Texture2D>> loaded;
    std::string root;
    bool manifestFound = false;
};
