#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/BrowserStorage.h"
#include "engine/storage/DataFolderLock.h"

namespace engine {

namespace {

// Layout version of the database, kept in PRAGMA user_version.
constexpr int kSchemaVersion = 1;

// One row per key. `kind` is StoreKind; `value` is an INTEGER, a REAL or TEXT by kind. SQLite
// cannot keep a NaN in a REAL (it becomes NULL), so a float row with a NULL value is a NaN.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value"
    ") WITHOUT ROWID";

// The handle is null when SQLite could not even allocate a connection, and then the code alone
// supplies the text. The handle's message describes its latest call, so it has to be read before
// another call on the same connection.
std::string SqliteMessage(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text + " (code " + std::to_string(rc) + ")";
}

// Code 0 stands for a failure that did not come with an SQLite code. IsDamage answers false for
// it, so such a failure does not get a file moved aside.
StoreStatus Failure(std::string text, int code = 0) { return StoreStatus{false, std::move(text), code}; }

// What SQLite says of a damaged file. Everything else (a full disk, I/O errors, permissions,
// locks, memory) is a fault of the machine: the file itself may be perfectly good.
bool IsDamage(int rc) {
    // Extended codes carry the primary code in their low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
    // Comparing the whole number would miss the extended forms.
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

StoreStatus Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return {};
    rc = sqlite3_extended_errcode(db);
    // The message belongs to SQLite's allocator, so it is copied here and then released with
    // sqlite3_free, which accepts null.
    std::string text = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return Failure(std::string(sql) + ": " + text + " (code " + std::to_string(rc) + ")", rc);
}

// First column of the first row of `sql` as text, or an error.
StoreStatus QueryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) {
        rc = sqlite3_extended_errcode(db);
        return Failure(std::string(sql) + ": " + SqliteMessage(db, rc), rc);
    }
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        // The text pointer is good only until the statement is stepped again or finalized, hence
        // the copy. A NULL column and a result with no rows both come out as an empty string,
        // which LoadAll relies on to detect a missing table.
        const unsigned char* text = sqlite3_column_text(statement, 0);
        out = text ? reinterpret_cast<const char*>(text) : "";
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        out.clear();
        rc = SQLITE_OK;
    } else {
        rc = sqlite3_extended_errcode(db);
    }
    // Built before the statement is finalized, so the message still describes the failed step.
    StoreStatus status =
        rc == SQLITE_OK ? StoreStatus{} : Failure(std::string(sql) + ": " + SqliteMessage(db, rc), rc);
    sqlite3_finalize(statement);
    return status;
}

// Whether the file's schema is ours: `entries` a table (not a view, not an index) with the
// columns key (its primary key), kind and value; or, in a file not yet set up, no schema at all.
// A file that passes SQLite's own checks can still fail this one: a flipped bit in the schema
// text renames a column, or turns the table into something else, and every statement on it then
// fails with a plain error, which would read as a fault of the machine. Columns added by a later
// layout are allowed.
StoreStatus CheckSchema(sqlite3* db) {
    std::string type;
    if (StoreStatus status = QueryText(db, "SELECT type FROM sqlite_master WHERE name = 'entries'", type); !status)
        return status;
    if (type.empty()) {
        std::string objects;
        if (StoreStatus status = QueryText(db, "SELECT count(*) FROM sqlite_master", objects); !status)
            return status;
        if (objects != "0")
            return Failure("the schema is not ours: " + objects + " objects but no table entries", SQLITE_CORRUPT);
        return {};
    }
    if (type != "table") return Failure("the schema is not ours: entries is a " + type + ", not a table", SQLITE_CORRUPT);
    sqlite3_stmt* columns = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('entries')", -1, &columns, nullptr);
    if (rc != SQLITE_OK) {
        rc = sqlite3_extended_errcode(db);
        return Failure("reading the columns of entries: " + SqliteMessage(db, rc), rc);
    }
    bool key = false, kind = false, value = false;
    std::string found;
    while ((rc = sqlite3_step(columns)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(columns, 0);
        std::string name = text ? reinterpret_cast<const char*>(text) : "";
        found += (found.empty() ? "" : ", ") + name;
        if (name == "key") key = sqlite3_column_int(columns, 1) == 1;
        if (name == "kind") kind = true;
        if (name == "value") value = true;
    }
    if (rc != SQLITE_DONE) rc = sqlite3_extended_errcode(db);
    sqlite3_finalize(columns);
    if (rc != SQLITE_DONE) return Failure("reading the columns of entries: " + SqliteMessage(db, rc), rc);
    if (!key || !kind || !value)
        return Failure("the schema is not ours: the table entries has the columns (" + found +
                           "), not key (its primary key), kind and value",
                       SQLITE_CORRUPT);
    return {};
}

// `path` as the file name part of an SQLite URI.
std::string UriPath(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri;
    // Bytes are taken as unsigned so that c >> 4 stays within 0 to 15 for non-ASCII text too. A
    // space (0x20) becomes %20 and '?' (0x3F) becomes %3F; left as it is, a '?' would end the file
    // name and begin the URI's parameters.
    for (unsigned char c : path) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                     c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            uri += char(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

const char* StorageClassName(int type) {
    switch (type) {
    case SQLITE_INTEGER: return "an integer";
    case SQLITE_FLOAT: return "a real number";
    case SQLITE_TEXT: return "a text";
    case SQLITE_BLOB: return "a blob";
    default: return "no value";
    }
}

}  // namespace

std::string_view ToString(StoreKind kind) {
    switch (kind) {
    case StoreKind::Int: return "int";
    case StoreKind::Float: return "float";
    case StoreKind::String: return "string";
    }
    return "?";
}

KeyValueStore::KeyValueStore(World& world)
    : path(PersistentDataPath(world) + "/" + kFileName) {
    const DataFolderLock& lock = DataFolderLock::Of(world);
    if (lock.state() == DataFolderLock::State::HeldElsewhere) {
        block = StoreBlock::InUseElsewhere;
        OpenForReadingOnly("its data folder is in use by another running instance" +
                           (lock.holder() ? " (process " + std::to_string(lock.holder()) + ")" : std::string()));
        return;
    }
    // Without the lock a second game on the folder would go unseen, and the one to quit last
    // would write its index over the other's nodes: read only, as a second game does.
    if (lock.state() == DataFolderLock::State::Unavailable) {
        block = StoreBlock::FolderUnlockable;
        OpenForReadingOnly("its data folder cannot be locked against a second running instance (" + lock.error() +
                           ")");
        return;
    }
#ifdef __EMSCRIPTEN__
    // A browser that keeps nothing (a private window, IndexedDB refused): what is saved would be
    // gone with the page, so the run is told, as for a folder it may not write.
    if (!BrowserStorage::KeepsData()) {
        OpenForReadingOnly("the browser keeps no data for this page");
        return;
    }
#endif
    OpenForWriting();
}

// This way of opening does not ask for the data folder's lock; only SQLite's own locks stand
// between two writers.
KeyValueStore::KeyValueStore(std::string databasePath) : path(std::move(databasePath)) { OpenForWriting(); }

// Only records the path and mode; OpenReadOnly does the opening. The mode has to be set before
// OpenDatabase, which chooses its flags by it.
KeyValueStore::KeyValueStore(std::string databasePath, bool readOnlyMode)
    : path(std::move(databasePath)), readOnly(readOnlyMode) {}

size_t KeyValueStore::MaxPathLength() {
    // SQLite keeps a database's name with room for its longest side file's suffix ("-journal"):
    // the unix file layer's 512 leaves 504 for the database itself.
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    const int limit = vfs ? vfs->mxPathname : 512;
    return limit > 8 ? size_t(limit - 8) : 0;
}

void KeyValueStore::OpenForWriting() {
    namespace fs = std::filesystem;
    std::error_code ignored;
    // SQLite answers a path it cannot hold with "unable to open database file", which would read
    // as a fault of the disk: name the real cause.
    if (path != ":memory:") {
        const size_t length = fs::absolute(path, ignored).string().size();
        if (length > MaxPathLength()) {
            block = StoreBlock::PathTooLong;
            state = StoreState::Unavailable;
            problem = "its path is " + std::to_string(length) + " characters long, longer than the " +
                      std::to_string(MaxPathLength()) + " SQLite can open; choose a data folder with a shorter path";
            Log::Error("Key-value store " + path + ": " + problem + "; nothing will be saved this run.");
            return;
        }
    }
    const bool existed = fs::is_regular_file(path, ignored);
    const bool wasEmpty = existed && fs::file_size(path, ignored) == 0;

    StoreStatus opened = OpenDatabase();
    if (opened) opened = LoadAll();
    if (opened) {
        // Never one of ours: a store we made has its table from the first launch. Something
        // emptied it (a full disk while it was made, a copy that went wrong).
        if (wasEmpty && values.empty())
            Log::Error("Key-value store " + path + " was an empty file (0 bytes): it held no saved data.");
        state = StoreState::Ready;
        return;
    }

    CloseDatabase();
    values.clear();
    if (IsDamage(opened.code)) {
        Log::Error("Key-value store " + path + " is damaged: " + opened.error);
        MoveAside();
        StoreStatus fresh = OpenDatabase();
        if (fresh) {
            state = StoreState::Recovered;
            return;
        }
        CloseDatabase();
        state = StoreState::Unavailable;
        problem = "the damaged store could not be replaced: " + fresh.error;
        Log::Error("Key-value store " + path + ": " + problem + "; nothing will be saved this run.");
        return;
    }

    // A fault of the machine, not of the file: the file stays exactly as it was. An empty file
    // this open has just made is not worth keeping (the next launch would take it for a store).
    if (!existed && fs::is_regular_file(path, ignored) && fs::file_size(path, ignored) == 0) {
        for (const char* suffix : {"-wal", "-shm"})
            if (fs::is_regular_file(path + suffix, ignored) && fs::file_size(path + suffix, ignored) == 0)
                fs::remove(path + suffix, ignored);
        fs::remove(path, ignored);
    }
    OpenForReadingOnly("cannot be opened for writing: " + opened.error);
}

void KeyValueStore::OpenForReadingOnly(const std::string& reason) {
    namespace fs = std::filesystem;
    // Set before opening: it makes OpenDatabase ask for read-only access and create no folders,
    // and makes CheckAndPrepare stop before the steps that write.
    readOnly = true;
    problem = reason;
    std::error_code ignored;
    StoreStatus status = fs::is_regular_file(path, ignored) ? OpenDatabase() : Failure("there is no such file");
    if (status) status = LoadAll();
    bool withoutLog = false;
    // Second try, on the main file alone. A database in write-ahead mode may need to create its
    // -shm file even to be read, which fails in a folder we may not write. Unlike OpenReadOnly,
    // this also tries again after a report of damage.
    if (!status && fs::is_regular_file(path, ignored)) {
        CloseDatabase();
        values.clear();
        StoreStatus immutable = OpenImmutable();
        if (immutable) immutable = LoadAll();
        if (immutable) {
            // `status` is replaced only on success, so if both tries fail the log gives the reason
            // of the first.
            status = immutable;
            withoutLog = true;
        }
    }
    if (status) {
        state = StoreState::ReadOnly;
        Log::Error("Key-value store " + path + ": " + reason + "; read " + std::to_string(values.size()) +
                   " entries" + (withoutLog ? " from its main file (changes not yet merged into it are missing)" : "") +
                   ", and nothing will be saved this run.");
        return;
    }
    CloseDatabase();
    values.clear();
    state = StoreState::Unavailable;
    Log::Error("Key-value store " + path + ": " + reason + "; nothing could be read (" + status.error +
               "), and nothing will be saved this run.");
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenReadOnly(const std::string& databasePath, std::string* error) {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(databasePath, true));
    store->state = StoreState::ReadOnly;
    store->problem = "open read-only";
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(databasePath, ignored)) {
        if (error) *error = databasePath + " not found.";
        return nullptr;
    }
    if (const size_t length = std::filesystem::absolute(databasePath, ignored).string().size();
        length > MaxPathLength()) {
        if (error)
            *error = "its path is " + std::to_string(length) + " characters long, longer than the " +
                     std::to_string(MaxPathLength()) + " SQLite can open";
        return nullptr;
    }
    StoreStatus status = store->OpenDatabase();
    if (status) status = store->LoadAll();
    if (!status && !IsDamage(status.code)) {
        // A folder we may not write: the main file alone still reads.
        store->CloseDatabase();
        store->values.clear();
        StoreStatus immutable = store->OpenImmutable();
        if (immutable) immutable = store->LoadAll();
        if (immutable) status = immutable;
    }
    if (status) return store;
    if (error) *error = status.error;
    return nullptr;
}

KeyValueStore::~KeyValueStore() { CloseDatabase(); }

KeyValueStore& KeyValueStore::Current() { return World::Current().registry.Get<KeyValueStore>(); }

StoreStatus KeyValueStore::OpenDatabase() {
    if (!readOnly) {
        std::error_code ignored;
        std::filesystem::path parent = std::filesystem::path(path).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    }
    // NOMUTEX gives the connection no lock of its own, so two threads must not use it at the same
    // time.
    int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when the open fails, and it holds the error
        // details. `db` can therefore be set after a failure, and CloseDatabase must run before
        // another open overwrites the pointer and leaks it.
        rc = db ? sqlite3_extended_errcode(db) : rc;
        return Failure(SqliteMessage(db, rc), rc);
    }
    sqlite3_extended_result_codes(db, 1);
    // Waits up to two seconds for another connection's lock instead of failing at once with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(db, 2000);
    // A file the system lets us read but not write opens read-only without a word.
    if (!readOnly && sqlite3_db_readonly(db, "main") == 1)
        return Failure("the file cannot be written", SQLITE_READONLY);
    return CheckAndPrepare();
}

StoreStatus KeyValueStore::OpenImmutable() {
    // With immutable=1 SQLite takes no locks and ignores the write-ahead log, so it needs no write
    // access to the folder. That is also why no busy timeout is set. The file must not change
    // while it is open this way.
    std::string uri = "file:" + UriPath(path) + "?immutable=1";
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        rc = db ? sqlite3_extended_errcode(db) : rc;
        return Failure(SqliteMessage(db, rc), rc);
    }
    sqlite3_extended_result_codes(db, 1);
    return CheckAndPrepare();
}

StoreStatus KeyValueStore::CheckAndPrepare() {
    // quick_check reads every page: it is what tells a damaged file from a good one before we
    // trust any of its rows. A few milliseconds for a store of this size. A check that finds
    // damage counts as SQLite reporting it.
    std::string check;
    if (StoreStatus status = QueryText(db, "PRAGMA quick_check", check); !status) return status;
    if (check != "ok") return Failure("integrity check: " + check, SQLITE_CORRUPT);
    if (StoreStatus status = CheckSchema(db); !status) return status;
    if (readOnly) return {};
    int rc = SQLITE_OK;

    std::string mode;
    if (StoreStatus status = QueryText(db, "PRAGMA journal_mode=WAL", mode); !status) return status;
    if (mode != "wal") Log::Warning("Key-value store " + path + " runs in journal mode " + mode);
    // FULL: every commit syncs the write-ahead log before it returns, so a flush survives a
    // power cut or a crash of the system, not only of the game (NORMAL can lose the last
    // commits then). Flushes are rare (background, quit, options, the end of a stage).
    if (StoreStatus status = Exec(db, "PRAGMA synchronous=FULL"); !status) return status;
    if (StoreStatus status = Exec(db, kCreateTable); !status) return status;

    std::string version;
    if (StoreStatus status = QueryText(db, "PRAGMA user_version", version); !status) return status;
    if (version == "0") {
        std::string set = "PRAGMA user_version=" + std::to_string(kSchemaVersion);
        if (StoreStatus status = Exec(db, set.c_str()); !status) return status;
    } else if (version != std::to_string(kSchemaVersion)) {
        Log::Warning("Key-value store " + path + " has layout version " + version + "; reading it as version " +
                     std::to_string(kSchemaVersion));
    }

    rc = sqlite3_prepare_v3(db,
                            "INSERT INTO entries(key, kind, value) VALUES(?1, ?2, ?3)"
                            " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                            -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(db, "DELETE FROM entries WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &remove,
                                nullptr);
    if (rc != SQLITE_OK) {
        rc = sqlite3_extended_errcode(db);
        return Failure(SqliteMessage(db, rc), rc);
    }
    return {};
}

StoreStatus KeyValueStore::LoadAll() {
    // A database with no table yet (an empty file, one made by a launch that could not finish)
    // holds nothing.
    std::string table;
    if (StoreStatus status =
            QueryText(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'entries'", table);
        !status)
        return status;
    if (table.empty()) return {};

    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM entries", -1, &select, nullptr);
    if (rc != SQLITE_OK) {
        rc = sqlite3_extended_errcode(db);
        return Failure(SqliteMessage(db, rc), rc);
    }
    auto complain = [this](const std::string& key, const std::string& what) {
        Log::Error("Key-value store " + path + ": entry " + key + " " + what);
    };
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // The byte count is asked for after the text, so it is the length of that text, and a key
        // containing a zero byte is not cut short.
        std::string key(keyText ? keyText : "", size_t(sqlite3_column_bytes(select, 0)));
        // Read before the value is fetched, because fetching may convert it and the reported type
        // is then no longer dependable.
        const int storage = sqlite3_column_type(select, 2);
        const int kind = sqlite3_column_int(select, 1);
        StoreEntry entry;
        switch (kind) {
        case int(StoreKind::Int): {
            entry.kind = StoreKind::Int;
            if (storage != SQLITE_INTEGER) {
                complain(key, std::string("is an integer entry holding ") + StorageClassName(storage) + "; left out");
                // `continue` goes on with the next row and skips the insert below. The row itself
                // stays in the database, since loading does not mark keys as changed.
                continue;
            }
            const int64_t wide = sqlite3_column_int64(select, 2);
            // A stored 3000000000 becomes 2147483647. The wide number stays on disk until the key
            // is set again or deleted.
            entry.intValue = int32_t(std::clamp<int64_t>(wide, INT32_MIN, INT32_MAX));
            if (wide != entry.intValue)
                complain(key, "holds " + std::to_string(wide) + ", beyond a 32-bit integer; read as " +
                                  std::to_string(entry.intValue));
            break;
        }
        case int(StoreKind::Float): {
            entry.kind = StoreKind::Float;
            if (storage == SQLITE_NULL) {
                entry.floatValue = std::nanf("");
                break;
            }
            if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) {
                complain(key, std::string("is a float entry holding ") + StorageClassName(storage) + "; left out");
                continue;
            }
            const double wide = sqlite3_column_double(select, 2);
            // Converting a finite double beyond the float range is undefined in C++, so 1e39 is
            // cut to FLT_MAX first. Infinities fail the isfinite test and are converted as they
            // are.
            if (std::isfinite(wide) && std::fabs(wide) > FLT_MAX) {
                entry.floatValue = wide > 0 ? FLT_MAX : -FLT_MAX;
                complain(key, "holds " + std::to_string(wide) + ", beyond a 32-bit float; read as the largest float");
            } else {
                entry.floatValue = float(wide);
            }
            break;
        }
        case int(StoreKind::String): {
            entry.kind = StoreKind::String;
            if (storage != SQLITE_TEXT) {
                complain(key, std::string("is a string entry holding ") + StorageClassName(storage) + "; left out");
                continue;
            }
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            entry.stringValue.assign(text ? text : "", size_t(sqlite3_column_bytes(select, 2)));
            break;
        }
        default:
            complain(key, "has the unknown kind " + std::to_string(kind) + "; left out");
            continue;
        }
        values.insert_or_assign(std::move(key), std::move(entry));
    }
    // The loop ends on SQLITE_DONE or on an error. After an error `values` may hold part of the
    // table, and the callers that try again clear it.
    if (rc != SQLITE_DONE) rc = sqlite3_extended_errcode(db);
    StoreStatus status = rc == SQLITE_DONE ? StoreStatus{} : Failure(SqliteMessage(db, rc), rc);
    sqlite3_finalize(select);
    return status;
}

void KeyValueStore::CloseDatabase() {
    // Finalizing null does nothing, and the pointers are nulled below, so this can be called on a
    // half-opened store or twice in a row. Statements go before the connection they belong to.
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    upsert = remove = nullptr;
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

void KeyValueStore::MoveAside() {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::exists(path, error)) return;
    std::string aside;
    // Takes the first free number, so with .corrupt-1 present the file becomes .corrupt-2. The
    // rename could otherwise replace an earlier damaged copy.
    for (int n = 1;; ++n) {
        aside = path + ".corrupt-" + std::to_string(n);
        if (!fs::exists(aside, error)) break;
    }
    fs::rename(path, aside, error);
    if (error) {
        Log::Error("Cannot move the damaged store " + path + " aside: " + error.message());
        return;
    }
    // The write-ahead log belongs to the damaged file; it goes with it so the pair stays readable.
    for (const char* suffix : {"-wal", "-shm"}) {
        // Left behind, the old log could be taken for the new database's own, as SQLite finds it
        // by name.
        std::error_code ignored;
        if (fs::exists(path + suffix, ignored)) fs::rename(path + suffix, aside + suffix, ignored);
    }
    Log::Error("Moved the damaged key-value store to " + aside + "; starting with an empty store.");
}

void KeyValueStore::MarkChanged(std::string_view key) {
    // Looking up first avoids building a string for a key already noted. Only the key is kept:
    // Flush takes the value from `values`, so ten changes to one key cost one write.
    if (changed.find(key) == changed.end()) changed.emplace(key);
}

void KeyValueStore::Set(std::string_view key, StoreEntry entry) {
    auto it = values.find(key);
    // An existing entry is replaced whole, kind included. The key is marked even when the new
    // value equals the old.
    if (it == values.end())
        values.emplace(std::string(key), std::move(entry));
    else
        it->second = std::move(entry);
    MarkChanged(key);
}

void KeyValueStore::SetInt(std::string_view key, int32_t value) {
    StoreEntry entry;
    entry.kind = StoreKind::Int;
    entry.intValue = value;
    Set(key, std::move(entry));
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    StoreEntry entry;
    entry.kind = StoreKind::Float;
    entry.floatValue = value;
    Set(key, std::move(entry));
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    StoreEntry entry;
    entry.kind = StoreKind::String;
    entry.stringValue.assign(value);
    Set(key, std::move(entry));
}

const StoreEntry* KeyValueStore::Find(std::string_view key) const {
    auto it = values.find(key);
    // The pointer leads into `values`, so it must not be kept across DeleteKey for that key or
    // DeleteAll.
    return it == values.end() ? nullptr : &it->second;
}

int32_t KeyValueStore::GetInt(std::string_view key, int32_t fallback) const {
    const StoreEntry* entry = Find(key);
    // An entry of another kind counts as absent and is not converted: an int 3 read through
    // GetFloat with fallback 0.5 gives 0.5.
    return entry && entry->kind == StoreKind::Int ? entry->intValue : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    const StoreEntry* entry = Find(key);
    return entry && entry->kind == StoreKind::Float ? entry->floatValue : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const StoreEntry* entry = Find(key);
    return entry && entry->kind == StoreKind::String ? entry->stringValue : std::string(fallback);
}

bool KeyValueStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) return;
    values.erase(it);
    // The mark outlives the entry, and a marked key missing from `values` is how Flush knows to
    // delete the row. If the key was never saved, that delete matches nothing and does no harm.
    MarkChanged(key);
}

void KeyValueStore::DeleteAll() {
    values.clear();
    // Earlier changes no longer matter once the whole table is to be emptied. Keys set after this
    // are marked anew and written after the table-wide delete.
    changed.clear();
    clearAll = true;
}

StoreStatus KeyValueStore::Flush() {
    // Logged once, when the store was opened.
    if (!CanSave())
        return Failure("Key-value store " + path + " saves nothing this run: " +
                       (problem.empty() ? std::string("it has no database") : problem));
    if (changed.empty() && !clearAll) return {};

    StoreStatus status = Exec(db, "BEGIN IMMEDIATE");
    if (status && clearAll) status = Exec(db, "DELETE FROM entries");
    for (auto it = changed.begin(); status && it != changed.end(); ++it) {
        const std::string& key = *it;
        auto value = values.find(key);
        sqlite3_stmt* statement = value == values.end() ? remove : upsert;
        sqlite3_reset(statement);
        sqlite3_bind_text(statement, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (value != values.end()) {
            const StoreEntry& entry = value->second;
            sqlite3_bind_int(statement, 2, int(entry.kind));
            switch (entry.kind) {
            case StoreKind::Int: sqlite3_bind_int(statement, 3, entry.intValue); break;
            case StoreKind::Float:
                if (std::isnan(entry.floatValue))
                    sqlite3_bind_null(statement, 3);
                else
                    sqlite3_bind_double(statement, 3, entry.floatValue);
                break;
            case StoreKind::String:
                sqlite3_bind_text(statement, 3, entry.stringValue.data(), int(entry.stringValue.size()),
                                  SQLITE_STATIC);
                break;
            }
        }
        int rc = sqlite3_step(statement);
        if (rc != SQLITE_DONE) status = Failure("writing " + key + ": " + SqliteMessage(db, rc));
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    if (status) status = Exec(db, "COMMIT");
    if (!status) {
        Exec(db, "ROLLBACK");
        status.error = "Key-value store " + path + " flush failed: " + status.error;
        Log::Error(status.error);
        return status;
    }
    changed.clear();
    clearAll = false;
#ifdef __EMSCRIPTEN__
    // In a browser the folder lives in memory until written back to IndexedDB.
    BrowserStorage::Sync();
#endif
    return {};
}

std::vector<std::pair<std::string, StoreEntry>> KeyValueStore::Entries() const {
    std::vector<std::pair<std::string, StoreEntry>> all(values.begin(), values.end());
    // Sorted by key so the listing does not depend on the map's own order. The entries are copies,
    // and later changes to the store do not reach them.
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return all;
}

}  // namespace engine
