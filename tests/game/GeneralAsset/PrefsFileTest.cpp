// Save folders: names, the two encodings, the info text, and crash safety of a folder write.
#include "game/GeneralAsset/Save/PrefsFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/storage/DataFolder.h"
#include "game/GeneralAsset/Save/TextGenerator.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;
using testing_support::LogCapture;

namespace {

// Gives each test its own TestWorld, and with it the data folder that the saves go to.
class PrefsFileTest : public ::testing::Test {
protected:
    testing_support::TestWorld world;
    // Computes the path without creating the folder; tests that write into it directly either
    // create it or have had GetFullpath do so.
    std::string Root() { return (world.dataDir() / "Save").string(); }

    static Prefs::Node MakeNode(const std::string& path, int32_t value) {
        Prefs::Node node(path);
        node.SetValue(value);
        return node;
    }
    // Binary mode keeps line feeds and zero bytes as they are; a missing file reads as an empty
    // string.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace

TEST_F(PrefsFileTest, FullpathDropsOnlyALowerCaseExtension) {
    struct Case {
        const char* name;
        const char* folder;
    };
    // Just the last extension is dropped, and digits may be part of it: "a.b.c9" becomes
    // "a.b.save". Capitals keep "Slot.SAV" whole, and the bare dot of "x." is no extension, hence
    // "x..save".
    const Case cases[] = {
        {"slot.sav", "slot.save"},   {"Slot.SAV", "Slot.SAV.save"}, {"global", "global.save"},
        {"auto.sav", "auto.save"},   {"Auto", "Auto.save"},         {"a.b.c9", "a.b.save"},
        {"2024_03_05_071502", "2024_03_05_071502.save"},             {"x.", "x..save"},
    };
    for (const Case& c : cases) EXPECT_EQ(PrefsFile::GetFullpath(c.name), Root() + "/" + c.folder) << c.name;
    EXPECT_TRUE(fs::is_directory(Root())) << "the save root is made on demand";
}

TEST_F(PrefsFileTest, NamesThatCouldLeaveTheSaveRootAreRefused) {
    // Separators of both kinds, a drive colon and two dots anywhere in the name are refused, even
    // in "x..y", which holds no separator.
    for (const char* name : {"../escape", "..", "a/b", "/etc/passwd", "C:evil", "c:\\x", "sub\\dir", "x..y"}) {
        // A new capture for each name, so each refusal has to log its own error.
        LogCapture log;
        EXPECT_EQ(PrefsFile::GetFullpath(name), "") << name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Refused the save name")) << name;
    }
    // The explicit length of 8 carries the zero byte into the call; a plain C string would end at
    // "nul" and pass for an ordinary name.
    EXPECT_EQ(PrefsFile::GetFullpath(std::string_view("nul\0byte", 8)), "");
}

TEST_F(PrefsFileTest, BinaryKeepsEveryNodeOfItsRootExactly) {
    // Saved in the order b, a, c, so the ascending order expected below cannot be the order of
    // insertion. The closing tag and line feed in this value would not survive the text form.
    Prefs::local().SaveData("b", std::string("line\nwith </value> inside"));
    Prefs::local().SaveData("a", int32_t(1));
    Prefs::global().SaveData("setting", 0.5f);
    Prefs::local().SaveData("c", int32_t(3));
    // A value set while writing is locked must still be in the file once the lock is released.
    Prefs::LockWriting();
    Prefs::local().SaveData("pending", int32_t(4));
    Prefs::UnlockWriting();
    // The flags are changed on the live nodes. The binary form has to keep both nodes, unlike the
    // text form, which leaves such nodes out.
    Prefs::GetNode("local/c")->isDeleted = true;
    Prefs::GetNode("local/pending")->isUsed = false;

    PrefsFile file;
    file.directoryPath = PrefsFile::GetFullpath("slot");
    ASSERT_TRUE(file.Save());
    EXPECT_EQ(file.fileType, PrefsFile::FileType::Binary);
    EXPECT_TRUE(fs::exists(file.directoryPath + "/data.bin"));

    PrefsFile reader;
    // The reader gets nothing but the path, so it has to find the kind of data file by itself.
    reader.directoryPath = file.directoryPath;
    std::optional<std::vector<Prefs::Node>> nodes = reader.Load();
    ASSERT_TRUE(nodes);
    std::vector<std::string> paths;
    for (const Prefs::Node& node : *nodes) paths.emplace_back(node.Path());
    // The list also holds local/playtime, which no SaveData call in this test sets; global/setting
    // is missing because the default mode saves the local root.
    EXPECT_EQ(paths, (std::vector<std::string>{"local/a", "local/b", "local/c", "local/pending", "local/playtime"}))
        << "ascending by path, local only, flags kept";
    EXPECT_EQ(*(*nodes)[1].value_string, "line\nwith </value> inside");
    EXPECT_TRUE((*nodes)[2].isDeleted);
    EXPECT_FALSE((*nodes)[3].isUsed);
    // Compares the loaded node with the live one as a whole, not by single fields.
    EXPECT_EQ((*nodes)[0], *Prefs::GetNode("local/a"));

    PrefsFile global;
    global.directoryPath = PrefsFile::GetFullpath("settings");
    // The mode picks the root to be saved, so this folder gets the one global node and none of the
    // local ones.
    global.mode = PrefsFile::Mode::Global;
    ASSERT_TRUE(global.Save());
    nodes = global.Load();
    ASSERT_EQ(nodes->size(), 1u);
    EXPECT_EQ((*nodes)[0].Path(), "global/setting");
}

TEST_F(PrefsFileTest, TextLeavesOutDeletedAndUnusedNodesAndCutsAtTheFirstClosingTag) {
    Prefs::local().SaveData("b", std::string("line\nbreak"));
    Prefs::local().SaveData("c", std::string("has </value> inside"));
    Prefs::local().SaveData("d", int32_t(-4));
    Prefs::local().SaveData("e", int32_t(5));
    Prefs::GetNode("local/e")->isDeleted = true;
    // Never added to the tree; it is handed straight to TextGenerator at the end of the test.
    Prefs::Node unused("local/f");
    unused.SetValue(int32_t(6));

    PrefsFile file;
    file.directoryPath = PrefsFile::GetFullpath("text");
    file.fileType = PrefsFile::FileType::Text;
    ASSERT_TRUE(file.Save());
    std::string text = Read(file.directoryPath + "/data.txt");
    // Both the opening tag with its line feed and the closing tag are 8 characters long.
    EXPECT_EQ(text.substr(0, 8), "<nodes>\n");
    EXPECT_EQ(text.substr(text.size() - 8), "</nodes>") << "no line feed after the last line";
    EXPECT_EQ(text.find("local/e"), std::string::npos);
    EXPECT_NE(text.find("<node><path>local/d</path><type>int</type><value>-4</value></node>\n"), std::string::npos);

    PrefsFile reader;
    reader.directoryPath = file.directoryPath;
    std::optional<std::vector<Prefs::Node>> nodes = reader.Load();
    ASSERT_TRUE(nodes);
    // Load has switched the type from what it found in the folder, since the test did not set it
    // on the reader.
    EXPECT_EQ(reader.fileType, PrefsFile::FileType::Text);
    std::vector<std::string> paths;
    for (const Prefs::Node& node : *nodes) paths.emplace_back(node.Path());
    // The value of local/b spreads its node over two lines, and such a node is not read back;
    // local/e was never written.
    EXPECT_EQ(paths, (std::vector<std::string>{"local/c", "local/d"}))
        << "the node with a line break is lost; the others come back";
    EXPECT_EQ(*(*nodes)[0].value_string, "has ") << "the value ends at the first </value>";
    EXPECT_EQ((*nodes)[1].value_int, -4);
    // The written line has tags for path, type and value but none for this flag, so it comes back
    // false even for nodes that were in use.
    for (const Prefs::Node& node : *nodes) EXPECT_FALSE(node.isUsed);
    // A list whose nodes are all left out still gives the pair of outer tags.
    EXPECT_EQ(TextGenerator({unused}).ToText(), "<nodes>\n</nodes>");
}

// Goes through four failures: no folder, a folder without data, a named type whose file is
// missing, and a file that cannot be decoded. Each returns nothing; they differ in what is logged.
TEST_F(PrefsFileTest, LoadFailuresGiveNothing) {
    PrefsFile missing;
    missing.directoryPath = Root() + "/none.save";
    {
        LogCapture log;
        EXPECT_FALSE(missing.Load());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, missing.directoryPath + " not found."));
    }
    fs::create_directories(Root() + "/empty.save");
    PrefsFile empty;
    empty.directoryPath = Root() + "/empty.save";
    {
        LogCapture log;
        EXPECT_FALSE(empty.Load());
        EXPECT_EQ(log.ErrorCount(), 0u) << "a folder with neither data file is quiet";
    }
    // Naming the type turns the quiet case above into an error, because a particular file is now
    // expected.
    empty.fileType = PrefsFile::FileType::Binary;
    {
        LogCapture log;
        EXPECT_FALSE(empty.Load());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "/empty.save/data.bin not found."));
    }
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // Load reads them.
    std::ofstream(Root() + "/empty.save/data.bin", std::ios::binary) << "garbage";
    LogCapture log;
    EXPECT_FALSE(empty.Load());
    EXPECT_GE(log.ErrorCount(), 1u);
}

TEST_F(PrefsFileTest, BytesAfterTheEndRecordAreIgnored) {
    Prefs::local().SaveData("a", int32_t(1));
    PrefsFile file;
    file.directoryPath = PrefsFile::GetFullpath("tail");
    ASSERT_TRUE(file.Save());
    // Opened for appending, so the valid stream stays in front; the reader has to stop at its end
    // record and not go on to the end of the file.
    std::ofstream(file.directoryPath + "/data.bin", std::ios::binary | std::ios::app) << std::string(100, '\0') << "junk";
    PrefsFile reader;
    reader.directoryPath = file.directoryPath;
    std::optional<std::vector<Prefs::Node>> nodes = reader.Load();
    ASSERT_TRUE(nodes);
    // The single node is local/a; the tail adds nothing and spoils nothing.
    EXPECT_EQ(nodes->size(), 1u);
}

TEST(PrefsFileInfo, InfoTextReadsForgivingly) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, std::string>> args;
    };
    // The results follow from splitting at each bar, then at each equals sign, and dropping empty
    // pieces. Exactly two pieces make a key and a value: "k==v" gives k and v. One piece, or three
    // as in "c=2=3", gives the first as key with an empty value, and none gives no entry.
    const Case cases[] = {
        {"|time=5|AutoSave=", {{"time", "5"}, {"AutoSave", ""}}},
        {"|a=1|b|c=2=3", {{"a", "1"}, {"b", ""}, {"c", ""}}},
        {"", {}},
        {"||=|==|", {}},
        {"no bar=x", {{"no bar", "x"}}},
        {"|=v|k==v", {{"v", ""}, {"k", "v"}}},
        {"|a=1|a=2", {{"a", "1"}, {"a", "2"}}},
    };
    for (const Case& c : cases) {
        PrefsFile::Args args = PrefsFile::ParseInfo(c.text);
        std::vector<std::pair<std::string, std::string>> got;
        std::vector<std::string> keys, values;
        for (const std::string& key : args.Keys()) keys.push_back(key);
        for (const std::string& value : args.Values()) values.push_back(value);
        // Keys and Values are read as parallel lists, entry i of one belonging to entry i of the
        // other, with repeated keys kept in both.
        for (size_t i = 0; i < keys.size(); ++i) got.emplace_back(keys[i], values[i]);
        EXPECT_EQ(got, c.args) << c.text;
    }
    PrefsFile::Args repeated;
    repeated.Add("a", "1");
    repeated.Add("b", "");
    repeated.Add("a", "2");
    // The value is looked up by key when writing, so writing and reading back turns the second
    // entry, a=2, into a=1.
    EXPECT_EQ(PrefsFile::InfoText(repeated), "|a=1|b=|a=1") << "a repeated key is written with its first value";
    EXPECT_EQ(PrefsFile::InfoText({}), "");
}

TEST_F(PrefsFileTest, FoldersAreListedWithTheirArgumentsAndDeleted) {
    PrefsFile file;
    file.directoryPath = PrefsFile::GetFullpath("one");
    file.args.Add("time", "5");
    ASSERT_TRUE(file.Save());
    EXPECT_EQ(Read(file.directoryPath + "/info.txt"), "|time=5");
    // Has neither the .save ending nor any content, and is listed all the same.
    fs::create_directories(Root() + "/plain");
    fs::create_directories(Root() + "/two.save.partial");  // left by a crash mid-write

    std::vector<PrefsFile> files = PrefsFile::LoadPrefsFiles();
    ASSERT_EQ(files.size(), 2u) << "every folder whatever its name, but no half-written one";
    for (PrefsFile& listed : files) {
        // The order of the listing is not relied on, so the entry is searched for by name, which
        // comes without the .save ending.
        if (listed.Name() != "one") continue;
        EXPECT_EQ(listed.args.Read("time"), "5");
        // Removes the folder on disk, not the element of the vector, so the loop can go on.
        ASSERT_TRUE(listed.Delete());
    }
    EXPECT_FALSE(fs::exists(file.directoryPath));
    // A default PrefsFile has no folder set.
    EXPECT_TRUE(PrefsFile().Delete()) << "deleting nothing is fine";
}

TEST_F(PrefsFileTest, AFailedSaveLeavesThePreviousSaveWhole) {
    Prefs::local().SaveData("v", int32_t(1));
    PrefsFile file;
    file.directoryPath = PrefsFile::GetFullpath("slot");
    // The good save that the failures below must leave usable.
    ASSERT_TRUE(file.Save());

    // A file stands where the folder's parent should be: nothing can be made, the save fails.
    PrefsFile blocked;
    // Set directly, because GetFullpath would refuse a name with a slash in it.
    blocked.directoryPath = Root() + "/notafolder/slot.save";
    std::ofstream(Root() + "/notafolder") << "x";
    LogCapture log;
    SaveStatus status = blocked.Save();
    EXPECT_FALSE(status);
    // The status carries a text for the caller besides converting to false.
    EXPECT_FALSE(status.error.empty());

    // Replacing a folder with a file in its place fails too, and keeps that file.
    std::ofstream(Root() + "/file.save") << "keep";
    PrefsFile onFile;
    onFile.directoryPath = Root() + "/file.save";
    EXPECT_FALSE(onFile.Save());
    EXPECT_EQ(Read(Root() + "/file.save"), "keep");
    // The failed attempt must not leave its temporary folder behind either.
    EXPECT_FALSE(fs::exists(Root() + "/file.save.partial"));

    Prefs::local().SaveData("v", int32_t(2));
    // The failures above do not stop this folder from being saved again.
    ASSERT_TRUE(file.Save());
    PrefsFile reader;
    reader.directoryPath = file.directoryPath;
    EXPECT_EQ((*reader.Load())[0].value_int, 2) << "a later save replaces the folder whole";
    EXPECT_FALSE(fs::exists(file.directoryPath + ".partial"));
}

// A process killed at a random moment while it rewrites one save folder over and over: the
// folder always holds one whole save, the old one or the new one.
TEST_F(PrefsFileTest, SaveKilledMidWriteLeavesAWholeSave) {
    // The kill comes 20, 37 and 54 milliseconds after the child reports ready, so the rounds
    // strike at different points of its writing.
    for (int round = 0; round < 3; ++round) {
        // Lets the parent wait until the child has finished its first save; without it the kill
        // could come before any save exists.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        // The child gets a copy of the preferences, so its changes never reach the parent and each
        // round starts from the same tree. Both processes use the same data folder.
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            // Two trees of different sizes, so a torn file could not pass for either.
            for (int i = 0; i < 2000; ++i) Prefs::local().SaveData("n" + std::to_string(i), int32_t(i));
            PrefsFile file;
            file.directoryPath = PrefsFile::GetFullpath("crash");
            file.Save();
            (void)!::write(ready[1], "y", 1);
            // Has no exit: the child must not return into the test framework, and ends by the
            // parent's signal.
            for (int generation = 1;; ++generation) {
                Prefs::local().SaveData("generation", int32_t(generation));
                // Two pads alternate by generation, each at a size tied to its generation: 7
                // writes pad1 with 0 characters, 8 writes pad0 with 1000, and 9 writes pad1 with
                // 2000. Generation 9 found beside the pad1 of generation 7 would therefore show a
                // mixed save.
                Prefs::local().SaveData("pad" + std::to_string(generation % 2), std::string(size_t(1000 * (generation % 7)), 'p'));
                file.Save();
            }
        }
        ::close(ready[1]);
        char byte = 0;
        // The parent has closed its own write end, so if the child dies early this returns 0 and
        // fails instead of waiting forever.
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::usleep(useconds_t(20000 + 17000 * round));
        ::kill(child, SIGKILL);
        // The child is waited for before anything is read, so no write is still going on during
        // the checks.
        int status = 0;
        ::waitpid(child, &status, 0);

        PrefsFile reader;
        // Built without GetFullpath, and loaded straight after the kill with no repair step in
        // between.
        reader.directoryPath = Root() + "/crash.save";
        LogCapture log;
        std::optional<std::vector<Prefs::Node>> nodes = reader.Load();
        ASSERT_TRUE(nodes) << "round " << round << "\n" << log.Dump();
        EXPECT_EQ(log.ErrorCount(), 0u) << log.Dump();
        // One whole save: its generation's padding is there at that generation's size.
        std::map<std::string, Prefs::Node> byPath;
        for (const Prefs::Node& node : *nodes) byPath.emplace(std::string(node.Path()), node);
        // One of the 2000 nodes that each complete save holds, the first one included.
        EXPECT_EQ(byPath.count("local/n1999"), 1u);
        // Missing when the kill came before the first save of the loop was in place; the initial
        // save has no generation.
        if (byPath.count("local/generation")) {
            int generation = byPath["local/generation"].value_int;
            const Prefs::Node& pad = byPath["local/pad" + std::to_string(generation % 2)];
            // The remainder by 7 repeats the formula in the child, so both must be changed
            // together. A missing pad counts as length 0.
            EXPECT_EQ(pad.value_string.value_or("").size(), size_t(1000 * (generation % 7))) << generation;
        }
        // Clears the folder so that the next round cannot pass on a save left by this one.
        fs::remove_all(Root());
    }
}
