#pragma once
// The data assets of this run that could not be read: the asset library's manifest (lib.json),
// or a stage, food, album or other data asset it names. Each loader that fails reports the
// file; the player is told once per run, with one message naming the first broken file
// (Message()). Until start-up is over the reports wait for it (Initializer shows them); a report
// after that is shown at once through the listener start-up leaves behind.
//
//     BrokenAssets::Report(path, "not found");
//     if (BrokenAssets::Any()) dialogue->Enter({BrokenAssets::Message().value()});
#include <functional>
#include <string>
#include <vector>

#include "game/SL/lstring.h"

class BrokenAssets {
public:
    struct Problem {
        std::string file;    // as the loader knew it: a path under an asset folder
        std::string reason;  // "not found", the parser's error ...
    };

    // Notes a broken file (once per file) and, when a listener is set and the player has not
    // been told yet, tells it.
    static void Report(const std::string& file, const std::string& reason);
    static bool Any();
    static const std::vector<Problem>& Problems();
    // What the player reads, on two pages: the first broken file (by its place in the asset
    // folder, or by its whole path outside one), then what to do and how many more the log has.
    static lstring Message();
    // The folder of this run's data assets (lib.json's), that Message() names files from.
    static void SetAssetFolder(const std::string& folder);
    // Called with the message the first time a report comes in while set; start-up sets it once
    // it has shown (or had nothing to show).
    static void OnReport(std::function<void()> tell);
    // The player has been told: later reports only go to the log.
    static void MarkTold();
};
