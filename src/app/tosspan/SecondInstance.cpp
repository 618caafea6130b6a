#include "SecondInstance.h"

#include <cstdio>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/ErrorBox.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/storage/DataFolderLock.h"

namespace {

// The first line in the device's language (the game's own choice is in the save data, which
// this launch leaves alone), then the folder and its holder for a bug report.
std::string Reason(const engine::DataFolderLock& lock) {
    const std::string language = engine::SystemLanguage::Code();
    std::string first;
    if (language == "ja")
        first = "Tosspanはすでに起動しています。\nセーブデータを使えるのは一度に一つのゲームだけなので、こちらは終了します。";
    else if (language == "id")
        first = "Tosspan sudah berjalan.\nData simpanan hanya bisa dipakai satu game pada satu waktu, jadi yang ini ditutup.";
    else
        first = "Tosspan is already running.\nOnly one game at a time can use its save data, so this one closes.";
    return first + "\n\n" + lock.Describe();
}

}  // namespace

bool RefusedAsSecondInstance(engine::World& world) {
    const engine::DataFolderLock& lock = engine::DataFolderLock::Of(world);
    if (lock.state() != engine::DataFolderLock::State::HeldElsewhere) return false;
    std::fprintf(stderr, "tosspan: %s\n", lock.Describe().c_str());
    engine::ErrorBox::Show("Tosspan", Reason(lock));
    return true;
}
