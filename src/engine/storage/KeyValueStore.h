#pragma once
// The key-value store: typed 32-bit integer, 32-bit float and string entries under string keys,
// kept in memory and written to one SQLite database only on Flush(), as one transaction. A value
// flushed is on the disk when Flush returns: it survives the process being killed and a power
// cut; a value set since the last flush does not.
//
// Every World has one, reached through its registry (KeyValueStore::Current()); it lives in the
// World's persistent data folder as "store.sqlite", and takes the folder's lock (DataFolderLock)
// before it opens the database.
//
// Opening tells damage from a fault of the machine:
// - A file SQLite reports as corrupt or not a database, that fails its integrity check, or whose
//   schema is not ours (no table `entries` with the columns key, kind and value, while the file
//   holds other things) is moved aside (kept, never deleted) with an error in the log, and the
//   store starts empty (State() Recovered) and saves as usual.
// - Any other failure (a full disk, an I/O error, no permission, a read-only folder, another
//   running game holding the folder, a folder whose lock cannot be taken at all, a path longer
//   than SQLite opens) leaves the file exactly as it is. The store then holds what
//   it could read (State() ReadOnly) or nothing (Unavailable), and saves nothing this run:
//   CanSave() is false and Problem() says why. A later launch that opens the file properly
//   saves again.
// Entries that cannot be what their kind says (a text in an integer entry, a 64-bit integer,
// a float beyond the 32-bit range, an unknown kind) are logged as errors with their key; the
// out-of-range numbers are read as the nearest 32-bit value, the others are left out.
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class World;

// What a key holds. The numbers are stored in the database and never change meaning.
enum class StoreKind : int { Int = 0, Float = 1, String = 2 };

std::string_view ToString(StoreKind kind);  // "int", "float", "string"

// One entry: the field named by `kind` holds the value.
struct StoreEntry {
    StoreKind kind = StoreKind::Int;
    int32_t intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// The outcome of an operation that touches the disk: ok, or what failed and with which file.
struct StoreStatus {
    bool ok = true;
    std::string error;
    int code = 0;  // SQLite's (extended) result code of the failure; 0 when none applies
    explicit operator bool() const { return ok; }
};

// Why a store saves nothing this run (Block()).
enum class StoreBlock {
    None,              // it saves
    InUseElsewhere,    // another running game holds the data folder
    FolderUnlockable,  // the data folder's lock cannot be taken at all (instance.lock is not a
                       // file, the file system refuses locks): a second game would go unseen
    PathTooLong,       // the database's path is longer than SQLite opens
    CannotWrite,       // the database cannot be opened for writing (a full disk, an I/O error,
                       // no permission, a read-only folder)
};

// How a store's database was opened.
enum class StoreState {
    Ready,        // read and written as usual
    Recovered,    // the file was damaged: moved aside; the store started empty and saves
    ReadOnly,     // the file could only be read: what it holds is there, nothing is saved
    Unavailable,  // nothing could be read: the store runs in memory, nothing is saved
};

class KeyValueStore {
public:
    // File name of the database inside the data folder.
    static constexpr const char* kFileName = "store.sqlite";

    // Takes the lock of the World's persistent data folder, then opens (or creates) the database
    // there. With the folder held by another running game, it only reads.
    explicit KeyValueStore(World& world);
    // Opens (or creates) the database at `databasePath`, recovering from a damaged file.
    explicit KeyValueStore(std::string databasePath);
    // Opens an existing database without changing anything on disk (no recovery, no schema);
    // nullptr with `error` set when it cannot be read. For inspection tools. A database whose
    // folder cannot be written is read from its main file alone.
    static std::unique_ptr<KeyValueStore> OpenReadOnly(const std::string& databasePath, std::string* error);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The current World's store (made on first use).
    static KeyValueStore& Current();

    // Setting replaces whatever the key held, whatever its kind.
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // The value, or `fallback` when the key is missing or holds another kind.
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every change since the last flush in one transaction, synced to the disk before it
    // returns. On failure nothing of it is on disk and the changes stay pending for the next
    // flush. A store that cannot save (CanSave() false) refuses at once, without a log line.
    StoreStatus Flush();

    // The entry under `key`, or nullptr; valid until the next change.
    const StoreEntry* Find(std::string_view key) const;
    // Every entry, ordered by key (byte order).
    std::vector<std::pair<std::string, StoreEntry>> Entries() const;
    size_t Count() const { return values.size(); }
    // Keys set or deleted since the last successful flush.
    size_t PendingChanges() const { return changed.size() + (clearAll ? 1 : 0); }
    // False when the store runs in memory only because no database could be opened.
    bool IsPersistent() const { return db != nullptr; }
    bool IsReadOnly() const { return readOnly; }
    const std::string& DatabasePath() const { return path; }

    StoreState State() const { return state; }
    // Whether flushes reach the database this run (Ready or Recovered).
    bool CanSave() const { return db != nullptr && !readOnly; }
    // Another running game holds the data folder (the World's store only).
    bool IsInUseElsewhere() const { return block == StoreBlock::InUseElsewhere; }
    // Why flushes do not reach the database this run; None when CanSave().
    StoreBlock Block() const { return CanSave() ? StoreBlock::None : block; }
    // The longest database path SQLite opens here (its file layer's limit, less the room it
    // needs for the names of its side files).
    static size_t MaxPathLength();
    // Why the store saves nothing this run, one sentence for the log; "" when it saves.
    const std::string& Problem() const { return problem; }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Map = std::unordered_map<std::string, StoreEntry, Hash, std::equal_to<>>;

    KeyValueStore(std::string databasePath, bool readOnly);
    // Opens for reading and writing; on a failure, tells damage from a fault (see the top).
    void OpenForWriting();
    // Reads what can be read and saves nothing this run; `reason` goes to Problem().
    void OpenForReadingOnly(const std::string& reason);
    StoreStatus OpenDatabase();
    // Read-only from the main file alone, ignoring the write-ahead log and every lock: what a
    // folder that cannot be written still allows.
    StoreStatus OpenImmutable();
    // The integrity check, then (writing) the journal mode, the table and the statements.
    StoreStatus CheckAndPrepare();
    StoreStatus LoadAll();
    void CloseDatabase();
    void MoveAside();
    void Set(std::string_view key, StoreEntry entry);
    void MarkChanged(std::string_view key);

    std::string path;
    bool readOnly = false;
    StoreState state = StoreState::Ready;
    StoreBlock block = StoreBlock::CannotWrite;
    std::string problem;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    Map values;
    std::unordered_set<std::string, Hash, std::equal_to<>> changed;
    bool clearAll = false;  // DeleteAll() since the last flush: the flush empties the table first
};

}  // namespace engine
