/*
 * Turns the nodes under one root of the preference tree into a folder on disk and reads such
 * folders back. Save copies and sorts the matching nodes, fills a staging folder with data and
 * info text, and only then lets MoveIntoPlace give it the final name. Load picks a data file,
 * decodes it and hands the nodes to the caller. directoryPath has to be set before either, for
 * example by LoadArgs or LoadPrefsFiles. A fileType resolved from Auto stays in the object, so a
 * Load followed by a Save keeps the format.
 */
#include "game/GeneralAsset/Save/PrefsFile.h"

#include <stdio.h>  // renameat2
#include <fcntl.h>  // AT_FDCWD

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "game/GeneralAsset/Save/BinaryGenerator.h"
#include "game/GeneralAsset/Save/TextGenerator.h"
#include "game/GeneralAsset/Save/TextPattern.h"
#include "game/GeneralAsset/Basics/WallClock.h"

namespace fs = std::filesystem;

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr clamps the length, so a text shorter than the prefix compares unequal instead of
    // failing.
    return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size check comes first because the subtraction would wrap around for a text shorter than
    // the suffix, and substr would throw.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

const TextPattern& ExtensionPattern() {
    // Built on the first call and reused afterwards.
    static const TextPattern pattern("\\.[0-9a-z]+$");
    return pattern;
}

// Swaps two directory entries in one step (Linux renameat2). False when the file system cannot.
bool ExchangeEntries(const std::string& a, const std::string& b, std::string& error) {
#ifdef RENAME_EXCHANGE
    // AT_FDCWD makes relative paths resolve against the working directory, as with a plain rename.
    if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0) return true;
    error = std::strerror(errno);
    return false;
#else
    error = "not supported";
    return false;
#endif
}

// Moves the complete staging folder to `target`, replacing what is there. With an exchange the
// target always names a whole folder, the old one or the new one; without it (a file system
// that cannot exchange) there is a moment in which only "<target>.old" and the staging folder
// exist, both whole.
SaveStatus MoveIntoPlace(const std::string& staging, const std::string& target) {
    std::error_code error;
    if (!fs::exists(target, error)) {
        // With no previous save there is nothing to protect, so a plain rename is enough.
        fs::rename(staging, target, error);
        if (error) return SaveStatus::Failure("Cannot move " + staging + " to " + target + ": " + error.message());
        return {};
    }
    if (!fs::is_directory(target, error))
        return SaveStatus::Failure("Cannot save to " + target + ": it is not a folder.");
    std::string exchangeError;
    if (ExchangeEntries(staging, target, exchangeError)) {
        fs::remove_all(staging, error);  // the previous save, now under the staging name
        return {};
    }
    std::string old = target + ".old";
    // A leftover ".old" folder has to go first, since renaming a directory onto a non-empty one
    // fails.
    fs::remove_all(old, error);
    fs::rename(target, old, error);
    if (error) return SaveStatus::Failure("Cannot replace " + target + ": " + error.message());
    fs::rename(staging, target, error);
    if (error) {
        std::error_code ignored;
        // Puts the previous save back under its name. The separate error code keeps the message
        // below about the rename that failed, not about this one.
        fs::rename(old, target, ignored);
        return SaveStatus::Failure("Cannot replace " + target + ": " + error.message());
    }
    fs::remove_all(old, error);
    return {};
}

}  // namespace

std::string PrefsFile::SaveRoot() { return engine::PersistentDataPath() + "/Save"; }

bool PrefsFile::IsSafeName(std::string_view filename) {
    // The explicit length 3 keeps the NUL in the search set; without it the literal would end
    // before the NUL.
    if (filename.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
    if (filename.find("..") != std::string_view::npos) return false;
    // Matches one ASCII letter followed by a colon, so "C:" and "c:slot" are refused while "1:2"
    // passes.
    bool drive = filename.size() >= 2 && filename[1] == ':' &&
                 ((filename[0] >= 'A' && filename[0] <= 'Z') || (filename[0] >= 'a' && filename[0] <= 'z'));
    return !drive;
}

std::string PrefsFile::FolderName(std::string_view filename) {
    std::string name(filename);
    // Only the last extension goes: "slot.a.sav" becomes "slot.a". "slot.SAV" stays whole, because
    // the pattern has no upper-case letters.
    if (std::optional<TextPattern::Match> extension = ExtensionPattern().Find(name))
        name.erase(extension->offset, extension->length);
    return name;
}

std::string PrefsFile::GetFullpath(std::string_view filename) {
    if (!IsSafeName(filename)) {
        engine::Log::Error("Refused the save name \"" + std::string(filename) +
                           "\": a save name is a plain folder name.");
        // Save answers an empty path with a failure, so a refused name cannot end up writing
        // anywhere.
        return {};
    }
    std::string name = FolderName(filename);
    std::string root = SaveRoot();
    std::error_code error;
    fs::create_directories(root, error);
    // Only logged: the path is still returned.
    if (error) engine::Log::Error("Cannot create the save folder " + root + ": " + error.message());
    return root + "/" + name + ".save";
}

std::vector<PrefsFile> PrefsFile::LoadPrefsFiles() {
    std::vector<PrefsFile> files;
    std::error_code error;
    // The error-code overloads keep iteration from throwing. A missing root sets the error at once
    // and yields an empty list; an error midway ends the loop with the folders found so far.
    for (fs::directory_iterator it(SaveRoot(), error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        // Uses its own error code so that one unreadable entry does not end the loop, which tests
        // the other one.
        if (!it->is_directory(ignored)) continue;
        std::string path = it->path().string();
        // Folders being written (or left by a crash mid-write) are not saves.
        if (EndsWith(path, kStagingSuffix) || EndsWith(path, ".save.old")) continue;
        PrefsFile file;
        file.directoryPath = path;
        file.LoadInfo();
        files.push_back(std::move(file));
    }
    return files;
}

std::string PrefsFile::Name() const {
    std::string name = fs::path(directoryPath).filename().string();
    // 5 is the length of ".save": "slot1.save" gives "slot1".
    if (EndsWith(name, ".save")) name.resize(name.size() - 5);
    return name;
}

SaveStatus PrefsFile::Save() {
    if (directoryPath.empty()) return SaveStatus::Failure("No save folder given.");
    if (fileType == FileType::Auto) fileType = FileType::Binary;

    // The trailing slash is part of the match, so a path such as "localized/x" does not count as
    // local.
    std::string_view root = mode == Mode::Local ? "local/" : "global/";
    std::vector<Prefs::Node> nodes;
    for (const Prefs::Node* node : Prefs::AllNodes())
        if (StartsWith(node->Path(), root)) nodes.push_back(*node);
    // Sorting by path makes the node order in the file independent of the order in which the tree
    // lists them.
    std::sort(nodes.begin(), nodes.end(), [](const Prefs::Node& a, const Prefs::Node& b) { return a.Path() < b.Path(); });

    // Trailing slashes are stripped first, otherwise the suffix would name a child: "x.save/"
    // would give "x.save/.partial" instead of the sibling "x.save.partial".
    std::string target = directoryPath;
    while (target.size() > 1 && target.back() == '/') target.pop_back();
    std::string staging = target + std::string(kStagingSuffix);
    std::error_code error;
    fs::path parent = fs::path(target).parent_path();
    if (!parent.empty()) fs::create_directories(parent, error);
    if (error) return SaveStatus::Failure("Cannot create " + parent.string() + ": " + error.message());
    // Clears what an interrupted save may have left, so old files do not mix with the new ones.
    fs::remove_all(staging, error);
    fs::create_directory(staging, error);
    if (error) return SaveStatus::Failure("Cannot create " + staging + ": " + error.message());

    SaveStatus written = fileType == FileType::Text ? TextGenerator(std::move(nodes)).GenerateText(staging + "/data.txt")
                                                    : BinaryGenerator(std::move(nodes)).GenerateBinary(staging + "/data.bin");
    // A failed step skips all later ones, so the target is only replaced once both files have been
    // written.
    if (written) written = SaveFileIo::Write(staging + "/info.txt", InfoText(args), true);
    if (written) {
        // Comes before the move, so the folder's entries are synced before the final name points
        // at them.
        SaveFileIo::SyncDirectory(staging);
        written = MoveIntoPlace(staging, target);
    }
    if (!written) {
        std::error_code ignored;
        fs::remove_all(staging, ignored);
        engine::Log::Error("Save to " + target + " failed: " + written.error);
        return written;
    }
    // The rename changed the parent's entries, so the parent is synced as well.
    if (!parent.empty()) SaveFileIo::SyncDirectory(parent.string());
    return {};
}

std::optional<std::vector<Prefs::Node>> PrefsFile::Load() {
    std::error_code error;
    if (!fs::is_directory(directoryPath, error)) {
        engine::Log::Error(directoryPath + " not found.");
        return std::nullopt;
    }
    std::string binaryPath = directoryPath + "/data.bin";
    std::string textPath = directoryPath + "/data.txt";
    // When both data files exist, the binary one wins. An explicitly set type skips this probing.
    if (fileType == FileType::Auto) {
        if (fs::exists(binaryPath, error))
            fileType = FileType::Binary;
        else if (fs::exists(textPath, error))
            fileType = FileType::Text;
        else
            return std::nullopt;
    }
    const std::string& path = fileType == FileType::Text ? textPath : binaryPath;
    std::optional<std::string> content = SaveFileIo::Read(path);
    if (!content) {
        engine::Log::Error(path + " not found.");
        return std::nullopt;
    }
    if (fileType == FileType::Text) return Prefs::TextToNodes(*content);

    std::span bytes(reinterpret_cast<const uint8_t*>(content->data()), content->size());
    std::optional<std::vector<Prefs::Node>> nodes = PrefsGeneric<std::vector<Prefs::Node>>::Decode(bytes);
    if (!nodes) engine::Log::Error(path + " does not hold a node list.");
    return nodes;
}

SaveStatus PrefsFile::Delete() {
    std::error_code error;
    // Deleting a folder that does not exist counts as success.
    if (!fs::exists(directoryPath, error)) return {};
    fs::remove_all(directoryPath, error);
    if (error) return SaveStatus::Failure("Cannot delete " + directoryPath + ": " + error.message());
    return {};
}

void PrefsFile::LoadInfo() {
    // Without a readable info.txt, args keeps its current content; otherwise it is replaced as a
    // whole.
    if (std::optional<std::string> text = SaveFileIo::Read(directoryPath + "/info.txt")) args = ParseInfo(*text);
}

SaveStatus PrefsFile::SaveInfo() const {
    // Through a temporary file and a rename, so the folder never holds half an info text.
    std::string path = directoryPath + "/info.txt";
    std::string staging = path + std::string(kStagingSuffix);
    SaveStatus written = SaveFileIo::Write(staging, InfoText(args), true);
    if (written) {
        std::error_code error;
        // The rename replaces an existing info.txt in one step.
        fs::rename(staging, path, error);
        if (error) written = SaveStatus::Failure("Cannot write " + path + ": " + error.message());
    }
    if (!written) {
        std::error_code ignored;
        fs::remove(staging, ignored);
    }
    return written;
}

void PrefsFile::LoadArgs() {
    directoryPath = GetFullpath(WallClock::LocalTimeStamp());
    // Stored as decimal text, since info arguments are strings.
    args.Add("time", std::to_string(WallClock::UtcNow().ticks));
}
