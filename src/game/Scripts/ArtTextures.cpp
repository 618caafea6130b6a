#include "game/Scripts/ArtTextures.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/core/ParallelFor.h"
#include "engine/core/World.h"
#include "engine/render/Texture2D.h"

namespace {
using nlohmann::json;

// A missing key gives an empty id, but a value that is not a string makes the JSON library throw,
// and LoadManifest then gives up the whole manifest.
ArtTextures::Looks ReadLooks(const json& j) {
    ArtTextures::Looks l;
    l.raw = j.value("raw", std::string());
    l.cooked = j.value("cooked", std::string());
    l.burned = j.value("burned", std::string());
    return l;
}

// More forgiving than ReadLooks: a missing group, or one that is not an object, gives an empty
// map, and values that are not strings are skipped without failing the manifest.
std::map<std::string, std::string> ReadRoles(const json& j, const char* key) {
    std::map<std::string, std::string> out;
    if (j.contains(key) && j[key].is_object())
        for (auto it = j[key].begin(); it != j[key].end(); ++it)
            if (it.value().is_string()) out[it.key()] = it.value().get<std::string>();
    return out;
}

// An empty result stands for an unknown key as well as for a group the manifest lacks.
std::string Lookup(const std::map<std::string, std::string>& table, const std::string& key) {
    auto it = table.find(key);
    return it == table.end() ? std::string() : it->second;
}

std::shared_ptr<engine::Texture2D> StandIn(const std::string& id) {
    auto t = std::make_shared<engine::Texture2D>(2, 2);
    t->Fill(glm::vec4(0.6f, 0.6f, 0.6f, 1));
    t->Apply();
    t->name = id + " (missing)";
    return t;
}
}  // namespace

ArtTextures::ArtTextures(engine::World&) {
    const std::filesystem::path manifest = engine::FindAsset("art/textures.json");
    if (manifest.empty()) {
        engine::Log::Error("Art manifest art/textures.json not found; scenery draws grey");
        return;
    }
    std::ifstream in(manifest, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Files are relative to the asset root holding them (the build tree's assets/), which need
    // not be the manifest's own root: resolve each through the asset roots when loading.
    LoadManifest(text.str(), std::string());
}

ArtTextures& ArtTextures::Current() { return engine::World::Current().registry.Get<ArtTextures>(); }

void ArtTextures::LoadManifest(const std::string& jsonText, const std::string& assetRoot) {
    // Read whole into a fresh table before anything is replaced: a manifest that stops being
    // readable half-way leaves no half-filled table behind.
    ArtTextures read;
    try {
        const json j = json::parse(jsonText);
        for (const json& t : j.value("textures", json::array())) {
            Entry e;
            e.file = t.value("file", std::string());
            // Any other string clamps, as does a missing one.
            e.repeat = t.value("wrap", std::string("clamp")) == "repeat";
            e.alpha = t.value("alpha", false);
            // A repeated id overwrites the earlier entry, and a texture without an id lands under
            // the empty key.
            read.entries[t.value("id", std::string())] = e;
        }
        if (j.contains("foods") && j["foods"].is_object())
            for (auto it = j["foods"].begin(); it != j["foods"].end(); ++it) {
                FoodArt art;
                art.looks = ReadLooks(it.value());
                if (it.value().contains("decorations"))
                    for (auto d = it.value()["decorations"].begin(); d != it.value()["decorations"].end(); ++d)
                        art.decorations[d.key()] = ReadLooks(d.value());
                read.foods[it.key()] = art;
            }
        read.dishModelIds = j.value("dishModels", std::vector<std::string>{});
        read.dishPartIds = j.value("dishParts", std::vector<std::string>{});
        read.backdropIds = j.value("backdrop", std::vector<std::string>{});
        read.particles = ReadRoles(j, "particles");
        read.sizzles = ReadRoles(j, "sizzle");
        read.seasonings = ReadRoles(j, "seasonings");
        read.manifestFound = true;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Art manifest unreadable: ") + e.what());
        // Drops whatever was filled in before the exception, so the moves below install empty
        // tables and a false manifestFound.
        read = ArtTextures();
    }
    entries = std::move(read.entries);
    foods = std::move(read.foods);
    // Textures kept under the previous manifest have to go, or Get would still return them for ids
    // that may now name other files. Callers holding a shared pointer keep their texture alive.
    loaded.clear();
    dishModelIds = std::move(read.dishModelIds);
    dishPartIds = std::move(read.dishPartIds);
    backdropIds = std::move(read.backdropIds);
    particles = std::move(read.particles);
    sizzles = std::move(read.sizzles);
    seasonings = std::move(read.seasonings);
    root = assetRoot;
    manifestFound = read.manifestFound;
}

bool ArtTextures::Has(const std::string& id) const {
    auto it = entries.find(id);
    if (it == entries.end()) return false;
    return root.empty() ? !engine::FindAsset(it->second.file).empty()
                        : std::filesystem::exists(std::filesystem::path(root) / it->second.file);
}

// Leaves the texture null on failure: with an empty error when the asset roots do not hold the
// file, otherwise with whatever reason the loader gave. Of the four flag combinations only alpha
// without repeat goes without mipmaps; a repeating texture gets them even with alpha.
ArtTextures::Decoded ArtTextures::Decode(const std::string& id, const Entry& entry) const {
    Decoded decoded;
    const std::filesystem::path path =
        root.empty() ? engine::FindAsset(entry.file) : std::filesystem::path(root) / entry.file;
    if (path.empty()) return decoded;
    // The decoded picture is the texture itself: one copy of the pixels, freed once uploaded.
    std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::LoadFromFile(path.string(), &decoded.error);
    if (!texture) return decoded;
    // Sprites stay crisp and unmipped; everything else is seen small and at a slant.
    texture->SetMipmaps(!entry.alpha || entry.repeat);
    texture->Apply(/*makeNoLongerReadable=*/true);  // only drawn: no CPU copy once uploaded
    texture->name = id;
    texture->wrapMode = entry.repeat ? engine::WrapMode::Repeat : engine::WrapMode::Clamp;
    // Bilinear within the nearest mipmap level: half the fetches of trilinear, and the picture
    // is small enough that the level steps do not show.
    texture->filterMode = engine::FilterMode::Bilinear;
    decoded.texture = std::move(texture);
    return decoded;
}

std::shared_ptr<engine::Texture2D> ArtTextures::Get(const std::string& id) {
    if (auto it = loaded.find(id); it != loaded.end()) return it->second;
    auto entry = entries.find(id);
    if (entry == entries.end()) {
        engine::Log::Warning("Texture " + id + " is not in the art manifest");
        return loaded[id] = StandIn(id);
    }
    return Keep(id, entry->second, Decode(id, entry->second));
}

// The pointers in `due` refer to nodes of `entries`, which stay put as long as nobody changes that
// map before the last Keep.
void ArtTextures::Preload() {
    std::vector<const std::pair<const std::string, Entry>*> due;
    for (const auto& item : entries)
        if (!loaded.count(item.first)) due.push_back(&item);
    // Sized up front so that each index writes its own slot, which needs no lock and never
    // reallocates under the workers.
    std::vector<Decoded> decoded(due.size());
    engine::ParallelFor(due.size(), [&](size_t i) { decoded[i] = Decode(due[i]->first, due[i]->second); });
    // Runs after the parallel part because Keep logs and inserts into `loaded`, which must not
    // happen from several threads at once.
    for (size_t i = 0; i < due.size(); ++i) Keep(due[i]->first, due[i]->second, std::move(decoded[i]));
}

// A failure is kept just like a success, so a bad file is reported once and not tried again until
// LoadManifest clears `loaded`.
std::shared_ptr<engine::Texture2D> ArtTextures::Keep(const std::string& id, const Entry& entry, Decoded decoded) {
    std::shared_ptr<engine::Texture2D> texture = std::move(decoded.texture);
    if (!texture) {
        engine::Log::Error("Texture " + id + " (" + entry.file + ") not loaded" +
                           (decoded.error.empty() ? std::string() : ": " + decoded.error));
        texture = StandIn(id);
    }
    loaded[id] = texture;
    return texture;
}

// The pointer leads into `foods`, so it must not be held across a LoadManifest call, which
// replaces that map.
const ArtTextures::FoodArt* ArtTextures::Food(const std::string& foodId) const {
    auto it = foods.find(foodId);
    return it == foods.end() ? nullptr : &it->second;
}

std::string ArtTextures::Particle(const std::string& role) const { return Lookup(particles, role); }
std::string ArtTextures::Sizzle(const std::string& role) const { return Lookup(sizzles, role); }
std::string ArtTextures::Seasoning(const std::string& seasoningId) const { return Lookup(seasonings, seasoningId); }
