/*
 * Exercises the key-value store against real SQLite files, from plain reads and writes to killed
 * processes, failing disks and damaged databases. Values change in memory at once and reach the
 * file only through Flush. Opening settles the state: Ready, Recovered after a damaged file was
 * set aside, ReadOnly when entries can be read but not saved, or Unavailable when the store runs
 * from memory alone. Most tests therefore open a store in an inner scope, let it close, and open
 * the path again to see what the disk holds. Separate tests cover the world's own store and the
 * choice of data folder.
 */
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include <sqlite3.h>

#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderLock.h"
#include "support/ChildProcess.h"
#include "support/FaultyDisk.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::StoreKind;
using engine::StoreState;
using engine::LogLevel;

namespace {

// A fresh folder per test, removed afterwards.
class StoreFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep runs at the same time out of each other's folders.
        // Clearing the folder first removes what an aborted run with the same id may have left.
        folder = fs::temp_directory_path() /
                 ("tosspan-store-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Only the path is set here; no store file exists until a test makes one.
        path = (folder / KeyValueStore::kFileName).string();
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string ReadFile(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The folder's entry names.
    std::set<std::string> Listing() const {
        // A set makes two listings comparable, whatever order the directory is read in.
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        return names;
    }

    // A store on disk with two entries, closed.
    void WriteStore() {
        // The store closes when the function returns, so callers may change the file or reopen it
        // straight away.
        KeyValueStore store(path);
        store.SetInt("best", 98765);
        store.SetString("name", "kept");
        ASSERT_TRUE(store.Flush());
    }

    fs::path folder;
    std::string path;
};

}  // namespace

TEST_F(StoreFolder, KeepsOneValueOfOneKindPerKey) {
    KeyValueStore store(path);
    store.SetInt("a", 7);
    EXPECT_EQ(store.GetInt("a"), 7);
    // Reading the wrong kind converts nothing: the integer 7 does not come back as 7.0.
    EXPECT_EQ(store.GetFloat("a", -1), -1) << "another kind reads as the fallback";
    EXPECT_EQ(store.GetString("a", "none"), "none");

    store.SetString("a", "text");
    EXPECT_EQ(store.GetString("a"), "text");
    EXPECT_EQ(store.GetInt("a", 5), 5) << "setting another kind replaces the value";
    EXPECT_EQ(store.Find("a")->kind, StoreKind::String);

    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.GetInt("missing", 3), 3);
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    store.DeleteKey("a");  // deleting twice is quiet
}

TEST_F(StoreFolder, FlushedValuesComeBackExactly) {
    // The length is given because a plain C string would end at the inner zero byte. It counts 11
    // bytes up to and including the space, then 6 more.
    const std::string awkward("nul\0inside \xE6\x97\xA5\xE6\x9C\xAC", 17);
    {
        KeyValueStore store(path);
        store.SetInt("int.min", std::numeric_limits<int32_t>::min());
        store.SetInt("int.max", std::numeric_limits<int32_t>::max());
        store.SetFloat("float.tiny", -3.5e-7f);
        store.SetFloat("float.negzero", -0.0f);
        store.SetFloat("float.inf", INFINITY);
        // SQLite stores a bound NaN as NULL, so this value would not survive a plain column write.
        store.SetFloat("float.nan", std::nanf(""));
        store.SetString("string.empty", "");
        store.SetString("string.awkward", awkward);
        store.SetString("", "empty key");
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(store.PendingChanges(), 0u);
    }
    KeyValueStore store(path);
    EXPECT_EQ(store.Count(), 9u);
    EXPECT_EQ(store.GetInt("int.min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store.GetInt("int.max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store.GetFloat("float.tiny"), -3.5e-7f);
    // -0.0f equals 0.0f in a comparison, so only the sign bit shows that it was kept.
    EXPECT_TRUE(std::signbit(store.GetFloat("float.negzero")));
    EXPECT_EQ(store.GetFloat("float.inf"), INFINITY);
    // NaN is unequal even to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(store.GetFloat("float.nan")));
    EXPECT_TRUE(store.HasKey("string.empty"));
    EXPECT_EQ(store.GetString("string.awkward"), awkward);
    EXPECT_EQ(store.GetString(""), "empty key");
}

TEST_F(StoreFolder, OnlyAFlushReachesTheDisk) {
    {
        KeyValueStore store(path);
        store.SetInt("kept", 1);
        store.SetInt("deleted", 2);
        ASSERT_TRUE(store.Flush());
        // Three kinds of pending change follow: a new key, a removed key and an overwritten value.
        // Closing the store must drop all of them.
        store.SetInt("unflushed", 3);
        store.DeleteKey("deleted");
        store.SetInt("kept", 10);
    }  // closed without a flush
    {
        KeyValueStore store(path);
        EXPECT_EQ(store.GetInt("kept"), 1);
        EXPECT_TRUE(store.HasKey("deleted"));
        EXPECT_FALSE(store.HasKey("unflushed"));
        // The same deletion as before, this time flushed, so the next open must not find the key.
        store.DeleteKey("deleted");
        ASSERT_TRUE(store.Flush());
    }
    KeyValueStore store(path);
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_EQ(store.Count(), 1u);
}

TEST_F(StoreFolder, DeleteAllEmptiesTheDatabaseAtTheNextFlush) {
    {
        KeyValueStore store(path);
        for (int i = 0; i < 20; ++i) store.SetInt("old" + std::to_string(i), i);
        ASSERT_TRUE(store.Flush());
        // Memory empties at once, the file at the next flush. The entry set afterwards goes out in
        // that same flush, so the clearing must not take it along.
        store.DeleteAll();
        EXPECT_EQ(store.Count(), 0u);
        store.SetString("new", "value");
        ASSERT_TRUE(store.Flush());
    }
    KeyValueStore store(path);
    ASSERT_EQ(store.Count(), 1u);
    EXPECT_EQ(store.GetString("new"), "value");
}

// A writer killed without warning: what it flushed is there, what it did not is gone.
TEST_F(StoreFolder, FlushedValueSurvivesSigkillAndUnflushedValueIsLost) {
    // The child reports through this pipe that its flush is done, which lets the parent kill it at
    // a known point.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        // Opened after the fork, because an SQLite connection must not be carried into a child
        // process.
        KeyValueStore store(path);
        store.SetInt("flushed", 42);
        store.SetString("flushed.text", "kept");
        bool ok = bool(store.Flush());
        // One new key and one overwrite after the flush. Both must be gone later, so "flushed" has
        // to read 42 and not 43.
        store.SetInt("unflushed", 7);
        store.SetInt("flushed", 43);
        char byte = ok ? 'y' : 'n';
        (void)!::write(ready[1], &byte, 1);
        while (true) ::pause();  // killed here, with the store still open
    }
    ::close(ready[1]);
    char byte = 0;
    // Blocks until the child has flushed and made its later changes. The parent has closed its own
    // write end, so a child that dies early ends the read with 0 bytes instead of hanging the
    // test.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(byte, 'y') << "the child's flush failed";
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Confirms that the signal ended the child; a normal exit could have closed the store in an
    // orderly way.
    ASSERT_TRUE(WIFSIGNALED(status));

    KeyValueStore store(path);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("flushed"), 42);
    EXPECT_EQ(store.GetString("flushed.text"), "kept");
    EXPECT_FALSE(store.HasKey("unflushed"));
}

// A power cut right after a flush must not take the flush back: its commit has reached the disk
// (synced) before Flush returns. A flush with nothing to write syncs nothing.
TEST_F(StoreFolder, AFlushIsOnTheDiskWhenItReturns) {
    // Declared before the store, so it is in place when the store opens and is still there when it
    // closes.
    testing_support::FaultyDisk disk;
    KeyValueStore store(path);
    store.SetInt("first", 1);
    ASSERT_TRUE(store.Flush());
    for (int i = 0; i < 3; ++i) {
        store.SetInt("score", i);
        // Reset before each flush, so the syncs of opening and of the first flush cannot pass for
        // this one's.
        disk.syncs = disk.writes = 0;
        ASSERT_TRUE(store.Flush());
        // Without a counted write, the sync count below would prove nothing about the store.
        ASSERT_GE(disk.writes, 1u) << "the store does not write through the faulty disk";
        EXPECT_GE(disk.syncs, 1u) << "flush " << i << " returned before its commit was synced";
    }
    disk.syncs = 0;
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(disk.syncs, 0u);
}

// A fault at launch is the machine's, not the file's: the file stays exactly as it was, the
// store reads what it can and saves nothing (even once the fault clears), and the next launch
// has everything.
TEST_F(StoreFolder, AFaultAtLaunchLeavesTheStoreForTheNextLaunch) {
    WriteStore();
    const std::string before = ReadFile(path);
    struct Case {
        const char* name;
        bool full, readErrors;
        StoreState state;
        size_t count;
    };
    // A full disk still lets the two entries be read, so the store is read-only. With read errors
    // nothing can be loaded, so it is unavailable and empty.
    for (Case c : {Case{"full disk", true, false, StoreState::ReadOnly, 2},
                   Case{"I/O error", false, true, StoreState::Unavailable, 0}}) {
        SCOPED_TRACE(c.name);
        {
            testing_support::FaultyDisk disk;
            disk.full = c.full;
            disk.readErrors = c.readErrors;
            testing_support::LogCapture log;
            KeyValueStore store(path);
            EXPECT_EQ(store.State(), c.state);
            EXPECT_FALSE(store.CanSave());
            EXPECT_FALSE(store.Problem().empty());
            EXPECT_EQ(store.Count(), c.count);
            if (c.count) {
                EXPECT_EQ(store.GetInt("best"), 98765);
            }
            EXPECT_EQ(log.ErrorCount(), 1u) << "one line tells it: " << log.Dump();
            EXPECT_TRUE(log.Contains(LogLevel::Error, "nothing will be saved this run")) << log.Dump();
            // The fault is lifted while the store stays open. Flush must go on refusing, since the
            // decision made at opening holds for the whole run.
            disk.full = disk.readErrors = false;
            store.SetInt("best", 1);
            EXPECT_FALSE(store.Flush());
            // The counter is not reset in this scope, so it covers the opening as well as the
            // refused flush.
            EXPECT_EQ(disk.writes, 0u);
        }
        EXPECT_EQ(ReadFile(path), before) << "the file was changed";
        EXPECT_FALSE(fs::exists(path + ".corrupt-1")) << "a good file was taken for damage";
        // The faulty disk and the first store are gone by now, so this open stands for a later
        // launch on a healthy machine.
        KeyValueStore next(path);
        EXPECT_EQ(next.State(), StoreState::Ready);
        EXPECT_TRUE(next.CanSave());
        EXPECT_EQ(next.GetInt("best"), 98765);
        EXPECT_EQ(next.GetString("name"), "kept");
    }
}

TEST_F(StoreFolder, AFirstLaunchOnAFullDiskLeavesNoEmptyStoreBehind) {
    {
        testing_support::FaultyDisk disk;
        disk.full = true;
        testing_support::LogCapture log;
        KeyValueStore store(path);
        // Unavailable, not read-only as in the test above, because there is no earlier file to
        // read from.
        EXPECT_EQ(store.State(), StoreState::Unavailable);
        EXPECT_FALSE(store.CanSave());
        store.SetInt("a", 1);
        EXPECT_EQ(store.GetInt("a"), 1) << "the game still runs from memory";
    }
    // A zero-byte file left here would make the next launch report an emptied store, as the next
    // test shows.
    EXPECT_FALSE(fs::exists(path));
    testing_support::LogCapture log;
    KeyValueStore store(path);
    EXPECT_EQ(store.State(), StoreState::Ready);
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Dump();
}

// A store we made always has its table; an empty file was emptied by something.
TEST_F(StoreFolder, AZeroByteStoreIsNamedInAnError) {
    std::ofstream(path, std::ios::binary).close();
    {
        testing_support::LogCapture log;
        KeyValueStore store(path);
        EXPECT_TRUE(log.Contains(LogLevel::Error, path + " was an empty file (0 bytes)")) << log.Dump();
        // Ready and not Recovered: the empty file is reported in the log, then used as a new
        // store.
        EXPECT_EQ(store.State(), StoreState::Ready);
        store.SetInt("a", 1);
        ASSERT_TRUE(store.Flush());
    }
    // A new capture, so the error of the first open does not count against the second.
    testing_support::LogCapture log;
    KeyValueStore store(path);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Dump();
}

// The player's folder as a folder the game may not write (a read-only mount, wrong owner): read,
// left exactly as it is, nothing saved.
TEST_F(StoreFolder, AReadOnlyFolderIsReadAndLeftAlone) {
    WriteStore();
    const fs::perms readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms traversable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    fs::permissions(path, readable);
    // The execute bits stay so that the file can be reached, while the missing write bit keeps new
    // files from being made beside it.
    fs::permissions(folder, readable | traversable);
    const std::string before = ReadFile(path);
    // Taken after the permissions change, to show any side file the store might add.
    const std::set<std::string> names = Listing();

    // A failed expectation in a child process would not count in this one, so the checks come back
    // as text, and an empty result means all held. Root ignores permission bits, hence the
    // unprivileged child.
    std::string failures = testing_support::RunInChild(
        [&] {
            std::string found;
            testing_support::LogCapture log;
            KeyValueStore store(path);
            if (store.State() != StoreState::ReadOnly) found += "not read-only; ";
            if (store.GetInt("best") != 98765) found += "the value was not read; ";
            if (store.CanSave()) found += "it says it can save; ";
            store.SetInt("best", 1);
            if (store.Flush()) found += "a flush succeeded; ";
            if (!log.Contains(LogLevel::Error, "nothing will be saved this run")) found += "no error: " + log.Dump();
            return found;
        },
        /*unprivileged=*/true);
    // Write access to the folder is given back before the checks, because TearDown has to delete
    // what is in it.
    fs::permissions(folder, fs::perms::owner_all | readable | traversable);
    fs::permissions(path, fs::perms::owner_write | readable);
    EXPECT_EQ(failures, "");
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(Listing(), names);
}

// Entries a store of ours never writes (another tool edited the file): each is named in an
// error; numbers beyond 32 bits are read as the nearest 32-bit value, the rest left out.
TEST_F(StoreFolder, EntriesThatCannotBeTheirKindAreLoggedWithTheirKeys) {
    { KeyValueStore store(path); }
    // Opening and closing a store, with no flush, has already made the table. This direct
    // connection adds rows that the store's own setters could not produce.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO entries VALUES"
                           " ('wide', 0, 4294967296), ('low', 0, -4294967296), ('text.in.int', 0, 'seven'),"
                           " ('huge', 1, 1e300), ('number.in.string', 2, 5), ('odd.kind', 7, 1), ('fine', 0, 3)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    testing_support::LogCapture log;
    KeyValueStore store(path);
    EXPECT_EQ(store.State(), StoreState::Ready);
    // 4294967296 is 2^32, and cutting it to its low 32 bits would give 0. The nearest value is the
    // 32-bit maximum.
    EXPECT_EQ(store.GetInt("wide"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store.GetInt("low"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store.GetFloat("huge"), std::numeric_limits<float>::max());
    EXPECT_EQ(store.GetInt("fine"), 3);
    for (const char* gone : {"text.in.int", "number.in.string", "odd.kind"}) EXPECT_FALSE(store.HasKey(gone)) << gone;
    // The space after each key ends it, so a key cannot match a longer one that starts the same
    // way.
    for (const char* key : {"entry wide ", "entry low ", "entry huge ", "entry text.in.int ", "entry number.in.string ",
                            "entry odd.kind "})
        EXPECT_TRUE(log.Contains(LogLevel::Error, key)) << key << "\n" << log.Dump();
    // Three clamped entries and three left out, one line each. "fine" adds none.
    EXPECT_EQ(log.ErrorCount(), 6u) << log.Dump();
}

TEST_F(StoreFolder, CorruptDatabaseIsMovedAsideAndTheStoreStartsEmpty) {
    // Two pages' worth of one repeated byte, with no SQLite header at its start.
    const std::string garbage(8192, '\x5a');
    std::ofstream(path, std::ios::binary) << garbage;

    testing_support::LogCapture log;
    {
        KeyValueStore store(path);
        // The damaged file has been renamed, so a new database at the same path can take saves
        // right away.
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.Count(), 0u);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Moved the damaged key-value store")) << log.Dump();
        store.SetInt("fresh", 1);
        ASSERT_TRUE(store.Flush());
    }
    ASSERT_TRUE(fs::exists(path + ".corrupt-1"));
    EXPECT_EQ(ReadFile(path + ".corrupt-1"), garbage) << "the damaged file is kept as it was";
    // Opens a third store only for this read, which shows that the fresh file, too, lasts past its
    // first run.
    EXPECT_EQ(KeyValueStore(path).GetInt("fresh"), 1);

    // A second damaged file does not replace the first one set aside.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "not a database either, but longer than a header....";
    { KeyValueStore store(path); }
    // The number goes up when the name is taken, so earlier copies are never overwritten.
    EXPECT_TRUE(fs::exists(path + ".corrupt-2"));
    EXPECT_EQ(ReadFile(path + ".corrupt-1"), garbage);
}

TEST_F(StoreFolder, DatabaseDamagedInItsPagesIsMovedAside) {
    {
        KeyValueStore store(path);
        // The values alone come to 80,000 bytes, which spreads the table over many pages.
        for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(40, 'v'));
        ASSERT_TRUE(store.Flush());
    }
    // Keep the header, scribble over the pages behind it.
    std::string bytes = ReadFile(path);
    ASSERT_GT(bytes.size(), 16384u);
    // Changes every seventh byte from offset 4096 on and keeps the file's length. The header stays
    // valid, so a look at the first bytes alone would not find the damage.
    for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = char(i * 31);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

    testing_support::LogCapture log;
    KeyValueStore store(path);
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_TRUE(fs::exists(path + ".corrupt-1"));
    EXPECT_GE(log.ErrorCount(), 1u);
}

// A schema that is not ours passes SQLite's checks, and every statement on it then fails with a
// plain error: it is damage (set aside, a fresh store that saves), not a fault of the machine.
TEST_F(StoreFolder, ASchemaThatIsNotOursIsDamage) {
    struct Case {
        const char* name;
        const char* sql;
    };
    // writable_schema lets a statement edit the stored schema text directly, leaving the data
    // pages as they were. The view offers the right column names, but SQLite cannot insert into
    // it.
    const Case cases[] = {
        // One flipped bit in the schema text: 'e' (0x65) became 'd' (0x64) in the column's name.
        {"a column renamed", "PRAGMA writable_schema=ON;"
                             "UPDATE sqlite_master SET sql = replace(sql, 'value', 'valud') WHERE name = 'entries';"},
        {"a view", "DROP TABLE entries; CREATE VIEW entries AS SELECT 'best' AS key, 0 AS kind, 1 AS value;"},
        {"the table renamed", "PRAGMA writable_schema=ON;"
                              "UPDATE sqlite_master SET name = 'entrids', tbl_name = 'entrids',"
                              " sql = replace(sql, 'entries', 'entrids') WHERE name = 'entries';"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder; otherwise a file set aside earlier would already
        // hold the name ".corrupt-1".
        fs::remove_all(folder);
        fs::create_directories(folder);
        WriteStore();
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
            char* message = nullptr;
            EXPECT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
            // SQLite allocates the message, so it must be freed with sqlite3_free, which accepts
            // null when there was no error.
            sqlite3_free(message);
            sqlite3_close(db);
        }
        // Read after the connection has closed, so it holds the finished damage for comparing with
        // the file set aside.
        const std::string damaged = ReadFile(path);
        std::string error;
        // Inspection comes first and only reports the damage. The normal open below is the one
        // that moves the file.
        EXPECT_EQ(KeyValueStore::OpenReadOnly(path, &error), nullptr);
        EXPECT_NE(error.find("schema is not ours"), std::string::npos) << error;

        testing_support::LogCapture log;
        {
            KeyValueStore store(path);
            EXPECT_EQ(store.State(), StoreState::Recovered) << log.Dump();
            EXPECT_TRUE(store.CanSave());
            // Saving works again, so there is no standing problem to show; the log alone tells of
            // the damage.
            EXPECT_TRUE(store.Problem().empty()) << store.Problem();
            EXPECT_TRUE(log.Contains(LogLevel::Error, "schema is not ours")) << log.Dump();
            store.SetInt("fresh", 1);
            EXPECT_TRUE(store.Flush());
        }
        ASSERT_TRUE(fs::exists(path + ".corrupt-1"));
        EXPECT_EQ(ReadFile(path + ".corrupt-1"), damaged) << "the file set aside is kept as it was";
        KeyValueStore next(path);
        // Recovered describes only the run that set the file aside. The next one is an ordinary
        // Ready.
        EXPECT_EQ(next.State(), StoreState::Ready);
        EXPECT_EQ(next.GetInt("fresh"), 1);
    }
}

// SQLite answers a path longer than it takes with "unable to open database file"; the store
// names the real cause. The limit is SQLite's: 504 characters open, 505 do not.
TEST_F(StoreFolder, APathTooLongForSQLiteIsNamed) {
    const std::string name = "/" + std::string(KeyValueStore::kFileName);
    // The longest path that works and the first that does not, which fixes the limit from both
    // sides.
    for (size_t length : {KeyValueStore::MaxPathLength(), KeyValueStore::MaxPathLength() + 1}) {
        SCOPED_TRACE(length);
        fs::path deep = folder;
        // Pads the path with folders of at most 100 letters, well within common limits for one
        // name. Each round adds a slash and the letters. With a folder of 60, a name of 20 and a
        // target of 504, four rounds of 101 give 464, then a slash and 19 letters give 484, and
        // the name makes 504.
        while (deep.string().size() + name.size() + 1 < length)
            deep /= std::string(std::min<size_t>(100, length - deep.string().size() - name.size() - 1), 'd');
        fs::create_directories(deep);
        const std::string file = deep.string() + name;
        // The cases are only meaningful at exactly these lengths, so the padding is checked before
        // the store is tried.
        ASSERT_EQ(file.size(), length);
        testing_support::LogCapture log;
        KeyValueStore store(file);
        if (length <= KeyValueStore::MaxPathLength()) {
            EXPECT_EQ(store.State(), StoreState::Ready) << log.Dump();
            EXPECT_EQ(store.Block(), engine::StoreBlock::None);
            continue;
        }
        EXPECT_EQ(store.State(), StoreState::Unavailable);
        // The state says only that nothing can be stored; the block gives the reason in a form
        // code can test.
        EXPECT_EQ(store.Block(), engine::StoreBlock::PathTooLong);
        EXPECT_NE(store.Problem().find("505 characters long"), std::string::npos) << store.Problem();
        EXPECT_EQ(log.ErrorCount(), 1u) << log.Dump();
        EXPECT_FALSE(store.Flush());
        std::ofstream(file) << "";  // inspection names the cause too
        std::string error;
        // The file now exists, so the answer cannot be that it was not found.
        EXPECT_EQ(KeyValueStore::OpenReadOnly(file, &error), nullptr);
        EXPECT_NE(error.find("505 characters long"), std::string::npos) << error;
    }
}

TEST_F(StoreFolder, ReadOnlyOpenChangesNothing) {
    std::string error;
    EXPECT_EQ(KeyValueStore::OpenReadOnly(path, &error), nullptr);
    EXPECT_NE(error.find("not found"), std::string::npos);
    // SQLite creates a missing database by default, so the read-only path has to rule that out.
    EXPECT_FALSE(fs::exists(path)) << "a read-only open must not create the file";

    {
        KeyValueStore store(path);
        store.SetInt("a", 1);
        ASSERT_TRUE(store.Flush());
    }
    std::unique_ptr<KeyValueStore> reader = KeyValueStore::OpenReadOnly(path, &error);
    ASSERT_NE(reader, nullptr) << error;
    EXPECT_EQ(reader->GetInt("a"), 1);
    // The reader takes the change in memory like any store, but its flush reports failure.
    reader->SetInt("b", 2);
    EXPECT_FALSE(reader->Flush());

    // Replaces the database with bytes that are not one. A normal open would set such a file
    // aside; this one may only fail.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
    EXPECT_EQ(KeyValueStore::OpenReadOnly(path, &error), nullptr);
    EXPECT_FALSE(fs::exists(path + ".corrupt-1")) << "inspection never moves a file";
}

// A second game on the same folder: it reads the progress, saves nothing and says why.
TEST(KeyValueStoreWorld, AFolderHeldByAnotherGameIsOnlyRead) {
    testing_support::TestWorld world;
    const std::string path = (world.dataDir() / KeyValueStore::kFileName).string();
    {
        // Saves some progress and closes before the lock is taken, so there is something for the
        // blocked store to read.
        KeyValueStore first(path);
        first.SetInt("best", 7);
        ASSERT_TRUE(first.Flush());
    }
    engine::DataFolderLock other(world.dataDir().string());  // the game already running
    ASSERT_TRUE(other.IsHeld());

    testing_support::LogCapture log;
    // The world's store is first asked for here, with the lock already held, so it must settle for
    // reading.
    KeyValueStore& store = KeyValueStore::Current();
    EXPECT_TRUE(store.IsInUseElsewhere());
    EXPECT_EQ(store.State(), StoreState::ReadOnly);
    EXPECT_EQ(store.GetInt("best"), 7);
    // The lock was taken in this very process, so the holder named in the message is our own
    // process id.
    EXPECT_NE(store.Problem().find("in use by another running instance (process " + std::to_string(::getpid())),
              std::string::npos)
        << store.Problem();
    store.SetInt("best", 8);
    EXPECT_FALSE(store.Flush());
    // Read from the file again, since the store's own memory may hold the 8 that was never saved.
    EXPECT_EQ(KeyValueStore::OpenReadOnly(path, nullptr)->GetInt("best"), 7);
    EXPECT_EQ(log.ErrorCount(), 1u) << log.Dump();
}

TEST(KeyValueStoreWorld, EachWorldHasItsStoreInItsDataFolder) {
    testing_support::TestWorld world;
    KeyValueStore& store = KeyValueStore::Current();
    EXPECT_EQ(store.DatabasePath(), (world.dataDir() / KeyValueStore::kFileName).string());
    // The registry and Current() must give the same object; two stores on one file would not see
    // each other's unflushed values.
    EXPECT_EQ(&world->registry.Get<KeyValueStore>(), &store);
    store.SetInt("x", 1);
    ASSERT_TRUE(store.Flush());
    EXPECT_TRUE(fs::exists(world.dataDir() / KeyValueStore::kFileName));

    // The newer world becomes the current one while the first still exists. "x" was flushed there,
    // so a shared data folder would show it here.
    testing_support::TestWorld other;
    EXPECT_FALSE(KeyValueStore::Current().HasKey("x")) << "a fresh World starts with an empty store";
}

TEST(DataFolder, WorldFolderThenEnvironmentThenPlatform) {
    testing_support::TestWorld world;
    // The world's own folder comes first; DefaultDataPath below is the choice made without one.
    EXPECT_EQ(engine::PersistentDataPath(*world), world.dataDir().string());

    const char* previous = std::getenv("TOSSPAN_DATA_DIR");
    // Copied into a string because setenv may invalidate the pointer getenv returned.
    std::string saved = previous ? previous : "";
    ::setenv("TOSSPAN_DATA_DIR", "/tmp/tosspan-env-folder/", 1);
    // The trailing slash is dropped, so names can be joined to the path without doubling it.
    EXPECT_EQ(engine::DefaultDataPath(), "/tmp/tosspan-env-folder");
    ::unsetenv("TOSSPAN_DATA_DIR");
    // SDL creates its folder under XDG_DATA_HOME: keep it inside the test's own folder.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string savedXdg = xdg ? xdg : "";
    ::setenv("XDG_DATA_HOME", world.dataDir().c_str(), 1);
    // With the variable unset the platform's folder is used, which lies two levels below the data
    // home.
    EXPECT_EQ(engine::DefaultDataPath(), (world.dataDir() / "Tosspan" / "Tosspan").string());
    // Puts the environment back for later tests in this process. A variable that was not set
    // before is removed, since an empty one is not the same as none.
    if (xdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
    if (previous) ::setenv("TOSSPAN_DATA_DIR", saved.c_str(), 1);
}
