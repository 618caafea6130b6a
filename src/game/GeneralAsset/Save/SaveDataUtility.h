#pragma once
// Which save folders exist: progress saves (by name, backup "PreServe<n>", automatic), the
// settings save "global", loading a progress save back with the settings, deleting saves.
// Every save writes the binary encoding. Stateless; main thread only.
//
// A name given to Save, SaveAuto, Delete or DeleteMultiple must be a plain folder name: one that
// could leave the save root is refused with an error in the log, and nothing is written or
// deleted. While the run saves nothing (Prefs::saveBlock()), every save is refused.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "game/GeneralAsset/Save/Prefs.h"
#include "game/GeneralAsset/Save/PrefsFile.h"
#include "game/GeneralAsset/Save/SaveFileIo.h"

class SaveDataUtility {
public:
    // <data folder>/Save.
    static std::string GetDirectoryPath();
    // The first of "000.save" ... "999.save" that names nothing in the save root ("999.save"
    // when all are taken).
    static std::string GetNewFilename();
    // A Local, Auto-typed PrefsFile named by the local time stamp, with "time" = UTC ticks now.
    static PrefsFile CreatePrefsFile();

    // Whether `filename` may name a progress save: a plain folder name that, once its trailing
    // lower-case extension is dropped, is not empty, does not begin with a dot and is not
    // "global" in any case (the settings save; a case-insensitive file system would take
    // "Global" for it). Save and SaveAuto refuse other names, with an error in the log.
    static bool IsProgressName(std::string_view filename);

    // The local nodes into <root>/<filename>.save (a trailing lower-case extension removed).
    static SaveStatus Save(std::string_view filename);
    // The local nodes into "PreServe<count>.save", with the argument "PreServe" = count.
    static SaveStatus SavePreServe(int count);
    // The local nodes into "<contextID>[<time stamp>].save", with the argument "AutoSave".
    static SaveStatus SaveAuto(std::string_view contextID, bool useDate);
    // The global nodes into "global.save", with the argument "Hidden" (no "time").
    static SaveStatus SaveGlobal();

    // Replaces the tree (and the whole key-value store) with the folder's local nodes followed
    // by the global save's nodes. A progress save whose data file is missing or unreadable is
    // refused (false, error in the log) and the tree is left as it was.
    static bool LoadAtPath(const std::string& path);
    static bool LoadAtPath(PrefsFile& pp_local);
    // The nodes of the global save, or nothing.
    static std::optional<std::vector<Prefs::Node>> LoadGlobalNodes();

    // Deletes every save folder named `filename` (without ".save").
    static SaveStatus Delete(std::string_view filename);
    // The same for every name in `filenames`; with one unsafe name, nothing is deleted.
    static SaveStatus DeleteMultiple(const std::vector<std::string>& filenames);
    // Deletes every save folder whose arguments hold both "PreServe" and "AutoSave".
    static void DeleteServe();

    // A routine that starts the screen fader toward transparent black at speed 1 and ends when
    // the fade has (at once without a fader); it loads nothing.
    static engine::Routine LoadSaveData(PrefsFile file);
    // That fade: started by the screen fader, above this folder, which connects it once as the
    // program starts (Panels/UI_Fader.cpp); nothing when the scene has no fader.
    using FadeOut = std::function<std::optional<engine::RoutineHandle>()>;
    static bool ConnectFadeOut(FadeOut fadeOut);
};
