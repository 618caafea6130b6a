#pragma once
// A disk for SQLite that can fail: while one lives, every database opened with the default file
// layer goes through it. It counts the syncs (a commit that reached the disk has synced), and can
// turn writes into the errors of a full disk or reads into I/O errors.
//     FaultyDisk disk;
//     disk.full = true;                       // writes and new shared-memory pages fail
//     engine::KeyValueStore store(path);
// Close every database opened through it before it goes. One at a time; main thread only.
#include <cstddef>

namespace testing_support {

class FaultyDisk {
public:
    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    // Writes fail with SQLITE_FULL, growing files and new shared-memory pages fail as on a disk
    // with no space left. Reads and locks still work.
    bool full = false;
    // Reads fail with SQLITE_IOERR_READ.
    bool readErrors = false;

    // Syncs asked of any file since the disk was made (or reset).
    size_t syncs = 0;
    // Successful writes of any file.
    size_t writes = 0;
};

}  // namespace testing_support
