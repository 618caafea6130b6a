#pragma once
// One save folder on disk: a snapshot of one root of the preference tree.
//
//     <data folder>/Save/<name>.save/
//         data.bin   the node list in the binary object encoding   (or)
//         data.txt   the node list in the text encoding
//         info.txt   the info arguments, "|key=value" per argument, no line breaks
//
// A folder is written whole into a temporary sibling (<name>.save.partial) and then swapped into
// place, so a crash or a full disk in the middle of a save leaves the previous save as it was.
// A short-lived value: made, given a path, mode and arguments, saved or loaded, dropped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/GeneralAsset/Save/Prefs.h"
#include "game/GeneralAsset/Basics/SafeDictionary.h"
#include "game/GeneralAsset/Save/SaveFileIo.h"

class PrefsFile {
public:
    // Which data file the folder holds. The numbers are the ones the game has always used.
    enum class FileType : int { Auto = 0, Binary = 1, Text = 2 };
    // Which root the folder holds: nodes under "local/" or under "global/".
    enum class Mode : int { Local = 0, Global = 1 };

    using Args = SafeDictionary<std::string, std::string>;

    // Full path of the save folder.
    std::string directoryPath;
    // Resolved from Auto on the first Save (Binary) or Load (whichever data file exists).
    FileType fileType = FileType::Auto;
    Mode mode = Mode::Local;
    // The info arguments, written in insertion order.
    Args args;

    // The save root, <data folder>/Save.
    static std::string SaveRoot();
    // <save root>/<filename>.save, with a trailing lower-case extension ("\.[0-9a-z]+$") of
    // `filename` removed; creates the save root. A name that could leave the save root (a path
    // separator, "..", a drive, a NUL) is refused: an error in the log and "".
    static std::string GetFullpath(std::string_view filename);
    // Whether `filename` is a plain folder name (see GetFullpath).
    static bool IsSafeName(std::string_view filename);
    // `filename` without its trailing lower-case extension: the folder's name without ".save".
    static std::string FolderName(std::string_view filename);
    // One PrefsFile per folder in the save root, in the platform's order, each with its info
    // arguments loaded. Empty when there is no save root.
    static std::vector<PrefsFile> LoadPrefsFiles();

    // Writes the folder: every node of the tree under this mode's root (whatever its flags), in
    // ascending order of path, and the info arguments. Failures reach the caller; the previous
    // folder is then untouched.
    SaveStatus Save();
    // The folder's nodes; nothing (with an error in the log) when the folder or its data file is
    // missing or unreadable, and nothing quietly when it holds neither data file.
    std::optional<std::vector<Prefs::Node>> Load();
    // Deletes the folder with everything in it, if it exists.
    SaveStatus Delete();
    // args = the arguments of the folder's info.txt, when it has one.
    void LoadInfo();
    // Writes info.txt from args.
    SaveStatus SaveInfo() const;
    // Names the folder by the current local time stamp and adds "time" = the UTC ticks now.
    void LoadArgs();

    // The folder's name without ".save" (its last path element without the extension).
    std::string Name() const;

    // The info text of `arguments`: "|" + key + "=" + value per argument in order; a repeated
    // key is written once per occurrence, each time with the value of its first occurrence.
    static std::string InfoText(const Args& arguments);
    // The reverse, forgiving: pieces between "|" split at "=", empty parts dropped; one part is
    // a key with an empty value, more than two keep the first as key with an empty value.
    static Args ParseInfo(std::string_view text);

    // Suffix of the temporary sibling a folder is written into.
    static constexpr std::string_view kStagingSuffix = ".partial";
};
