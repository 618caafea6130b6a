#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/World.h"
#include "engine/storage/BrowserStorage.h"
#include "engine/storage/DataFolder.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The process id the holder wrote into the lock file, or 0.
long ReadHolder(int fd) {
    char text[32] = {};
    // One byte is left unread so the text stays zero-terminated for strtol. "1234\n" gives 1234;
    // an empty file, other text or a negative number gives 0.
    ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    char* end = nullptr;
    long pid = std::strtol(text, &end, 10);
    return end != text && pid > 0 ? pid : 0;
}

}  // namespace

DataFolderLock::DataFolderLock(std::string folder) : path(std::move(folder)) {
    std::string file = path + "/" + kFileName;
    bool writable = true;
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        // A folder we may not write: an existing lock file still locks (flock needs no write).
        writable = false;
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) {
        why = std::strerror(errno);
        current = State::Unavailable;
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int error = errno;
        if (error == EWOULDBLOCK) {
            current = State::HeldElsewhere;
            holderPid = ReadHolder(fd);
            why = "held by another process";
        } else {
            current = State::Unavailable;
            why = std::strerror(error);
        }
        ::close(fd);
        fd = -1;
        return;
    }
#ifdef __EMSCRIPTEN__
    // flock does nothing in a browser: the page's Web Lock says whether another tab has the game.
    if (!BrowserStorage::HoldsLock()) {
        current = State::HeldElsewhere;
        why = "held by another tab of the game";
        ::close(fd);
        fd = -1;
        return;
    }
#endif
    current = State::Held;
    if (writable) {
        // Who holds it, for the message the next one shows. Best effort: the lock is the flock.
        std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
    }
}

DataFolderLock::DataFolderLock(World& world) : DataFolderLock(PersistentDataPath(world)) {}

DataFolderLock::~DataFolderLock() {
    if (fd >= 0) ::close(fd);
}

DataFolderLock& DataFolderLock::Of(World& world) { return world.registry.Get<DataFolderLock>(); }

std::string DataFolderLock::Describe() const {
    switch (current) {
    case State::Held: return {};
    case State::HeldElsewhere:
        return "The data folder " + path + " is in use by another running instance" +
               (holderPid ? " (process " + std::to_string(holderPid) + ")" : std::string()) + ".";
    case State::Unavailable: return "The data folder " + path + " cannot be locked: " + why + ".";
    }
    return {};
}

std::string DataFolderLock::FindLockedFolder(const std::string& start) {
    std::error_code error;
    fs::path at = fs::absolute(start, error);
    if (error) return {};
    if (!fs::is_directory(at, error)) at = at.parent_path();
    for (;;) {
        if (fs::exists(at / kFileName, error)) return at.string();
        // The root is its own parent, so without this test the loop would not end. From
        // /data/saves/out.txt the folders tried are /data/saves, /data and /.
        if (at == at.root_path() || at.empty()) return {};
        at = at.parent_path();
    }
}

}  // namespace engine
