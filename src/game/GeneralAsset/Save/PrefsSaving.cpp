// Prefs: whether this run saves, and what the player is told when it does not.
#include "engine/storage/KeyValueStore.h"
#include "game/GeneralAsset/Save/Prefs.h"
#include "game/GeneralAsset/Save/PrefsState.h"
#include "game/SL/lstring.h"

// Maps the store's current block reason to the Prefs enum one for one. The store is asked on each
// call and nothing is cached here, so two calls can differ if the store's answer changes in
// between.
Prefs::SaveBlock Prefs::saveBlock() {
    switch (engine::KeyValueStore::Current().Block()) {
    case engine::StoreBlock::None: return SaveBlock::None;
    case engine::StoreBlock::InUseElsewhere: return SaveBlock::InUseElsewhere;
    case engine::StoreBlock::FolderUnlockable: return SaveBlock::FolderUnlockable;
    case engine::StoreBlock::PathTooLong: return SaveBlock::PathTooLong;
    case engine::StoreBlock::CannotWrite: return SaveBlock::StoreUnwritable;
    }
    // Reached only when Block() returns a value that no case lists. Such a value counts as
    // unwritable, so the player still gets a warning instead of the empty text that None gives.
    return SaveBlock::StoreUnwritable;
}

lstring Prefs::saveDisabledReason() { return saveDisabledReason(saveBlock()); }

lstring Prefs::saveDisabledReason(SaveBlock block) {
    switch (block) {
    // An empty text means that there is nothing to tell the player.
    case SaveBlock::None: return {};
    case SaveBlock::InUseElsewhere:
        // The arguments are one message in English, Japanese and Indonesian, in that order; a
        // change of wording has to be made in all three.
        return lstring("The game is already running on this save data.\nProgress made here will not be saved.",
                       "このセーブデータは、ほかで起動中のゲームが使っています。\nここでの進み具合は保存されません。",
                       "Game sudah berjalan dengan data simpanan ini.\nProgres di sini tidak akan disimpan.");
    case SaveBlock::FolderUnlockable:
        return lstring("Progress will not be saved this time:\nthe save data's folder cannot be locked.\n"
                       "The log file tells which folder and why.",
                       "今回の進み具合は保存されません。\nセーブデータのフォルダをロックできませんでした。\n"
                       "フォルダと理由はログファイルに書かれています。",
                       "Progres tidak akan disimpan kali ini:\nfolder data simpanan tidak bisa dikunci.\n"
                       "Berkas log menyebutkan folder dan alasannya.");
    case SaveBlock::PathTooLong:
        return lstring("Progress will not be saved this time:\nthe save data's folder path is too long.\n"
                       "Choose a shorter folder, then restart the game.",
                       "今回の進み具合は保存されません。\nセーブデータのフォルダのパスが長すぎます。\n"
                       "短いパスのフォルダを選んで、ゲームを再起動してください。",
                       "Progres tidak akan disimpan kali ini:\njalur folder data simpanan terlalu panjang.\n"
                       "Pilih folder yang lebih pendek, lalu mulai ulang game.");
    // Serves two situations: a store that reports CannotWrite, and a later failed flush, for which
    // TakeSaveFailureNotice() asks for this text directly.
    case SaveBlock::StoreUnwritable:
        return lstring("Progress will not be saved this time:\nthe save data cannot be written.\n"
                       "Free some storage, then restart the game.",
                       "今回の進み具合は保存されません。\nセーブデータに書き込めませんでした。\n"
                       "空き容量を確保して、ゲームを再起動してください。",
                       "Progres tidak akan disimpan kali ini:\ndata simpanan tidak bisa ditulis.\n"
                       "Kosongkan penyimpanan, lalu mulai ulang game.");
    }
    return {};
}

bool Prefs::FlushFailedThisRun() { return PrefsState::Current().flushFailed; }

// Gives the notice at most once for each PrefsState. After a failed flush the first call returns
// the text and sets flushFailureTold, and a second call returns nothing. Taking the notice already
// counts as telling the player, so the caller has to show what it gets.
std::optional<lstring> Prefs::TakeSaveFailureNotice() {
    PrefsState& state = PrefsState::Current();
    if (!state.flushFailed || state.flushFailureTold) return std::nullopt;
    state.flushFailureTold = true;
    return saveDisabledReason(SaveBlock::StoreUnwritable);
}
