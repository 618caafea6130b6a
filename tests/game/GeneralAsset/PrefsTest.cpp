/*
 * Drives the preference tree through its public calls and checks each result at up to three
 * levels: the nodes in memory, the entries of the World's KeyValueStore, and the database on disk.
 * An unlocked save reaches the first two at once, while the disk changes on a flush, such as
 * Write(true) or ApplyNodes. Tests that need a restart flush first, then call RestartStore and
 * Initialize in that order, so the tree is rebuilt from what the disk held. Tests of the write
 * lock rely on UnlockWriting doing a write of its own. The last test needs no World and checks the
 * text form of numbers alone.
 */
#include "game/GeneralAsset/Save/Prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "PrefsTesting.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/storage/KeyValueStore.h"
#include "game/Flags/Flag.h"
#include "game/GeneralAsset/Save/IPrefData.h"
#include "game/GeneralAsset/Save/PrefsImage.h"
#include "game/GeneralAsset/Save/PrefsWriter.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

using engine::KeyValueStore;
using testing_support::LogCapture;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own World and
// nothing saved by one is seen by another.
class PrefsTest : public ::testing::Test {
protected:
    testing_support::TestWorld world;
    // Looks the store up on each call instead of keeping a reference, because RestartStore erases
    // the store object from the registry and a kept reference would dangle.
    KeyValueStore& store() { return KeyValueStore::Current(); }
};

// Passes its text through unchanged in both directions, so whatever the tree stores for it can be
// compared directly with the state that was set.
class Stats : public IPrefData {
public:
    std::string state;
    std::string GetString() const override { return state; }
    void SetString(const std::string& value) override { state = value; }
};

}  // namespace

// An address and an id are joined with a slash into one path, and that path alone identifies the
// node. "bestScore" under local/Stage/a/b and "a/b/bestScore" under local/Stage therefore both
// reach local/Stage/a/b/bestScore.
TEST_F(PrefsTest, ChildAddressesAndIdsWithSlashesNameTheSameNode) {
    Prefs parent = Prefs::local().Child("Stage");
    Prefs child = parent.Child("a").Child("b");
    EXPECT_EQ(child.address, "local/Stage/a/b");
    child.SaveData("bestScore", 12);

    int32_t score = 0;
    EXPECT_TRUE(parent.LoadData("a/b/bestScore", score, -1));
    EXPECT_EQ(score, 12);
    EXPECT_TRUE(Prefs::local().HasData("Stage/a/b/bestScore"));
    // The root is part of the path, so the same id under global is a different node.
    EXPECT_FALSE(Prefs::global().HasData("Stage/a/b/bestScore"));
}

// Each save makes two store entries: the value at the node's path and its type tag at the path
// plus "_type". The tag decides which kind of value entry is expected when the tree is loaded
// again, so the tag names are part of the stored format.
TEST_F(PrefsTest, EachKindIsWrittenThroughAsValueAndTagEntries) {
    Prefs p = Prefs::local();
    p.SaveData("i", int32_t(-3));
    p.SaveData("b", true);
    p.SaveData("f", 0.1f);
    p.SaveData("v", glm::vec4(0.1f, -2, 3e-7f, 1));
    p.SaveData("s", std::string("日本語"));
    p.SaveData("flag", Flag("First", 1).stored());
    Stats stats;
    stats.state = "hp=10;mp=3";
    p.SaveData("pref", stats);
    p.SaveData("lang", LanguageType::Jp);

    struct Expected {
        const char* path;
        const char* tag;
    };
    for (Expected e : {Expected{"local/i", "int"}, {"local/b", "bool"}, {"local/f", "float"}, {"local/v", "vector4"},
                       {"local/s", "string"}, {"local/flag", "flag"}, {"local/pref", "prefData"},
                       {"local/lang", "generic"}}) {
        EXPECT_EQ(store().GetString(std::string(e.path) + "_type"), e.tag) << e.path;
        ASSERT_TRUE(store().HasKey(e.path)) << e.path;
    }
    EXPECT_EQ(store().GetInt("local/i"), -3);
    // The store holds a bool as an int entry, 1 for true.
    EXPECT_EQ(store().GetInt("local/b"), 1);
    EXPECT_EQ(store().GetFloat("local/f"), 0.1f);
    // The components are joined by commas without spaces, each in the shortest text that reads
    // back to the same float, with an exponent of at least two digits: 3e-7f becomes 3E-07.
    EXPECT_EQ(store().GetString("local/v"), "0.1,-2,3E-07,1");
    EXPECT_EQ(store().GetString("local/flag"), "First,1");
    EXPECT_EQ(store().GetString("local/pref"), "hp=10;mp=3");
    // Eight saves with two entries each give 16. An exact count also shows that a plain save
    // touches neither the index nor the play time.
    EXPECT_EQ(store().PendingChanges(), 16u) << "written through, not flushed";
    EXPECT_FALSE(prefs_testing::OnDisk()->HasKey("local/i"));

    glm::vec4 v;
    EXPECT_TRUE(p.LoadData("v", v));
    EXPECT_EQ(v, glm::vec4(0.1f, -2, 3e-7f, 1));
    // Starts at a value other than the saved one, so a load that left it alone would be noticed.
    LanguageType language = LanguageType::En;
    EXPECT_TRUE(p.LoadData("lang", language));
    EXPECT_EQ(language, LanguageType::Jp);
    Stats loaded;
    EXPECT_TRUE(p.LoadData("pref", loaded));
    EXPECT_EQ(loaded.state, "hp=10;mp=3");
}

// A node has separate fields for its kinds of value. The overload picks the field to read and the
// tag is not consulted, so reading with another type than the one saved succeeds but gives
// whatever that field holds.
TEST_F(PrefsTest, OverloadsReadTheirOwnFieldWhateverTheTag) {
    Prefs p = Prefs::local();
    float f = -1;
    p.SaveData("n", int32_t(5));
    EXPECT_TRUE(p.LoadData("n", f, 9.0f));
    // The node exists, so the failsafe 9 is not used; its float field was not set by the int save
    // and still holds 0.
    EXPECT_EQ(f, 0.0f);

    p.SaveData("n", 2.5f);
    p.SaveData("n", int32_t(6));  // the node keeps its float field
    EXPECT_TRUE(p.LoadData("n", f, 9.0f));
    EXPECT_EQ(f, 2.5f);

    bool flag = true;
    p.SaveData("two", int32_t(2));
    // The bool overload reads the int field, here 2. The failsafe is true, so the false result
    // must come from the node.
    EXPECT_TRUE(p.LoadData("two", flag, true));
    EXPECT_FALSE(flag) << "only 1 reads as true";

    std::string text = "x";
    EXPECT_FALSE(p.LoadData("missing", text, "fallback"));
    EXPECT_EQ(text, "fallback");
    int32_t i = 0;
    EXPECT_FALSE(p.LoadData("missing", i, 77));
    EXPECT_EQ(i, 77);
    // A failed load must not create the node it looked for, or HasData would answer true
    // afterwards.
    EXPECT_EQ(Prefs::GetNode("local/missing"), nullptr);
}

// A null pointer or an empty optional means there is nothing to save, and the call leaves no
// trace. An empty string is a value like others and gets a node with its entries.
TEST_F(PrefsTest, NullStringSavesNothingEmptyStringIsStored) {
    Prefs p = Prefs::local();
    p.SaveData("s", static_cast<const char*>(nullptr));
    p.SaveData("s", std::optional<std::string>());
    p.SaveData("s", static_cast<const PrefsFlag*>(nullptr));
    p.SaveData("s", static_cast<const IPrefData*>(nullptr));
    EXPECT_FALSE(p.HasData("s"));
    // Counting the entries also catches a type entry written without its value.
    EXPECT_EQ(store().Count(), 0u);

    p.SaveData("s", "");
    ASSERT_TRUE(p.HasData("s"));
    EXPECT_EQ(Prefs::GetNode("local/s")->Type(), "string");
    EXPECT_TRUE(store().HasKey("local/s"));
    EXPECT_EQ(store().GetString("local/s", "x"), "");
}

// Stored text that does not make a value loads as the failsafe with false.
TEST_F(PrefsTest, MalformedFlagAndVectorLoadAsTheFailsafe) {
    // One stored text with the tag it is stored under, and the error that loading it has to log.
    struct Case {
        const char* tag;
        const char* text;
        const char* message;
    };
    // The flag rows cover a missing count, a count that is no number, a field too many, and a
    // count past the 32-bit range (99999999999 against 2147483647). The vector rows cover too few
    // and too many components, one that is no number and one left blank.
    const Case cases[] = {
        {"flag", "", "value_string is empty"},
        {"flag", "First", "Malformed flag value"},
        {"flag", "First,one", "Malformed flag value"},
        {"flag", "First,1,2", "Malformed flag value"},
        {"flag", "First,99999999999", "Malformed flag value"},
        {"vector4", "", "Malformed vector4"},
        {"vector4", "1,2,3", "Malformed vector4"},
        {"vector4", "1,2,3,4,5", "Malformed vector4"},
        {"vector4", "1,2,x,4", "Malformed vector4"},
        {"vector4", "1,,3,4", "Malformed vector4"},
    };
    for (const Case& c : cases) {
        // The node is filled by hand because SaveData formats its text itself and would not
        // produce these.
        Prefs::Node node("local/bad");
        node.type = c.tag;
        node.value_string = c.text;
        // ApplyNodes replaces the whole tree, so each row runs with its own node as the one stored
        // under "bad".
        Prefs::ApplyNodes({node});
        // Opened after ApplyNodes, so the messages checked below belong to the load.
        LogCapture log;
        if (std::string(c.tag) == "flag") {
            // The target starts with a third value, neither stored nor failsafe, to show that a
            // failed load assigns the failsafe instead of leaving the target as it was.
            Flag flag("x", 5);
            EXPECT_FALSE(Flag::Load(Prefs::local(), "bad", flag, Flag("Fallback", 3))) << c.text;
            EXPECT_EQ(flag, Flag("Fallback", 3)) << c.text;
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "load failed for bad")) << c.text;
        } else {
            glm::vec4 v(9);
            EXPECT_FALSE(Prefs::local().LoadData("bad", v, glm::vec4(-1))) << c.text;
            EXPECT_EQ(v, glm::vec4(-1)) << c.text;
        }
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message)) << c.text << "\n" << log.Dump();
    }
}

// A flag's own path comes from its id, not from the id it was loaded under. Loading PlayCount from
// local/someFlag therefore also writes local/Flags/PlayCount, so a flag load can change the store.
TEST_F(PrefsTest, LoadedFlagIsSavedAgainUnderFlags) {
    Prefs::local().SaveData("someFlag", Flag("PlayCount", 12).stored());
    Flag loaded;
    ASSERT_TRUE(Flag::Load(Prefs::local(), "someFlag", loaded, Flag("none")));
    EXPECT_EQ(loaded.id, "PlayCount");
    EXPECT_EQ(loaded.count(), 12);
    // Setting a count saves the flag, and a flag saves itself under local/Flags.
    EXPECT_EQ(store().GetString("local/Flags/PlayCount"), "PlayCount,12");
}

// Delete compares the start of each path with the address and does not require a slash after it.
// With local/Stage it removes local/Stage/a, but also local/Stage2/x and local/Stagecoach;
// local/other stays. Names that begin with another node's name are deleted along with it.
TEST_F(PrefsTest, DeleteIsAPlainPrefixTestAndDeleteAllNodeKeepsSettings) {
    Prefs::local().Child("Stage").SaveData("a", int32_t(1));
    Prefs::local().Child("Stage2").SaveData("x", int32_t(2));
    Prefs::local().SaveData("Stagecoach", int32_t(3));
    Prefs::local().SaveData("other", int32_t(4));
    Prefs::global().Child("Option").SaveData("quality", std::string("High"));

    Prefs::local().Child("Stage").Delete();
    EXPECT_FALSE(Prefs::local().HasData("Stage/a"));
    EXPECT_FALSE(Prefs::local().HasData("Stage2/x"));
    EXPECT_FALSE(Prefs::local().HasData("Stagecoach"));
    EXPECT_TRUE(Prefs::local().HasData("other"));
    // Without the lock the store entries go at once, value and type entry together.
    EXPECT_FALSE(store().HasKey("local/Stage2/x"));
    EXPECT_FALSE(store().HasKey("local/Stage2/x_type"));

    // Set well above 1 so that the last check proves DeleteAllNode starts the play time anew.
    Prefs::SetPlaytime(100);
    Prefs::DeleteAllNode();
    EXPECT_FALSE(Prefs::local().HasData("other"));
    EXPECT_TRUE(Prefs::global().HasData("Option/quality"));
    EXPECT_TRUE(store().HasKey("global/Option/quality"));
    EXPECT_LT(Prefs::playtime(), 1.0f);
}

// While writing is locked, Delete only marks the node. The store entries go with the write that
// UnlockWriting does, and the node itself goes when Initialize rebuilds the tree, so HasData and
// LoadData keep answering for it until then.
TEST_F(PrefsTest, DeleteUnderTheLockFlagsTheNodeUntilTheNextStart) {
    Prefs::local().SaveData("gone", int32_t(1));
    // Puts the entries and the index in place first, so that there is something for the later
    // write to remove.
    Prefs::Write(true);
    Prefs::LockWriting();
    Prefs::local().Delete();
    EXPECT_TRUE(Prefs::local().HasData("gone")) << "still answered from the flagged node";
    int32_t value = 0;
    EXPECT_TRUE(Prefs::local().LoadData("gone", value));
    EXPECT_TRUE(store().HasKey("local/gone")) << "the entries stay until an unlocked write";

    Prefs::UnlockWriting();
    EXPECT_FALSE(store().HasKey("local/gone"));
    EXPECT_TRUE(Prefs::local().HasData("gone")) << "the node stays, flagged, until Initialize";
    // The index is a serialized list of node paths stored under keyName. A path left in it without
    // entries would be reported as an error at the next start.
    std::vector<std::string> index =
        Prefs::Deserialize<std::vector<std::string>>(store().GetString(Prefs::keyName));
    EXPECT_EQ(std::count(index.begin(), index.end(), "local/gone"), 0);

    Prefs::Initialize();
    EXPECT_FALSE(Prefs::local().HasData("gone"));
}

// Once the unlocking write has dropped a node deleted under the lock, no later write (locked
// or not) lists it again: otherwise every start would load a path that has no entries.
TEST_F(PrefsTest, ANodeDeletedUnderTheLockStaysOutOfTheIndex) {
    Prefs flags = Prefs::local().Child("Flags");
    flags.SaveData("First", Flag("First", 1).stored());
    Prefs::Write(true);
    Prefs::LockWriting();
    flags.Delete();
    Prefs::UnlockWriting();
    Prefs::LockWriting();
    // The flagged node is still in the tree at this point, and a flushing write works even under
    // the lock. Building the index from the tree without regard to the flag would list the path
    // again.
    Prefs::Write(true);  // quitting while locked

    std::vector<std::string> index =
        Prefs::Deserialize<std::vector<std::string>>(prefs_testing::OnDisk()->GetString(Prefs::keyName));
    EXPECT_EQ(std::count(index.begin(), index.end(), "local/Flags/First"), 0);

    // The store is read again from disk, so the checks below see what the write under the lock
    // left there.
    prefs_testing::RestartStore();
    LogCapture log;
    Prefs::Initialize();
    EXPECT_EQ(Prefs::GetNode("local/Flags/First"), nullptr);
    Flag first("First", 0);
    EXPECT_FALSE(Flag::Load(flags, "First", first, Flag("First", 0)));
    // Initialize logs an error for a listed path that has no type entry, so a count of zero
    // confirms that the index on disk is right as well.
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Dump();
}

// A save after a delete takes back the deletion mark. Otherwise the write at the unlock would
// remove the entries of a node that was given a new value, and the 2 would be lost.
TEST_F(PrefsTest, SavingIntoANodeDeletedUnderTheLockKeepsTheValue) {
    Prefs::LockWriting();
    Prefs::local().SaveData("revived", int32_t(1));
    Prefs::local().Delete();
    Prefs::local().SaveData("revived", int32_t(2));
    Prefs::UnlockWriting();

    EXPECT_EQ(store().GetInt("local/revived"), 2);
    std::vector<std::string> index =
        Prefs::Deserialize<std::vector<std::string>>(store().GetString(Prefs::keyName));
    // Exactly one: the path has to be listed, but reviving a node must not list it twice.
    EXPECT_EQ(std::count(index.begin(), index.end(), "local/revived"), 1);
}

// Covers a generic value, a number, text with a line break and the play time, since each takes its
// own way into the store and back.
TEST_F(PrefsTest, InitializeReadsBackWhatAFlushingWriteStored) {
    Prefs::local().Child("Stage").Child("stage_017").SaveData("bestScore", int32_t(98765));
    Prefs::global().Child("GameLanguage").SaveData("currentLanguage", LanguageType::Jp);
    Prefs::local().SaveData("note", std::string("line one\nline two"));
    Prefs::SetPlaytime(41.5f);
    Prefs::Write(true);
    // Reaches the store in memory but comes after the flush, so RestartStore drops it.
    Prefs::local().SaveData("unflushed", int32_t(1));

    prefs_testing::RestartStore();
    LogCapture log;
    Prefs::Initialize();
    // Three saved nodes and the play time, which Write stores as a node of its own, make 4.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Prefs loaded with 4 nodes.")) << log.Dump();

    int32_t best = 0;
    EXPECT_TRUE(Prefs::local().LoadData("Stage/stage_017/bestScore", best));
    EXPECT_EQ(best, 98765);
    LanguageType language = LanguageType::En;
    EXPECT_TRUE(Prefs::global().LoadData("GameLanguage/currentLanguage", language));
    EXPECT_EQ(language, LanguageType::Jp);
    std::string note;
    Prefs::local().LoadData("note", note);
    EXPECT_EQ(note, "line one\nline two");
    EXPECT_NEAR(Prefs::playtime(), 41.5f, 0.01f);
    EXPECT_FALSE(Prefs::local().HasData("unflushed"));
    EXPECT_TRUE(Prefs::GetNode("local/note")->isUsed);
}

// Having no index is normal for a first start and gets an info message, not a failure. An index
// that does not decode must not stop the start either.
TEST_F(PrefsTest, InitializeWithoutDataOrWithAGarbageIndexStartsEmpty) {
    {
        LogCapture log;
        Prefs::Initialize();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "No Prefs data."));
    }
    store().SetString(Prefs::keyName, "this is not base64 !!");
    // Has a value but no local/x_type entry. The rebuild finds nodes by their type entries, so it
    // passes over this one and ends with 0 nodes.
    store().SetInt("local/x", 3);
    LogCapture log;
    Prefs::Initialize();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Prefs loaded with 0 nodes.")) << log.Dump();
    EXPECT_FALSE(Prefs::local().HasData("x"));

    // Only one writer object, however often the tree is loaded.
    EXPECT_EQ(engine::FindObjectsOfType<PrefsWriter>(true).size(), 1u);
}

// The store holds the player's progress even when its index does not say so: a missing or
// garbled index rebuilds the tree from the nodes' type entries, with an error; a listed node
// whose entries cannot hold it is named in an error and left out. Nothing empties the tree
// without a word.
TEST_F(PrefsTest, AStoreAtOddsWithItsIndexIsNamedInErrors) {
    Prefs::local().Child("Stage").SaveData("best", int32_t(98765));
    Prefs::local().SaveData("note", std::string("int"));  // a value that reads like a tag
    Prefs::local().SaveData("speed", 1.5f);
    Prefs::Write(true);  // four nodes with the play time

    // One way to damage the store, with the error it must cause and the number of nodes that
    // survive it.
    struct Case {
        const char* name;
        std::function<void(KeyValueStore&)> damage;
        std::string error;
        size_t nodes;
        size_t errors = 1;
    };
    // Damage to the index costs no node, because all 4 are found again by their type entries.
    // Damage to one node's entries costs that node alone, which leaves 3. The text "98765" would
    // read as a number, but the kind of the entry counts, and a string entry does not serve an int
    // node.
    const Case cases[] = {
        {"missing index", [](KeyValueStore& s) { s.DeleteKey(Prefs::keyName); },
         "\"playerPrefsDictionary\" is missing; the tree is rebuilt from the 4 nodes", 4},
        {"garbled index", [](KeyValueStore& s) { s.SetString(Prefs::keyName, "not an index!"); },
         "\"playerPrefsDictionary\" does not decode; the tree is rebuilt from the 4 nodes", 4, 2},  // and the codec's
        {"no type entry", [](KeyValueStore& s) { s.DeleteKey("local/Stage/best_type"); },
         "The stored node local/Stage/best has no type entry local/Stage/best_type; left out.", 3},
        {"wrong kind", [](KeyValueStore& s) { s.SetString("local/Stage/best", "98765"); },
         "The stored node local/Stage/best of type int has a string value entry, not the int its type needs", 3},
        {"no value", [](KeyValueStore& s) { s.DeleteKey("local/speed"); },
         "The stored node local/speed of type float has no value entry", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs_testing::RestartStore();  // the flushed state, damaged in memory only
        c.damage(store());
        LogCapture log;
        Prefs::Initialize();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error)) << log.Dump();
        // The exact count makes sure that one fault is not reported several times over or for
        // nodes that are intact.
        EXPECT_EQ(log.ErrorCount(), c.errors) << log.Dump();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Prefs loaded with " + std::to_string(c.nodes) + " nodes."))
            << log.Dump();
        int32_t best = 0;
        // With 3 nodes either Stage/best or speed is the one left out, so the values are read back
        // just for the rows where the tree is whole.
        if (c.nodes == 4) {
            EXPECT_TRUE(Prefs::local().LoadData("Stage/best", best));
            EXPECT_EQ(best, 98765);
            std::string note;
            EXPECT_TRUE(Prefs::local().LoadData("note", note));
            EXPECT_EQ(note, "int");
        }
    }
}

// Applying nodes is a full replacement: entries the tree did not write go too, nodes marked as
// deleted are not taken over, and of two nodes with one path the first stays while the second is
// reported.
TEST_F(PrefsTest, ApplyNodesReplacesTreeAndStoreAndKeepsTheFirstOfARepeatedPath) {
    store().SetString("foreign.key", "not written by the tree");
    Prefs::local().SaveData("old", int32_t(1));

    Prefs::Node first("local/dup");
    first.SetValue(int32_t(1));
    Prefs::Node second("local/dup");
    second.SetValue(int32_t(2));
    Prefs::Node deleted("local/deleted");
    deleted.SetValue(int32_t(3));
    // The mark travels with the node, so a list can hold deleted nodes and ApplyNodes has to skip
    // them.
    deleted.isDeleted = true;
    Prefs::Node fresh("global/Option/quality");
    fresh.SetValue(std::string("Low"));

    LogCapture log;
    Prefs::ApplyNodes({first, second, deleted, fresh});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error at loading: local/dup"));
    EXPECT_FALSE(store().HasKey("foreign.key"));
    EXPECT_FALSE(Prefs::local().HasData("old"));
    EXPECT_EQ(store().GetInt("local/dup"), 1);
    EXPECT_FALSE(store().HasKey("local/deleted"));
    EXPECT_EQ(store().GetString("global/Option/quality"), "Low");

    // Applied and flushed: a restart reads the same tree.
    std::unique_ptr<KeyValueStore> disk = prefs_testing::OnDisk();
    EXPECT_EQ(disk->GetInt("local/dup"), 1);
    EXPECT_FALSE(disk->HasKey("foreign.key"));
}

// Types without a tag of their own are serialized to text. What a text that cannot be read leads
// to depends on the type: a value type gives its default and counts as found, a list counts as
// absent and gives the failsafe.
TEST_F(PrefsTest, GenericValuesAndTheirFailures) {
    Prefs p = Prefs::local();
    p.SaveData("when", DateTime{638452197020000000, DateTimeKind::Utc});
    DateTime when;
    EXPECT_TRUE(p.LoadData("when", when));
    EXPECT_EQ(when, (DateTime{638452197020000000, DateTimeKind::Utc}));

    Prefs::Node empty("local/empty");
    empty.SetGenericValue("");
    Prefs::Node list("local/list");
    list.SetGenericValue("AAEC");  // Base64, but no stream
    {
        // This capture ends with its block, so messages from applying the nodes do not mix with
        // those of the loads below.
        LogCapture log;
        Prefs::ApplyNodes({empty, list});
    }
    LogCapture log;
    // Id is neither the default En nor the failsafe Jp, so the result shows which of the two was
    // assigned.
    LanguageType language = LanguageType::Id;
    EXPECT_TRUE(p.LoadData("empty", language, LanguageType::Jp)) << "a value type yields its default";
    EXPECT_EQ(language, LanguageType::En);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Reading empty value."));

    std::vector<std::string> strings{"kept"};
    EXPECT_FALSE(p.LoadData("list", strings, std::vector<std::string>{"failsafe"}));
    EXPECT_EQ(strings, std::vector<std::string>{"failsafe"}) << "a list that does not decode counts as absent";
}

// The Base64 text covers the whole 256-byte buffer, not just the 134 bytes in use. Stored texts
// therefore carry 122 bytes after the stream, and Deserialize has to accept them.
TEST_F(PrefsTest, SerializeFillsTheWholeBufferCapacity) {
    std::string text = Prefs::Serialize(LanguageType::Jp);
    std::optional<std::vector<uint8_t>> bytes = PrefsCodec::Base64ToBytes(text);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 256u) << "the stream is 134 bytes; the buffer holds 256";
    EXPECT_EQ(Prefs::Deserialize<LanguageType>(text), LanguageType::Jp);
    EXPECT_EQ(Prefs::Deserialize<LanguageType>(""), LanguageType::En);
    LogCapture log;
    // The character @ is not in the Base64 alphabet, so there are no bytes to read and the enum's
    // default comes back.
    EXPECT_EQ(Prefs::Deserialize<LanguageType>("@@@@"), LanguageType::En);
}

TEST_F(PrefsTest, PlaytimeRunsOnTheUnscaledClockAndIsStoredByEveryWrite) {
    Prefs::SetPlaytime(10);
    world->time.timeScale = 0.2f;
    world.Seconds(1.0);
    EXPECT_NEAR(Prefs::playtime(), 11.0f, 0.05f);
    // Nobody saves the play time here; Write puts the current value into its node and the store by
    // itself, even without a flush.
    Prefs::Write(false);
    float stored = 0;
    EXPECT_TRUE(Prefs::local().LoadData("playtime", stored));
    EXPECT_NEAR(stored, 11.0f, 0.05f);
    EXPECT_NEAR(store().GetFloat("local/playtime"), 11.0f, 0.05f);
}

// Loading a save brings back the player's play time with it; the session's clock goes on from
// there. A save without play time starts it at 0.
TEST_F(PrefsTest, AnAppliedSavesPlaytimeWinsAndTheClockRunsOnFromIt) {
    world.Seconds(5.0);
    EXPECT_NEAR(Prefs::playtime(), 5.0f, 0.05f);

    Prefs::Node playtime("local/playtime");
    playtime.SetValue(1000.0f);
    // The clock has to take over the 1000 before the play time is written out. In the other order
    // the 5 seconds of this session would replace the loaded value in the store and on disk.
    Prefs::ApplyNodes({playtime});
    EXPECT_NEAR(Prefs::playtime(), 1000.0f, 0.001f);
    EXPECT_NEAR(store().GetFloat("local/playtime"), 1000.0f, 0.001f);
    EXPECT_NEAR(prefs_testing::OnDisk()->GetFloat("local/playtime"), 1000.0f, 0.001f) << "the flush holds it too";

    world.Seconds(2.0);
    EXPECT_NEAR(Prefs::playtime(), 1002.0f, 0.05f);

    // The list has no play time node, so the clock restarts instead of running on from 1002.
    Prefs::ApplyNodes({});
    EXPECT_NEAR(Prefs::playtime(), 0.0f, 0.001f);
}

// Clone replaces the source address at the start of each path and keeps the rest:
// local/slot/deep/b becomes local/slot/copy/deep/b. The target lies inside the source here, so the
// copies themselves begin with the source address.
TEST_F(PrefsTest, CloneCopiesUnderTheNewAddressForTheNextWrite) {
    Prefs::local().Child("slot").SaveData("a", int32_t(1));
    Prefs::local().Child("slot").Child("deep").SaveData("b", std::string("x"));
    Prefs::local().Child("slot").Clone("local/slot/copy");

    Prefs::Node* copy = Prefs::GetNode("local/slot/copy/deep/b");
    ASSERT_NE(copy, nullptr);
    // The pending mark is what makes the next Write store the copy; until then it exists in the
    // tree alone.
    EXPECT_TRUE(copy->isPending);
    EXPECT_FALSE(store().HasKey("local/slot/copy/deep/b")) << "nothing is written at once";
    Prefs::Write(false);
    EXPECT_EQ(store().GetString("local/slot/copy/deep/b"), "x");
    EXPECT_EQ(store().GetInt("local/slot/copy/a"), 1);
    EXPECT_TRUE(Prefs::local().HasData("slot/a")) << "the originals stay";
}

// An image is encoded as PNG and kept as Base64 text in an ordinary string node, so it has no tag
// of its own.
TEST_F(PrefsTest, TexturesRoundTripThroughPng) {
    // Two pixels of four bytes each. The second has an alpha of 128, which shows that partial
    // transparency survives the round trip.
    PrefsImage image{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
    Prefs::local().SaveTexture2D("icon", &image);
    Prefs::local().SaveTexture2D("none", nullptr);
    EXPECT_FALSE(Prefs::local().HasData("none"));
    EXPECT_EQ(Prefs::GetNode("local/icon")->Type(), "string");

    PrefsImage loaded;
    EXPECT_TRUE(Prefs::local().LoadTexture2D("icon", loaded));
    EXPECT_EQ(loaded.width, 2);
    EXPECT_EQ(loaded.height, 1);
    EXPECT_EQ(loaded.rgba, image.rgba);

    PrefsImage blank;
    // Unlike LoadData, a missing texture counts as loaded and yields a 1 by 1 image, so the return
    // value does not tell whether the node exists.
    EXPECT_TRUE(Prefs::local().LoadTexture2D("missing", blank));
    EXPECT_EQ(blank.width, 1);
    EXPECT_EQ(blank.height, 1);

    Prefs::local().SaveData("notBase64", std::string("%%%"));
    LogCapture log;
    // Text that is present but is not Base64 does count as a failure.
    EXPECT_FALSE(Prefs::local().LoadTexture2D("notBase64", blank));
}

// This text goes into stored vectors, so it must not depend on the locale and must read back to
// the same float.
TEST(PrefsTags, FloatTextIsShortestRoundTripWithAPoint) {
    struct Case {
        float value;
        const char* text;
    };
    // The rows mark where the exponent form begins: 0.0001 is still written out but 1e-5f is not,
    // and 16777216 is written out while 1e15f becomes 1E+15.
    const Case cases[] = {
        {0.1f, "0.1"},          {1.0f, "1"},           {-3.5e-7f, "-3.5E-07"}, {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},    {123456.7f, "123456.7"}, {1e15f, "1E+15"},     {16777216.0f, "16777216"},
        {3.4028235e38f, "3.4028235E+38"}, {0.0f, "0"}, {-0.0f, "-0"}, {INFINITY, "Infinity"},
        {-INFINITY, "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrefsTags::FormatFloat(c.value), c.text);
        std::optional<float> back = PrefsTags::ParseFloat(c.text);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(*back, c.value) << c.text;
    }
    EXPECT_EQ(PrefsTags::FormatFloat(NAN), "NaN");
    // NaN is unequal to itself, so it cannot be a row of the table above and is tested with isnan.
    EXPECT_TRUE(std::isnan(*PrefsTags::ParseFloat("NaN")));
    // Infinity has to be spelled out, so "inf" fails, and a comma is not taken as a decimal point.
    for (const char* bad : {"", " ", "1,5", "inf", "nan1", "0x10", "1.2.3", "--1", "1e"})
        EXPECT_FALSE(PrefsTags::ParseFloat(bad)) << bad;
    EXPECT_EQ(*PrefsTags::ParseFloat(" +2.5 "), 2.5f);
    EXPECT_EQ(*PrefsTags::ParseInt(" -12 "), -12);
    EXPECT_EQ(*PrefsTags::ParseInt("+7"), 7);
    // 2147483648 is one more than the largest 32-bit int and must be refused, not wrapped around.
    for (const char* bad : {"", "1.0", "2147483648", "+-1", "12a", "0x1"})
        EXPECT_FALSE(PrefsTags::ParseInt(bad)) << bad;
}
