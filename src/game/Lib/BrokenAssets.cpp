#include "game/Lib/BrokenAssets.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {
struct BrokenAssetsSlot {
    std::vector<BrokenAssets::Problem> problems;
    std::function<void()> tell;
    bool told = false;
};

BrokenAssetsSlot* Slot() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? &world->registry.Get<BrokenAssetsSlot>() : nullptr;
}
}  // namespace

void BrokenAssets::Report(const std::string& file, const std::string& reason) {
    BrokenAssetsSlot* slot = Slot();
    if (!slot) return;
    for (const Problem& p : slot->problems)
        if (p.file == file) return;
    slot->problems.push_back({file, reason});
    engine::Log::Error("Broken game file " + file + ": " + reason);
    if (slot->tell && !slot->told) {
        slot->told = true;
        slot->tell();
    }
}

bool BrokenAssets::Any() {
    BrokenAssetsSlot* slot = Slot();
    return slot && !slot->problems.empty();
}

const std::vector<BrokenAssets::Problem>& BrokenAssets::Problems() {
    static const std::vector<Problem> none;
    BrokenAssetsSlot* slot = Slot();
    return slot ? slot->problems : none;
}

lstring BrokenAssets::Message() {
    const std::vector<Problem>& problems = Problems();
    if (problems.empty()) return {};
    const std::string& file = problems.front().file;
    const size_t more = problems.size() - 1;
    const std::string n = std::to_string(more);
    return lstring("A game file is damaged or missing:\n" + file +
                       (more ? "\n(and " + n + " more" + ", listed in the log)" : "") +
                       "\nReinstall the game to play everything.",
                   "ゲームのファイルが壊れているか、見つかりません：\n" + file +
                       (more ? "\n（ほか" + n + "件はログに記録しました）" : "") + "\nゲームを再インストールしてください。",
                   "Sebuah berkas game rusak atau hilang:\n" + file +
                       (more ? "\n(dan " + n + " lagi, tercatat di log)" : "") +
                       "\nPasang ulang game untuk memainkan semuanya.");
}

void BrokenAssets::OnReport(std::function<void()> tell) {
    if (BrokenAssetsSlot* slot = Slot()) slot->tell = std::move(tell);
}

void BrokenAssets::MarkTold() {
    if (BrokenAssetsSlot* slot = Slot()) slot->told = true;
}
