/*
 * Records which files the process opens for reading and turns them into a depfile. The open
 * wrappers at the end pass each path to Note(), which stores it in one mutex-guarded set once
 * StartNotingReads() has been called. FilesReadBelow() later resolves those paths and keeps the
 * regular files under the given folders, and WriteDepfile() lists them as a target's inputs.
 * Noting has to start before the first read that matters, as earlier ones leave no trace.
 */
#include "FilesRead.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>

namespace album_art {
namespace {

std::atomic<bool> noting{false};

// Function-local statics, here and in Noted(), are built on first use, so a wrapper called while
// other globals are still being constructed finds them ready.
std::mutex& NotedMutex() {
    static std::mutex mutex;
    return mutex;
}

std::set<std::string>& Noted() {
    static std::set<std::string> files;
    return files;
}

// `at` is the folder a relative path is opened from (AT_FDCWD: the working folder).
void Note(int at, const char* path) {
    // Before noting starts, this returns without copying the path or taking the lock.
    if (!noting.load() || !path || !*path) return;
    std::string full = path;
    if (path[0] != '/' && at != AT_FDCWD) return;  // relative to another open folder: not ours
    std::lock_guard<std::mutex> lock(NotedMutex());
    Noted().insert(std::move(full));
}

// O_RDONLY is zero, so it cannot be tested as a bit; the access bits are masked out and compared.
// Read-write opens do not count, nor does "r+" below.
bool ReadsOnly(int flags) { return (flags & O_ACCMODE) == O_RDONLY; }
bool ReadsOnly(const char* mode) { return mode && mode[0] == 'r' && !std::strchr(mode, '+'); }

// RTLD_NEXT looks past this executable's own definition; a plain lookup by name could find the
// wrapper again and recurse without end.
template <class F>
F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

mode_t ModeOf(int flags, va_list args) {
    return (flags & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(args, int)) : 0;
}

}  // namespace

void StartNotingReads() { noting = true; }

std::vector<std::string> FilesReadBelow(const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    // The set is copied so that the lock is released before the filesystem calls below. If one of
    // them opened a file, Note() would try to lock the same non-recursive mutex.
    std::set<std::string> noted;
    {
        std::lock_guard<std::mutex> lock(NotedMutex());
        noted = Noted();
    }
    std::vector<fs::path> roots;
    for (const std::string& folder : folders) {
        std::error_code ec;
        // Roots and files are both made canonical, because the comparison below is purely textual
        // and a symlink or ".." would spoil it. Relative paths resolve against the working folder
        // at this moment, so it must not change after they were opened.
        const fs::path root = fs::weakly_canonical(fs::absolute(folder), ec);
        if (!ec) roots.push_back(root);
    }
    std::set<std::string> found;
    for (const std::string& file : noted) {
        std::error_code ec;
        const fs::path path = fs::weakly_canonical(fs::absolute(file), ec);
        // Paths are noted before the open is tried, so failed opens, folders and devices are in
        // the set too and drop out here.
        if (ec || !fs::is_regular_file(path, ec)) continue;
        for (const fs::path& root : roots) {
            const fs::path rel = path.lexically_relative(root);
            // For root /a/b, the file /a/b/c.png gives "c.png" and is kept, while /a/bc/d.png
            // gives "../bc/d.png" and is not.
            if (!rel.empty() && *rel.begin() != "..") {
                found.insert(path.string());
                break;
            }
        }
    }
    return {found.begin(), found.end()};
}

bool WriteDepfile(const std::string& path, const std::string& target, const std::vector<std::string>& inputs) {
    auto escape = [](const std::string& text) {
        std::string out;
        for (char c : text) {
            if (c == ' ' || c == '#' || c == '\\') out += '\\';
            if (c == '$') out += '$';
            out += c;
        }
        return out;
    };
    std::ofstream out(path, std::ios::trunc);
    out << escape(target) << ":";
    for (const std::string& input : inputs) out << " \\\n  " << escape(input);
    out << "\n";
    // Flushing first brings out late write errors; a failed open or earlier write also leaves the
    // stream false.
    return bool(out.flush());
}

}  // namespace album_art

// The C library's open calls. Each notes a read and hands on to the next definition (the C
// library's, or a sanitizer's in between). The mode argument of open and openat is there only
// when the flags create a file.
#define NOTING_FOPEN(name)                                                                    \
    FILE* name(const char* path, const char* mode) {                                          \
        static auto next = album_art::Next<FILE* (*)(const char*, const char*)>(#name);       \
        if (album_art::ReadsOnly(mode)) album_art::Note(AT_FDCWD, path);                       \
        return next(path, mode);                                                              \
    }
// The real function is looked up once, on the first call. Note() runs before it, so the errno the
// caller sees is the one the real call left.
#define NOTING_OPEN(name)                                                                     \
    int name(const char* path, int flags, ...) {                                              \
        static auto next = album_art::Next<int (*)(const char*, int, ...)>(#name);            \
        va_list args;                                                                         \
        va_start(args, flags);                                                                \
        const mode_t mode = album_art::ModeOf(flags, args);                                   \
        va_end(args);                                                                         \
        if (album_art::ReadsOnly(flags)) album_art::Note(AT_FDCWD, path);                      \
        return next(path, flags, mode);                                                       \
    }
#define NOTING_OPENAT(name)                                                                   \
    int name(int at, const char* path, int flags, ...) {                                      \
        static auto next = album_art::Next<int (*)(int, const char*, int, ...)>(#name);       \
        va_list args;                                                                         \
        va_start(args, flags);                                                                \
        const mode_t mode = album_art::ModeOf(flags, args);                                   \
        va_end(args);                                                                         \
        if (album_art::ReadsOnly(flags)) album_art::Note(at, path);                            \
        return next(at, path, flags, mode);                                                   \
    }

extern "C" {
// The 64 variants are separate symbols in glibc, so code built for large files would bypass the
// plain wrappers.
NOTING_FOPEN(fopen)
NOTING_FOPEN(fopen64)
NOTING_OPEN(open)
NOTING_OPEN(open64)
NOTING_OPENAT(openat)
NOTING_OPENAT(openat64)
}  // extern "C"
