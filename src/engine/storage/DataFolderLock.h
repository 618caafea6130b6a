#pragma once
// One running game per data folder: an exclusive lock on the file "instance.lock" in the
// folder, held from the moment it is taken until the lock is destroyed (or the process ends, in
// any way: the system drops it). A second game on the same folder, or a tool about to write
// into it, finds the lock held and leaves the folder's files alone.
//
//     engine::DataFolderLock& lock = engine::DataFolderLock::Of(world);   // at launch
//     if (!lock.IsHeld()) ... // lock.Describe(): "... already running on <folder> (process 1234)"
//
// The lock is advisory (flock): it binds the programs that ask for it. Every World's store asks
// for the lock of its data folder before it opens the database (KeyValueStore).
#include <string>

namespace engine {

class World;

class DataFolderLock {
public:
    static constexpr const char* kFileName = "instance.lock";

    enum class State {
        Held,           // ours until destroyed
        HeldElsewhere,  // another process (or another lock in this one) holds the folder
        Unavailable,    // the lock file cannot be made or locked (a read-only folder, say)
    };

    // Takes the lock on `folder` now, without waiting; creates the lock file when it can.
    explicit DataFolderLock(std::string folder);
    // The lock of the World's persistent data folder (what Of() makes).
    explicit DataFolderLock(World& world);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // The World's lock, taken on first use and kept while the World lives.
    static DataFolderLock& Of(World& world);

    State state() const { return current; }
    bool IsHeld() const { return current == State::Held; }
    const std::string& folder() const { return path; }
    // The process id written by the holder when another process holds it (0 when unknown).
    long holder() const { return holderPid; }
    // Why the lock could not be taken ("" when held), for messages.
    const std::string& error() const { return why; }
    // One sentence for the log or a tool's message: who holds the folder, or why it cannot be
    // locked. "" when held.
    std::string Describe() const;

    // The nearest folder that holds a lock file, starting at `path` itself when it is a folder,
    // else at its parent, and going up to the root; "" when none does. Tools use it to find the
    // data folder an output file lies in.
    static std::string FindLockedFolder(const std::string& path);

private:
    std::string path;
    State current = State::Unavailable;
    long holderPid = 0;
    std::string why;
    int fd = -1;
};

}  // namespace engine
