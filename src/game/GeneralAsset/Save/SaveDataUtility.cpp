/*
 * Saves, loads and deletes whole save folders through PrefsFile. The saving methods prepare a
 * PrefsFile with its mode and arguments and end in SaveAt(), which checks the name, asks Prefs
 * whether this run saves, and only then sets the folder and writes. Loading reads the node lists
 * from disk before ApplyNodes() touches the tree, so an unreadable progress save costs no
 * progress. The only state kept here is the connected fade-out that LoadSaveData() waits for.
 */
#include "game/GeneralAsset/Save/SaveDataUtility.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "game/GeneralAsset/Basics/WallClock.h"

namespace fs = std::filesystem;

namespace {

// A failure (logged) when `name` could leave the save root.
std::optional<SaveStatus> Refusal(std::string_view name) {
    if (PrefsFile::IsSafeName(name)) return std::nullopt;
    PrefsFile::GetFullpath(name);  // logs the refusal
    return SaveStatus::Failure("Refused the save name \"" + std::string(name) + "\".");
}

// A failure (logged) when `name` may not name a progress save.
std::optional<SaveStatus> ProgressRefusal(std::string_view name) {
    // The safety check comes first, so IsProgressName() can fail below only because the name is
    // reserved, which is what the log text says.
    if (std::optional<SaveStatus> refused = Refusal(name)) return refused;
    if (SaveDataUtility::IsProgressName(name)) return std::nullopt;
    engine::Log::Error("Refused the save name \"" + std::string(name) +
                       "\": it is reserved (the settings save \"global\", an empty name, or a name beginning with a dot).");
    return SaveStatus::Failure("Refused the save name \"" + std::string(name) + "\".");
}

// The last step of each save. The caller must have set the mode and arguments already, since only
// the folder is filled in here.
SaveStatus SaveAt(PrefsFile& file, std::string_view name) {
    if (std::optional<SaveStatus> refused = Refusal(name)) return *refused;
    // A run that cannot save its store saves no folder either: another game may be writing
    // this data folder, or the disk refused the store at launch.
    if (!Prefs::IsSaving()) {
        std::string why = engine::KeyValueStore::Current().Problem();
        engine::Log::Warning("Save \"" + std::string(name) + "\" not written: nothing is saved this run (" + why + ").");
        return SaveStatus::Failure("Nothing is saved this run: " + why);
    }
    file.directoryPath = PrefsFile::GetFullpath(name);
    return file.Save();
}

}  // namespace

std::string SaveDataUtility::GetDirectoryPath() { return PrefsFile::SaveRoot(); }

std::string SaveDataUtility::GetNewFilename() {
    std::string root = GetDirectoryPath();
    // Room enough for the longest name, "999.save", which takes 8 characters and the terminator.
    char name[16];
    for (int i = 0; i < 1000; ++i) {
        std::snprintf(name, sizeof name, "%03d.save", i);
        // With an error code, exists() does not throw; it returns false when the check itself
        // fails, so such a name counts as free.
        std::error_code error;
        // Save folders are directories: a folder of that name is taken too.
        if (!fs::exists(root + "/" + name, error)) return name;
    }
    return "999.save";
}

PrefsFile SaveDataUtility::CreatePrefsFile() {
    PrefsFile file;
    file.mode = PrefsFile::Mode::Local;
    file.fileType = PrefsFile::FileType::Auto;
    file.LoadArgs();
    return file;
}

bool SaveDataUtility::IsProgressName(std::string_view filename) {
    if (!PrefsFile::IsSafeName(filename)) return false;
    // The tests below look at the name without its extension, so "global.save" is refused just as
    // "global" is.
    std::string name = PrefsFile::FolderName(filename);
    if (name.empty() || name.front() == '.') return false;
    std::string lower = name;
    // Folds ASCII letters only and does not depend on the locale: "GLOBAL" becomes "global", while
    // other bytes stay as they are.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return lower != "global";
}

SaveStatus SaveDataUtility::Save(std::string_view filename) {
    if (std::optional<SaveStatus> refused = ProgressRefusal(filename)) return *refused;
    PrefsFile file = CreatePrefsFile();
    return SaveAt(file, filename);
}

SaveStatus SaveDataUtility::SavePreServe(int count) {
    engine::Log::Info("SavePreServe");
    PrefsFile file = CreatePrefsFile();
    file.args.Add("PreServe", std::to_string(count));
    // A count of 3 gives "PreServe3". The fixed prefix can never form a reserved name, so SaveAt()
    // and its safety check are enough.
    return SaveAt(file, "PreServe" + std::to_string(count));
}

SaveStatus SaveDataUtility::SaveAuto(std::string_view contextID, bool useDate) {
    std::string name(contextID);
    // The bare id is checked before the stamp is added, because the longer name might pass where
    // the id alone would not. The finished name is checked again for reserved names, so "global"
    // without a date is refused.
    if (std::optional<SaveStatus> refused = Refusal(name)) return *refused;
    if (useDate) name += WallClock::LocalTimeStamp();
    if (std::optional<SaveStatus> refused = ProgressRefusal(name)) return *refused;
    PrefsFile file = CreatePrefsFile();
    file.args.Add("AutoSave", "");
    return SaveAt(file, name);
}

// Goes straight to SaveAt(), because ProgressRefusal() would refuse "global". The file is not made
// by CreatePrefsFile(), so LoadArgs() is not called and "Hidden" is the one argument added.
SaveStatus SaveDataUtility::SaveGlobal() {
    PrefsFile file;
    file.mode = PrefsFile::Mode::Global;
    file.args.Add("Hidden", "");
    return SaveAt(file, "global");
}

bool SaveDataUtility::LoadAtPath(const std::string& path) {
    PrefsFile file;
    file.directoryPath = path;
    file.mode = PrefsFile::Mode::Local;
    return LoadAtPath(file);
}

bool SaveDataUtility::LoadAtPath(PrefsFile& pp_local) {
    std::optional<std::vector<Prefs::Node>> nodes = pp_local.Load();
    if (!nodes) {
        // Applying only the global nodes would erase the progress in the tree and the store.
        engine::Log::Error("Refused to load " + pp_local.directoryPath +
                           ": it has no readable data file; the current progress is kept.");
        return false;
    }
    // A global save that cannot be read does not stop the load; the local nodes are then applied
    // alone.
    if (std::optional<std::vector<Prefs::Node>> global = LoadGlobalNodes())
        nodes->insert(nodes->end(), std::make_move_iterator(global->begin()), std::make_move_iterator(global->end()));
    Prefs::ApplyNodes(std::move(*nodes));
    return true;
}

std::optional<std::vector<Prefs::Node>> SaveDataUtility::LoadGlobalNodes() {
    PrefsFile file;
    file.directoryPath = PrefsFile::GetFullpath("global");
    file.mode = PrefsFile::Mode::Global;
    return file.Load();
}

SaveStatus SaveDataUtility::Delete(std::string_view filename) { return DeleteMultiple({std::string(filename)}); }

SaveStatus SaveDataUtility::DeleteMultiple(const std::vector<std::string>& filenames) {
    // All names are checked before the first deletion, so a refusal cannot leave the work half
    // done.
    for (const std::string& name : filenames)
        if (std::optional<SaveStatus> refused = Refusal(name)) return *refused;
    SaveStatus result;
    for (PrefsFile& file : PrefsFile::LoadPrefsFiles()) {
        std::string name = file.Name();
        bool wanted = false;
        for (const std::string& filename : filenames) wanted = wanted || filename == name;
        if (!wanted) continue;
        // A failed deletion does not stop the loop. If several fail, the last failure is returned;
        // if no folder matches, the result is ok.
        if (SaveStatus deleted = file.Delete(); !deleted) result = deleted;
    }
    return result;
}

void SaveDataUtility::DeleteServe() {
    for (PrefsFile& file : PrefsFile::LoadPrefsFiles())
        if (file.args.ContainsKey("PreServe") && file.args.ContainsKey("AutoSave")) file.Delete();
}

namespace {
SaveDataUtility::FadeOut& ConnectedFadeOut() {
    // Built on first use, so ConnectFadeOut() may run during the static initialisation of another
    // source file without depending on the order of initialisation.
    static SaveDataUtility::FadeOut fadeOut;
    return fadeOut;
}
}  // namespace

bool SaveDataUtility::ConnectFadeOut(FadeOut fadeOut) {
    ConnectedFadeOut() = std::move(fadeOut);
    // The constant result lets the call initialise a static variable, which is a way to run it at
    // program start.
    return true;
}

engine::Routine SaveDataUtility::LoadSaveData(PrefsFile) {
    const FadeOut& fadeOut = ConnectedFadeOut();
    // Calling an empty std::function would throw, so it is tested first. With no function
    // connected, or no fade returned, the routine ends without waiting.
    if (std::optional<engine::RoutineHandle> fade = fadeOut ? fadeOut() : std::nullopt) co_await *fade;
}
