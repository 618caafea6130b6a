#pragma once
// Whole-file reads and writes for the save folders, with their failures as values.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The outcome of a save-folder operation: ok, or what failed and with which path.
struct SaveStatus {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
    static SaveStatus Failure(std::string error) { return SaveStatus{false, std::move(error)}; }
};

namespace SaveFileIo {
// Creates or truncates `path` and writes `bytes`; with `sync`, waits until they are on the disk.
SaveStatus Write(const std::string& path, std::span<const uint8_t> bytes, bool sync);
SaveStatus Write(const std::string& path, std::string_view text, bool sync);
// Replaces `path` as a whole or not at all: writes a temporary file beside it, syncs it, renames
// it over `path` and syncs the folder. On any failure (a full disk, say) `path` is as it was and
// the temporary file is gone. A new file gets the mode an ordinary new file would; a replaced
// one keeps its mode. The temporary file ("<path>.partial-XXXXXX") is locked while it is written;
// those of `path` that a killed writer left behind (no longer locked) are removed first.
SaveStatus WriteReplacing(const std::string& path, std::span<const uint8_t> bytes);
SaveStatus WriteReplacing(const std::string& path, std::string_view text);
// The whole file, or nothing when it cannot be read.
std::optional<std::string> Read(const std::string& path);
// Waits until the directory's entries (new names, renames) are on the disk.
void SyncDirectory(const std::string& path);
}  // namespace SaveFileIo
