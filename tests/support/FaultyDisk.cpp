/*
 * Puts a layer of its own between SQLite and the default file system layer. While a FaultyDisk
 * exists this layer is the default, so databases opened without naming another one get files whose
 * calls land here. Each call goes on to the real file behind it, except where the current disk's
 * switches turn a read, a write or a new shared-memory region into an error. Writes and syncs are
 * counted on the way. The destructor makes the real layer the default again.
 */
#include "support/FaultyDisk.h"

#include <sqlite3.h>

#include <cstdlib>

namespace testing_support {

namespace {

// The disk in use and the file layer under it.
FaultyDisk* current = nullptr;
sqlite3_vfs* real = nullptr;
sqlite3_vfs faulty;

// Our file, with the real layer's file right behind it in the same allocation.
struct File {
    // Must stay the first member: SQLite hands over a sqlite3_file pointer, which is cast to File.
    sqlite3_file base;
    sqlite3_file* inner;
    int shmRegions;  // shared-memory regions mapped so far
};

sqlite3_file* Inner(sqlite3_file* file) { return reinterpret_cast<File*>(file)->inner; }

int Close(sqlite3_file* file) { return Inner(file)->pMethods->xClose(Inner(file)); }

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    // Answered before the real file is touched, so its contents stay as they are and reads work
    // again once the switch is off.
    if (current && current->readErrors) return SQLITE_IOERR_READ;
    return Inner(file)->pMethods->xRead(Inner(file), buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    if (current && current->full) return SQLITE_FULL;
    int rc = Inner(file)->pMethods->xWrite(Inner(file), buffer, amount, offset);
    // Counted only after the real layer has succeeded, unlike syncs, which are counted when asked
    // for.
    if (rc == SQLITE_OK && current) ++current->writes;
    return rc;
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) { return Inner(file)->pMethods->xTruncate(Inner(file), size); }

int Sync(sqlite3_file* file, int flags) {
    if (current) ++current->syncs;
    return Inner(file)->pMethods->xSync(Inner(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Inner(file)->pMethods->xFileSize(Inner(file), size); }
int Lock(sqlite3_file* file, int level) { return Inner(file)->pMethods->xLock(Inner(file), level); }
int Unlock(sqlite3_file* file, int level) { return Inner(file)->pMethods->xUnlock(Inner(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
    return Inner(file)->pMethods->xCheckReservedLock(Inner(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
    return Inner(file)->pMethods->xFileControl(Inner(file), op, arg);
}
int SectorSize(sqlite3_file* file) { return Inner(file)->pMethods->xSectorSize(Inner(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return Inner(file)->pMethods->xDeviceCharacteristics(Inner(file)); }

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    File* self = reinterpret_cast<File*>(file);
    // A full disk cannot give a new region its pages.
    if (current && current->full && extend && region >= self->shmRegions) return SQLITE_IOERR_SHMSIZE;
    int rc = Inner(file)->pMethods->xShmMap(Inner(file), region, size, extend, out);
    // Holds the highest mapped region plus one. With region 0 mapped it is 1, so a full disk still
    // serves region 0 but refuses to extend to region 1. A null `*out` means that the region does
    // not exist yet, so it is not counted.
    if (rc == SQLITE_OK && *out && region >= self->shmRegions) self->shmRegions = region + 1;
    return rc;
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return Inner(file)->pMethods->xShmLock(Inner(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) { Inner(file)->pMethods->xShmBarrier(Inner(file)); }
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    reinterpret_cast<File*>(file)->shmRegions = 0;
    return Inner(file)->pMethods->xShmUnmap(Inner(file), deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    return Inner(file)->pMethods->xFetch(Inner(file), offset, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer) {
    return Inner(file)->pMethods->xUnfetch(Inner(file), offset, pointer);
}

// The entries are matched by position, so their order must follow SQLite's struct. Version 3 tells
// SQLite that the shared-memory and the fetch calls are present.
const sqlite3_io_methods methods = {
    3,         Close,     Read,      Write,         Truncate,   Sync,       FileSize,   Lock,
    Unlock,    CheckReservedLock,    FileControl,   SectorSize, DeviceCharacteristics, ShmMap,
    ShmLock,   ShmBarrier, ShmUnmap, Fetch,         Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File* self = reinterpret_cast<File*>(file);
    // The real file starts right after our struct, in the space that szOsFile adds for it.
    self->inner = reinterpret_cast<sqlite3_file*>(self + 1);
    self->shmRegions = 0;
    self->base.pMethods = nullptr;
    // The real layer gets its own sqlite3_vfs, not the one SQLite passed in, which is ours.
    int rc = real->xOpen(real, name, self->inner, flags, outFlags);
    if (self->inner->pMethods) self->base.pMethods = &methods;
    // SQLite closes a file whose pMethods is set even if opening failed. Here the inner file is
    // closed at once and pMethods cleared, so it is not closed twice.
    if (rc != SQLITE_OK && self->inner->pMethods) {
        self->inner->pMethods->xClose(self->inner);
        self->base.pMethods = nullptr;
    }
    return rc;
}

}  // namespace

FaultyDisk::FaultyDisk() {
    if (current) std::abort();  // one at a time
    sqlite3_initialize();
    real = sqlite3_vfs_find(nullptr);
    // The copy keeps the real layer's functions for everything not replaced below, such as
    // deleting files.
    faulty = *real;
    faulty.zName = "tosspan-faulty";
    // SQLite allocates this many bytes per file, so it has to cover our struct and the real file
    // behind it.
    faulty.szOsFile = int(sizeof(File)) + real->szOsFile;
    faulty.xOpen = Open;
    faulty.pNext = nullptr;
    current = this;
    // The 1 makes this layer the default, so code under test needs no change to go through it.
    sqlite3_vfs_register(&faulty, 1);
}

FaultyDisk::~FaultyDisk() {
    sqlite3_vfs_unregister(&faulty);
    sqlite3_vfs_register(real, 1);
    current = nullptr;
}

}  // namespace testing_support
