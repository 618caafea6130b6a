/*
 * Holds the asset library of a World and fills it from manifest text. InstallGameLibrary() runs
 * LoadManifest(), which passes the file's text to FromJson(), and SetInstance() puts the result in
 * the World's registry; without that, instance() takes the library of the scene's LibLoader.
 * Entries are sorted into one vector per list, and Library() makes the items when a list is first
 * asked for, data assets through the factory registered for their type. A loaded list is kept, so
 * entries and factories have to be in place before its first use.
 */
#include "game/Lib/Lib.h"

#include "engine/core/AssetPaths.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/World.h"
#include "game/Lib/BrokenAssets.h"
#include "game/Lib/LibLoader.h"
#include "game/Lib/LinkSettings.h"
#include "game/Lib/LibManifest.h"
#include "game/SL/SL.h"

namespace {

// The library in use by a World, and whether its absence has been reported.
struct LibHolder {
    std::shared_ptr<Lib> lib;
    bool reportedMissing = false;
};

std::shared_ptr<engine::Object> LoadStringLibrary(const LibEntry& entry) {
    if (entry.path.empty()) {
        engine::Log::Error("Lib: the string library entry " + entry.id + " has no file.");
        return nullptr;
    }
    std::unique_ptr<SL> library = SL::LoadFile(entry.path);
    // Lookups go by the item's name, so the library takes the entry's id.
    if (library) library->name = entry.id;
    return std::shared_ptr<engine::Object>(std::move(library));
}

// The data-asset types of the folders above this one, added as the program starts.
std::map<std::string, Lib::DataAssetFactory, std::less<>>& KnownDataAssetTypes() {
    // Built on the first call, so static initialisers in other source files can add types whatever
    // order they run in.
    static std::map<std::string, Lib::DataAssetFactory, std::less<>> types;
    return types;
}

// The string library in use is the current asset library's data asset "SL".
[[maybe_unused]] const bool kStringLibrarySource = SL::ConnectSource([]() -> std::shared_ptr<SL> {
    Lib* lib = Lib::instance();
    if (!lib) return nullptr;
    // An item under "SL" that is of another class comes out of the cast as null.
    return std::dynamic_pointer_cast<SL>(lib->scriptableObject().GetByID("SL"));
});

}  // namespace

bool Lib::AddKnownDataAssetType(std::string type, DataAssetFactory factory) {
    // A second factory for the same type replaces the first. Libraries made earlier keep the set
    // they copied in their constructor.
    KnownDataAssetTypes()[std::move(type)] = std::move(factory);
    return true;
}

Lib::Lib() {
    name = "Lib";
    RegisterDataAssetType("SL", LoadStringLibrary);
    RegisterDataAssetType("Links", LinkSettings::LoadLibAsset);
    // Registered last, so an added type named "SL" or "Links" would replace the built-in one.
    for (const auto& [type, factory] : KnownDataAssetTypes()) RegisterDataAssetType(type, factory);
}

std::shared_ptr<Lib> Lib::LoadManifest(const std::string& path, const std::vector<std::string>& extraRoots) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("Lib: cannot read the manifest " + path);
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::string> roots{std::filesystem::path(path).parent_path().string()};
    // "assets/lib.json" gives the root "assets", but a bare "lib.json" has no parent path and
    // means the working directory.
    if (roots[0].empty()) roots[0] = ".";
    roots.insert(roots.end(), extraRoots.begin(), extraRoots.end());
    std::string error;
    std::shared_ptr<Lib> lib = FromJson(text.str(), roots, error);
    if (!lib) engine::Log::Error("Lib: " + path + " is no manifest: " + error);
    return lib;
}

std::shared_ptr<Lib> Lib::FromJson(std::string_view json, const std::vector<std::string>& roots, std::string& error) {
    std::optional<std::vector<LibEntry>> entries = LibManifest::Parse(json, roots, error);
    if (!entries) return nullptr;
    auto lib = std::make_shared<Lib>();
    // Appending in parsed order keeps manifest order within each list.
    for (LibEntry& entry : *entries) lib->AddEntry(std::move(entry));
    return lib;
}

Lib* Lib::instance() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    auto& holder = world->registry.Get<LibHolder>();
    if (!holder.lib) {
        LibLoader* loader = LibLoader::instance();
        if (!loader || !loader->lib) {
            // The lookup is repeated on later calls, so a LibLoader that appears afterwards is
            // still found; the flag only keeps the error from being logged each time.
            if (!holder.reportedMissing)
                engine::Log::Error("Lib: no asset library; the scene has no LibLoader with one.");
            holder.reportedMissing = true;
            return nullptr;
        }
        // The World now shares ownership, and a later change to the loader's `lib` has no effect
        // while this one is held.
        holder.lib = loader->lib;
        engine::Log::Info("Lib: using the library " + std::to_string(holder.lib->GetInstanceID()));
    }
    return holder.lib.get();
}

bool Lib::HasInstance() {
    engine::World* world = engine::World::CurrentOrNull();
    return world && world->registry.Get<LibHolder>().lib;
}

bool Lib::InstallGameLibrary(const std::string& assetFolder) {
    // Done before anything can fail, so that a report about the manifest can be named from this
    // folder.
    BrokenAssets::SetAssetFolder(assetFolder);
    if (HasInstance()) return true;
    std::vector<std::string> roots;
    for (auto& root : engine::AssetRoots()) roots.push_back(root.string());
    const std::string manifest = assetFolder + "/lib.json";
    std::shared_ptr<Lib> lib = LoadManifest(manifest, roots);
    if (!lib) {
        engine::Log::Error("No asset library: " + manifest + " could not be read.");
        std::error_code ec;
        // Separates a manifest that is there but unusable from one that is absent; the error_code
        // keeps the check from throwing.
        BrokenAssets::Report(manifest, std::filesystem::exists(manifest, ec) ? "not a list of assets" : "not found");
        return false;
    }
    SetInstance(std::move(lib));
    return true;
}

void Lib::ReportUnloaded(LibList list, const LibEntry& entry) {
    if (list == LibList::AudioClip || list == LibList::Icon) return;
    // A found path means that loading failed, a `file` without a path means that no root holds it,
    // and with neither the manifest itself is blamed, as in "the stage entry 1-1 names no file".
    if (!entry.path.empty()) BrokenAssets::Report(entry.path, "could not be read");
    else if (!entry.file.empty()) BrokenAssets::Report(entry.file, "not found");
    else BrokenAssets::Report("lib.json", "the " + std::string(LibListKey(list)) + " entry " + entry.id + " names no file");
}

void Lib::SetInstance(std::shared_ptr<Lib> lib) {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return;
    auto& holder = world->registry.Get<LibHolder>();
    // May destroy the previous library if this was its last owner, which ends the life of raw
    // pointers got from instance(). After a null `lib`, the next instance() call asks the
    // LibLoader again.
    holder.lib = std::move(lib);
    holder.reportedMissing = false;
}

ObjectLibrary<const engine::AudioClip>& Lib::audioClip() {
    return Library<const engine::AudioClip>(LibList::AudioClip);
}

ObjectLibrary<engine::Object>& Lib::scriptableObject() { return Library<engine::Object>(LibList::ScriptableObject); }

ObjectLibrary<engine::Sprite>& Lib::icon() { return Library<engine::Sprite>(LibList::Icon); }

// Reading `entry.list` in the index is sound, as std::move is only a cast. The array is not
// range-checked, so the value has to be one of the enum's lists.
void Lib::AddEntry(LibEntry entry) { entries[size_t(entry.list)].push_back(std::move(entry)); }

void Lib::RegisterDataAssetType(std::string type, DataAssetFactory factory) {
    dataAssetTypes[std::move(type)] = std::move(factory);
}

std::shared_ptr<engine::Object> Lib::LoadDataAsset(const LibEntry& entry) const {
    auto it = dataAssetTypes.find(entry.type);
    if (it == dataAssetTypes.end()) {
        engine::Log::Error("Lib: the data asset " + entry.id + " has an unknown type \"" + entry.type + "\".");
        return nullptr;
    }
    // A null result from the factory is passed on; Library() then leaves the entry out and reports
    // it.
    return it->second(entry);
}
