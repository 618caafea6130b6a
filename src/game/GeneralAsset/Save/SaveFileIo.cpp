/*
 * Reads and writes whole files with POSIX calls and reports failures as values. Write() changes
 * the target in place, while WriteReplacing() fills a locked staging file and renames it over the
 * target. The order there matters: mode, contents, fsync, close, rename, then the folder's sync.
 * The lock ties the helpers together, since RemoveStaleStaging() takes a file it can lock to be
 * abandoned.
 */
#include "game/GeneralAsset/Save/SaveFileIo.h"

#include <fcntl.h>
#include <sys/file.h>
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
    // write() may accept fewer bytes than asked. If 4096 of 10000 are taken, the next round starts
    // at offset 4096 with 5904 left. A call interrupted by a signal is simply repeated.
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The text is fetched before close(), which may change errno.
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
    // Some file systems report a delayed write error only at close, so its result counts as well.
    if (::close(fd) != 0) return SaveStatus::Failure("Cannot write " + path + ": " + std::strerror(errno));
    return {};
}

SaveStatus Write(const std::string& path, std::string_view text, bool sync) {
    return Write(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), sync);
}

namespace {

constexpr std::string_view kStaging = ".partial-";

// Staging files of `path` that a writer killed before its rename left behind. A writer holds an
// exclusive flock on its staging file until the rename, so one that can be locked is stale.
void RemoveStaleStaging(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path target(path);
    fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const std::string prefix = target.filename().string() + std::string(kStaging);
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // mkstemp() fills in six characters after the prefix. For "data.txt" the prefix
        // "data.txt.partial-" has 17 characters, so only names of 23 are considered.
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps the open from hanging on a
        // named pipe.
        int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat info {};
        // LOCK_NB makes the attempt fail at once while a live writer holds the lock, and its file
        // is left alone.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}

// A new staging file beside `path`, locked; -1 with errno set on failure.
int OpenStaging(const std::string& path, std::string& staging) {
    for (;;) {
        // The template is rebuilt in each round because mkstemp() overwrites the X characters.
        staging = path + std::string(kStaging) + "XXXXXX";
        int fd = ::mkstemp(staging.data());
        if (fd < 0) return -1;
        // A file system without locks leaves it unlocked, and no clean-up can take it then.
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        // Another writer's clean-up may have taken the file between its making and its lock:
        // then it has no name any more, and a fresh one is made.
        struct stat info {};
        if (::fstat(fd, &info) != 0 || info.st_nlink > 0) return fd;
        ::close(fd);
    }
}

}  // namespace

SaveStatus WriteReplacing(const std::string& path, std::span<const uint8_t> bytes) {
    namespace fs = std::filesystem;
    fs::path target(path);
    std::string folder = target.parent_path().empty() ? "." : target.parent_path().string();
    RemoveStaleStaging(path);
    std::string staging;
    int fd = OpenStaging(path, staging);
    if (fd < 0) return SaveStatus::Failure("Cannot write " + path + ": " + std::strerror(errno));
    // Takes the error number by value, so the clean-up calls cannot change what is reported. Use
    // it only while fd is open.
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
        // umask() can be read only by setting it, so the old value is put back at once. With a
        // mask of 022 the new file gets 0666 & ~022 = 0644, where mkstemp() alone would leave
        // 0600.
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) return fail(errno);
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        // A write that returns 0 sets no errno, so it is reported as a full disk.
        if (n <= 0) return fail(n < 0 ? errno : ENOSPC);
        written += size_t(n);
    }
    // The contents must be on the disk before the rename; otherwise a crash could leave the final
    // name on an incomplete file.
    if (::fsync(fd) != 0) return fail(errno);
    // The descriptor must not be closed a second time, so this branch cleans up without fail().
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(staging.c_str());
        return SaveStatus::Failure("Cannot write " + path + ": " + std::strerror(error));
    }
    // The staging file lies in the same folder, so the rename stays within one file system and
    // swaps the file in one step.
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
    // Keeps out directories and pipes, which a stream might open or block on; an error in the
    // check also counts as unreadable.
    if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    // An empty file sets the fail bit on content, not on in, so the result is an empty string
    // rather than nothing.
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
