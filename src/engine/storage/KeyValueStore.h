#pragma once
// The key-value store: typed 32-bit integer, 32-bit float and string entries under string keys,
// kept in memory and written to one SQLite database only on Flush(), as one transaction. A value
// flushed is on the disk when Flush returns: it survives the process being killed and a power
// cut; a value set since the last flush does not.
//
// Every World has one, reached through its registry (KeyValueStore::Current()); it lives in the
// World's persistent data folder as "store.sqlite". A database that cannot be opened or is corrupt
// is moved aside (kept, never deleted) with an error in the log, and the store starts empty.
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
    explicit operator bool() const { return ok; }
};

class KeyValueStore {
public:
    // File name of the database inside the data folder.
    static constexpr const char* kFileName = "store.sqlite";

    // Opens (or creates) the database in the World's persistent data folder.
    explicit KeyValueStore(World& world);
    // Opens (or creates) the database at `databasePath`, recovering from a corrupt file.
    explicit KeyValueStore(std::string databasePath);
    // Opens an existing database without changing anything on disk (no recovery, no schema);
    // nullptr with `error` set when it cannot be read. For inspection tools.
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

    // Writes every change since the last flush in one transaction. On failure nothing of it is
    // on disk and the changes stay pending for the next flush.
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

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Map = std::unordered_map<std::string, StoreEntry, Hash, std::equal_to<>>;

    KeyValueStore(std::string databasePath, bool readOnly);
    StoreStatus OpenDatabase();
    StoreStatus LoadAll();
    void CloseDatabase();
    void MoveAside();
    void Set(std::string_view key, StoreEntry entry);
    void MarkChanged(std::string_view key);

    std::string path;
    bool readOnly = false;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    Map values;
    std::unordered_set<std::string, Hash, std::equal_to<>> changed;
    bool clearAll = false;  // DeleteAll() since the last flush: the flush empties the table first
};

}  // namespace engine
