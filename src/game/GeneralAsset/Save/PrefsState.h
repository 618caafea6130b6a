#pragma once
// Internal to the preference tree (Prefs, Node, PrefsFile): the shared tree state of one World.
// Everything else goes through Prefs.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Object.h"
#include "game/GeneralAsset/Save/Prefs.h"

class PrefsWriter;

struct PrefsState {
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    // Full path -> node; exactly the nodes that exist. Keys compare byte for byte.
    std::unordered_map<std::string, Prefs::Node, Hash, std::equal_to<>> dictionary;
    // While true, node writes and deletions are deferred (SaveControl / LockWriting).
    bool writeLock = false;
    // A tree write rewrites every node, pending or not (ForceOverwrite).
    bool ignorePending = false;
    // Accumulated play time in seconds, and the unscaled clock at its last update.
    float playtime = 0;
    double lastPlaytimeCheck = 0;
    // A flush failed this run after the store opened for writing; the player has been told.
    bool flushFailed = false;
    bool flushFailureTold = false;
    // The "PrefsWriter" object made by the first Initialize (it survives scene changes).
    engine::Ref<PrefsWriter> writer;

    // The current World's tree.
    static PrefsState& Current();
};
