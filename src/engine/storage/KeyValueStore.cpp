#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"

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

std::string SqliteMessage(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text + " (code " + std::to_string(rc) + ")";
}

StoreStatus Failure(std::string text) { return StoreStatus{false, std::move(text)}; }

// Another live connection holds the file: the file is fine, it must not be moved aside.
bool IsBusy(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM;
}

StoreStatus Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return {};
    std::string text = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return Failure(std::string(sql) + ": " + text + " (code " + std::to_string(rc) + ")");
}

// First column of the first row of `sql` as text, or an error.
StoreStatus QueryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return Failure(std::string(sql) + ": " + SqliteMessage(db, rc));
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        out = text ? reinterpret_cast<const char*>(text) : "";
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        out.clear();
        rc = SQLITE_OK;
    }
    StoreStatus status = rc == SQLITE_OK ? StoreStatus{} : Failure(std::string(sql) + ": " + SqliteMessage(db, rc));
    sqlite3_finalize(statement);
    return status;
}

int LastCode(sqlite3* db) { return db ? sqlite3_extended_errcode(db) : SQLITE_ERROR; }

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
    : KeyValueStore(PersistentDataPath(world) + "/" + kFileName) {}

KeyValueStore::KeyValueStore(std::string databasePath) : KeyValueStore(std::move(databasePath), false) {
    StoreStatus opened = OpenDatabase();
    if (opened) opened = LoadAll();
    if (opened) return;

    int code = LastCode(db);
    CloseDatabase();
    values.clear();
    if (IsBusy(code)) {
        Log::Error("Key-value store " + path + " is in use elsewhere; running without saving: " + opened.error);
        return;
    }
    Log::Error("Key-value store " + path + " cannot be opened: " + opened.error);
    MoveAside();
    StoreStatus fresh = OpenDatabase();
    if (!fresh) {
        CloseDatabase();
        Log::Error("Key-value store " + path + " cannot be created; running without saving: " + fresh.error);
    }
}

KeyValueStore::KeyValueStore(std::string databasePath, bool readOnlyMode)
    : path(std::move(databasePath)), readOnly(readOnlyMode) {}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenReadOnly(const std::string& databasePath, std::string* error) {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(databasePath, true));
    std::error_code ignored;
    StoreStatus status = std::filesystem::is_regular_file(databasePath, ignored)
                             ? store->OpenDatabase()
                             : Failure(databasePath + " not found.");
    if (status) status = store->LoadAll();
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
    int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) return Failure(SqliteMessage(db, rc));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);

    // quick_check reads every page: it is what tells a damaged file from a good one before we
    // trust any of its rows. A few milliseconds for a store of this size.
    std::string check;
    if (StoreStatus status = QueryText(db, "PRAGMA quick_check", check); !status) return status;
    if (check != "ok") return Failure("integrity check: " + check);
    if (readOnly) return {};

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
    if (rc != SQLITE_OK) return Failure(SqliteMessage(db, rc));
    return {};
}

StoreStatus KeyValueStore::LoadAll() {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM entries", -1, &select, nullptr);
    if (rc != SQLITE_OK) return Failure(SqliteMessage(db, rc));
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::string key(keyText ? keyText : "", size_t(sqlite3_column_bytes(select, 0)));
        StoreEntry entry;
        switch (sqlite3_column_int(select, 1)) {
        case int(StoreKind::Int):
            entry.kind = StoreKind::Int;
            entry.intValue = int32_t(sqlite3_column_int64(select, 2));
            break;
        case int(StoreKind::Float):
            entry.kind = StoreKind::Float;
            entry.floatValue = sqlite3_column_type(select, 2) == SQLITE_NULL
                                   ? std::nanf("")
                                   : float(sqlite3_column_double(select, 2));
            break;
        case int(StoreKind::String): {
            entry.kind = StoreKind::String;
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            entry.stringValue.assign(text ? text : "", size_t(sqlite3_column_bytes(select, 2)));
            break;
        }
        default:
            Log::Warning("Key-value store " + path + ": entry " + key + " has an unknown kind; skipped");
            continue;
        }
        values.insert_or_assign(std::move(key), std::move(entry));
    }
    StoreStatus status = rc == SQLITE_DONE ? StoreStatus{} : Failure(SqliteMessage(db, rc));
    sqlite3_finalize(select);
    return status;
}

void KeyValueStore::CloseDatabase() {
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
        std::error_code ignored;
        if (fs::exists(path + suffix, ignored)) fs::rename(path + suffix, aside + suffix, ignored);
    }
    Log::Error("Moved the damaged key-value store to " + aside + "; starting with an empty store.");
}

void KeyValueStore::MarkChanged(std::string_view key) {
    if (changed.find(key) == changed.end()) changed.emplace(key);
}

void KeyValueStore::Set(std::string_view key, StoreEntry entry) {
    auto it = values.find(key);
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
    return it == values.end() ? nullptr : &it->second;
}

int32_t KeyValueStore::GetInt(std::string_view key, int32_t fallback) const {
    const StoreEntry* entry = Find(key);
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
    MarkChanged(key);
}

void KeyValueStore::DeleteAll() {
    values.clear();
    changed.clear();
    clearAll = true;
}

StoreStatus KeyValueStore::Flush() {
    if (readOnly) return Failure("Key-value store " + path + " is open read-only.");
    if (!db) return Failure("Key-value store " + path + " has no database; nothing was saved.");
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
    return {};
}

std::vector<std::pair<std::string, StoreEntry>> KeyValueStore::Entries() const {
    std::vector<std::pair<std::string, StoreEntry>> all(values.begin(), values.end());
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return all;
}

}  // namespace engine
