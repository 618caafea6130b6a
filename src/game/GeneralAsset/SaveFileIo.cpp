/*
 * Moves whole files between memory and disk through POSIX calls, with failures returned as a
 * SaveStatus or an empty optional. The text overloads view their characters as bytes and forward
 * to the byte versions. Write changes the file in place, while WriteReplacing finishes a temporary
 * file and then renames it over the target.
 */
#include "game/GeneralAsset/SaveFileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace SaveFileIo {

SaveStatus Write(const std::string& path, std::span<const uint8_t> bytes, bool sync) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return SaveStatus::Failure("Cannot write " + path + ": " + std::strerror(errno));
    size_t written = 0;
    while (written < bytes.size()) {
        // A write may take fewer bytes than asked: if 6 of 10 go out, the next call starts at
        // offset 6 with 4 left. EINTR means nothing was written, so the same call is repeated.
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The text is taken before close, which may change errno.
            std::string error = std::strerror(errno);
            ::close(fd);
            return SaveStatus::Failure("Cannot write " + path + ": " + error);
        }
        written += size_t(n);
    }
    if (sync && ::fsync(fd) != 0) {
        std::string error = std::strerror(errno);
        ::close(fd);
        return SaveStatus::Failure("Cannot write " + path + ": " + error);
    }
    if (::close(fd) != 0) return SaveStatus::Failure("Cannot write " + path + ": " + std::strerror(errno));
    return {};
}

SaveStatus Write(const std::string& path, std::string_view text, bool sync) {
    return Write(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), sync);
}

SaveStatus WriteReplacing(const std::string& path, std::span<const uint8_t> bytes) {
    namespace fs = std::filesystem;
    fs::path target(path);
    // A bare file name has no parent path; "." lets SyncDirectory open the current folder.
    std::string folder = target.parent_path().empty() ? "." : target.parent_path().string();
    // The temporary file sits beside the target because rename cannot cross file systems. mkstemp
    // overwrites the six X's in this string.
    std::string staging = path + ".partial-XXXXXX";
    int fd = ::mkstemp(staging.data());
    if (fd < 0) return SaveStatus::Failure("Cannot write " + path + ": " + std::strerror(errno));
    auto fail = [&](int error) {
        ::close(fd);
        ::unlink(staging.c_str());
        return SaveStatus::Failure("Cannot write " + path + ": " + std::strerror(error));
    };

    struct stat existing {};
    mode_t mode;
    if (::stat(path.c_str(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    } else {
        // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
        // 0666 & ~022 = 0644; without the fchmod below, the file would keep mkstemp's 0600.
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) return fail(errno);
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        // A return of 0 sets no errno, so it is reported as a full disk.
        if (n <= 0) return fail(n < 0 ? errno : ENOSPC);
        written += size_t(n);
    }
    // The content must reach the disk before the rename, or a crash could leave the target name on
    // an incomplete file.
    if (::fsync(fd) != 0) return fail(errno);
    // `fail` is not used from here on, as it would close the descriptor a second time.
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(staging.c_str());
        return SaveStatus::Failure("Cannot write " + path + ": " + std::strerror(error));
    }
    if (::rename(staging.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(staging.c_str());
        return SaveStatus::Failure("Cannot write " + path + ": " + std::strerror(error));
    }
    SyncDirectory(folder);
    return {};
}

SaveStatus WriteReplacing(const std::string& path, std::string_view text) {
    return WriteReplacing(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::string> Read(const std::string& path) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    // Only `in` is tested: an empty file sets the failbit on `content`, yet is a valid read that
    // returns "".
    if (in.bad()) return std::nullopt;
    return std::move(content).str();
}

void SyncDirectory(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace SaveFileIo
