#pragma once
// The asset library: the game finds its audio clips, foods, data assets (the string library
// under "SL" ...), icons ("Star", "Star_Empty" ...), stages and tutorial data by name here.
// Its contents come from a manifest, assets/lib.json (format in docs/asset-library.md); each
// list is loaded and wrapped in an ObjectLibrary when it is first used, and kept from then on.
//
// One library is in use per World: Lib::instance() takes it from the scene's LibLoader on first
// use (tests and tools may hand one over with SetInstance). Main thread only.
//
//     auto star = Lib::instance()->icon().GetByID("Star");
//     Stage* stage = Lib::instance()->stage().GetByID("1-1").get();
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/ParallelFor.h"
#include "engine/ui/Sprite.h"
#include "game/Lib/LibAssetLoader.h"
#include "game/Lib/LibEntry.h"
#include "game/Lib/ObjectLibrary.h"

// Item types of the lists below that live in their own folders; their headers provide
// LoadLibAsset (or a LibAssetLoader specialization).
class Food;
class Stage;
class TutorialData;

class Lib : public engine::Object {
public:
    // Makes a data asset (an item of the scriptableObject list) from its entry; nullptr on
    // failure, after logging why.
    using DataAssetFactory = std::function<std::shared_ptr<engine::Object>(const LibEntry&)>;

    // An empty library; the data-asset types the game knows ("SL", "Links", and those added
    // with AddKnownDataAssetType: "DialogueData") are registered.
    Lib();
    Lib(const Lib&) = delete;

    // Reads a manifest file. Entry files are looked for in the manifest's own folder, then in
    // each of `extraRoots` in order (the build's generated assets, say). Nothing, with an error
    // in the log, when the file cannot be read or is no manifest; a bad entry is skipped with a
    // warning, and a named file that no root holds is an error (LibManifest.h).
    static std::shared_ptr<Lib> LoadManifest(const std::string& path, const std::vector<std::string>& extraRoots = {});
    // The same from manifest text, with the asset roots given in search order.
    static std::shared_ptr<Lib> FromJson(std::string_view json, const std::vector<std::string>& roots,
                                         std::string& error);

    // --- the library in use ---

    // The library of the current World: when none is held yet, the scene's LibLoader's (its
    // instance id goes to the log). nullptr, with one error per World, when there is none.
    static Lib* instance();
    // Holds `lib` as the current World's library (nullptr forgets it).
    static void SetInstance(std::shared_ptr<Lib> lib);
    // The current World holds a library (no lookup, nothing logged).
    static bool HasInstance();
    // The game's own library: `assetFolder`/lib.json with the build's and the installed asset
    // roots, held as the current World's (once: a World that holds one keeps it). False, with an
    // error in the log, when the manifest cannot be read.
    static bool InstallGameLibrary(const std::string& assetFolder);
    // The same as instance().
    static Lib* ReloadLib() { return instance(); }
    // Nothing to do: lists load on first use.
    static void Setup() {}

    // --- the lists ---

    ObjectLibrary<const engine::AudioClip>& audioClip();
    ObjectLibrary<engine::Object>& scriptableObject();
    ObjectLibrary<engine::Sprite>& icon();
    template <class T = Food>
    ObjectLibrary<T, typename LibAssetLoader<T>::Handle>& food() { return Library<T>(LibList::Food); }
    template <class T = Stage>
    ObjectLibrary<T, typename LibAssetLoader<T>::Handle>& stage() { return Library<T>(LibList::Stage); }
    template <class T = TutorialData>
    ObjectLibrary<T, typename LibAssetLoader<T>::Handle>& tutorialData() {
        return Library<T>(LibList::TutorialData);
    }

    // The library of `list` with items of type T, loaded through LibAssetLoader<T> on first use.
    // Asking for the same list with another T loads it again as that type.
    template <class T>
    ObjectLibrary<T, typename LibAssetLoader<T>::Handle>& Library(LibList list);

    // The manifest entries of a list, in manifest order.
    const std::vector<LibEntry>& Entries(LibList list) const { return entries[size_t(list)]; }
    // Adds an entry (as if it stood last in the manifest). Lists already loaded do not see it.
    void AddEntry(LibEntry entry);

    // Registers (or replaces) the factory for data assets of `type`.
    void RegisterDataAssetType(std::string type, DataAssetFactory factory);
    // A data-asset type every library made from now on knows. The type's own file adds it once as
    // the program starts, so this folder names none of the folders above it:
    //     const bool kRegistered = Lib::AddKnownDataAssetType("DialogueData", DialogueData::LoadLibAsset);
    static bool AddKnownDataAssetType(std::string type, DataAssetFactory factory);
    // Makes the data asset of `entry` by its type; nullptr, with an error, for an unknown type.
    std::shared_ptr<engine::Object> LoadDataAsset(const LibEntry& entry) const;

private:
    // A data asset of the list (a stage, food, album ...) that did not load is a broken file the
    // player is told about (BrokenAssets); pictures and sounds are only logged.
    static void ReportUnloaded(LibList list, const LibEntry& entry);

    template <class T, class Handle>
    struct Loaded {
        std::vector<Handle> list;
        ObjectLibrary<T, Handle> library{list};
    };

    std::vector<LibEntry> entries[LibListCount];
    std::map<std::pair<int, std::type_index>, std::shared_ptr<void>> libraries;
    std::map<std::string, DataAssetFactory, std::less<>> dataAssetTypes;
};

template <class T>
ObjectLibrary<T, typename LibAssetLoader<T>::Handle>& Lib::Library(LibList list) {
    using Handle = typename LibAssetLoader<T>::Handle;
    using Holder = Loaded<T, Handle>;
    std::shared_ptr<void>& slot = libraries[{int(list), std::type_index(typeid(Holder))}];
    if (!slot) {
        auto holder = std::make_shared<Holder>();
        const std::vector<LibEntry>& entries = Entries(list);
        auto add = [&](const LibEntry& entry, Handle item) {
            if (!item) {
                ReportUnloaded(list, entry);
                return;
            }
            if (LibraryLowerCase(LibraryItemName(*item)) != LibraryLowerCase(entry.id))
                engine::Log::Warning("Lib: the " + std::string(LibListKey(list)) + " entry " + entry.id +
                                     " loaded an item named " + LibraryItemName(*item) +
                                     "; lookups use the item's name.");
            holder->list.push_back(std::move(item));
        };
        if constexpr (requires { typename LibAssetLoader<T>::Decoded; }) {
            // Pictures are decoded side by side first (a start-up's worth of PNGs in a fraction
            // of the time), then made into items one by one, in the list's order.
            std::vector<typename LibAssetLoader<T>::Decoded> decoded(entries.size());
            engine::ParallelFor(entries.size(), [&](size_t i) { decoded[i] = LibAssetLoader<T>::Decode(entries[i]); });
            for (size_t i = 0; i < entries.size(); ++i)
                add(entries[i], LibAssetLoader<T>::Load(entries[i], *this, std::move(decoded[i])));
        } else {
            for (const LibEntry& entry : entries) add(entry, LibAssetLoader<T>::Load(entry, *this));
        }
        holder->library.resourcePath = std::string(LibListKey(list));
        slot = holder;
    }
    return static_cast<Holder*>(slot.get())->library;
}
