// Prefs: whether this run saves, and what the player is told when it does not.
#include "engine/storage/KeyValueStore.h"
#include "game/GeneralAsset/Prefs.h"
#include "game/SL/lstring.h"

// Asks the current store on each call and caches nothing, so the answer follows the store. The
// in-use question is put only once saving is known to be impossible; any other cause counts as
// StoreUnwritable.
Prefs::SaveBlock Prefs::saveBlock() {
    const engine::KeyValueStore& store = engine::KeyValueStore::Current();
    if (store.CanSave()) return SaveBlock::None;
    return store.IsInUseElsewhere() ? SaveBlock::InUseElsewhere : SaveBlock::StoreUnwritable;
}

lstring Prefs::saveDisabledReason() {
    // Each message gives the same text in English, Japanese and Indonesian, in that order. When
    // saving works the result is a default lstring.
    switch (saveBlock()) {
    case SaveBlock::None: return {};
    case SaveBlock::InUseElsewhere:
        return lstring("The game is already running on this save data.\nProgress made here will not be saved.",
                       "このセーブデータは、ほかで起動中のゲームが使っています。\nここでの進み具合は保存されません。",
                       "Game sudah berjalan dengan data simpanan ini.\nProgres di sini tidak akan disimpan.");
    case SaveBlock::StoreUnwritable:
        return lstring("Progress will not be saved this time:\nthe save data cannot be written.\n"
                       "Free some storage, then restart the game.",
                       "今回の進み具合は保存されません。\nセーブデータに書き込めませんでした。\n"
                       "空き容量を確保して、ゲームを再起動してください。",
                       "Progres tidak akan disimpan kali ini:\ndata simpanan tidak bisa ditulis.\n"
                       "Kosongkan penyimpanan, lalu mulai ulang game.");
    }
    // Reached only by a value outside the three cases, as each of them returns.
    return {};
}
