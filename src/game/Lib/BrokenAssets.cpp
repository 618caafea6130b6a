/*
 * Keeps the current World's list of game files that failed to load and turns it into one message
 * for the player. Report() adds to a slot in the World's registry; the first new report after
 * OnReport() has set a listener calls it, unless MarkTold() came before. Message() is built from
 * the first problem in the slot and a count of the rest. With no current World, reports are
 * dropped and the queries answer as if nothing were broken.
 */
#include "game/Lib/BrokenAssets.h"

#include <filesystem>
#include <utility>

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {
struct BrokenAssetsSlot {
    std::vector<BrokenAssets::Problem> problems;
    std::function<void()> tell;
    bool told = false;
    std::string assetFolder;
};

BrokenAssetsSlot* Slot() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? &world->registry.Get<BrokenAssetsSlot>() : nullptr;
}
}  // namespace

void BrokenAssets::Report(const std::string& file, const std::string& reason) {
    BrokenAssetsSlot* slot = Slot();
    if (!slot) return;
    // The path text is compared exactly, and the first reason given for a file is the one that
    // stays.
    for (const Problem& p : slot->problems)
        if (p.file == file) return;
    slot->problems.push_back({file, reason});
    engine::Log::Error("Broken game file " + file + ": " + reason);
    if (slot->tell && !slot->told) {
        // Set before the call, so that a report made from inside the listener cannot call it
        // again.
        slot->told = true;
        slot->tell();
    }
}

bool BrokenAssets::Any() {
    BrokenAssetsSlot* slot = Slot();
    return slot && !slot->problems.empty();
}

const std::vector<BrokenAssets::Problem>& BrokenAssets::Problems() {
    // Gives callers without a World an empty list that outlives the call, since a reference is
    // returned.
    static const std::vector<Problem> none;
    BrokenAssetsSlot* slot = Slot();
    return slot ? slot->problems : none;
}

namespace {
// The file as the player can find it: under an asset folder, by its place there (the log has
// the whole path); anywhere else (a folder that has gone), by its whole path.
std::string Shown(const std::string& file, const std::string& assetFolder) {
    std::vector<std::filesystem::path> roots;
    std::error_code ec;
    // The data folder is tried before the asset roots. The error_code overload keeps a failed
    // lookup from throwing.
    if (!assetFolder.empty() && std::filesystem::is_directory(assetFolder, ec)) roots.emplace_back(assetFolder);
    for (const auto& root : engine::AssetRoots()) roots.push_back(root);
    const std::filesystem::path path = std::filesystem::path(file).lexically_normal();
    for (const auto& root : roots) {
        const std::filesystem::path relative = path.lexically_relative(root.lexically_normal());
        // For the root "/g/data", "/g/data/stages/a.json" becomes "stages/a.json", while
        // "/g/x.json" becomes "../x.json" and is passed over. The result is empty when no relative
        // path exists, as between an absolute and a relative path.
        if (!relative.empty() && *relative.begin() != ".." && relative.is_relative()) return relative.generic_string();
    }
    return file;
}
}  // namespace

lstring BrokenAssets::Message() {
    const std::vector<Problem>& problems = Problems();
    if (problems.empty()) return {};
    // Two pages ("$$"): the file, then what to do; a long path needs the room.
    BrokenAssetsSlot* slot = Slot();
    const std::string file = Shown(problems.front().file, slot ? slot->assetFolder : std::string());
    // Cannot wrap, as an empty list has returned above. Three problems give "2 more files are"; a
    // single one leaves the bracketed line out.
    const size_t more = problems.size() - 1;
    const std::string n = std::to_string(more);
    return lstring("A game file is damaged or missing:\n" + file + "$$Reinstall the game to play everything." +
                       (more ? "\n(" + n + " more " + (more == 1 ? "file is" : "files are") + " listed in the log.)" : ""),
                   "ゲームのファイルが壊れているか、見つかりません：\n" + file + "$$ゲームを再インストールしてください。" +
                       (more ? "\n（ほか" + n + "件はログに記録しました）" : ""),
                   "Sebuah berkas game rusak atau hilang:\n" + file + "$$Pasang ulang game untuk memainkan semuanya." +
                       (more ? "\n(" + n + " berkas lagi tercatat di log.)" : ""));
}

void BrokenAssets::SetAssetFolder(const std::string& folder) {
    if (BrokenAssetsSlot* slot = Slot()) slot->assetFolder = folder;
}

void BrokenAssets::OnReport(std::function<void()> tell) {
    // Problems already in the list are not replayed to the new listener.
    if (BrokenAssetsSlot* slot = Slot()) slot->tell = std::move(tell);
}

void BrokenAssets::MarkTold() {
    if (BrokenAssetsSlot* slot = Slot()) slot->told = true;
}
