// tosspan-save, run as a player would run it, on saves the game itself wrote.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/storage/DataFolderLock.h"
#include "engine/storage/KeyValueStore.h"
#include "game/GeneralAsset/Save/Prefs.h"
#include "game/GeneralAsset/Save/PrefsFile.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Tests the built tosspan-save program from outside. Each test writes input with the game's own
// Prefs code or by hand, starts the program through the shell, and compares its exit status,
// stdout and stderr with the expected ones. The status is 0 for success, 1 for input or output
// that is refused, and 2 for a wrong command line. This process plays the running game, because it
// holds the lock of Dir() once the store is touched. Conversions that should succeed therefore
// write to Out().
struct ToolRun {
    // Stays -1 unless the shell that ran the tool exited normally, so it cannot be mistaken for an
    // exit status, which is 0 to 255.
    int status = -1;
    std::string out, err;
};

// The tool is another process and sees files, not this process's memory. A save has to be on disk
// before Tool() is called.
class ToolTest : public ::testing::Test {
protected:
    // The game's World: it holds the lock of its data folder Dir() once it touches its store,
    // as a running game does. Converted files go to Out(), a folder of their own.
    testing_support::TestWorld world;
    // Kept apart from Dir(), whose lock makes the tool refuse to write there.
    fs::path outFolder;

    // The process id and test name together keep test processes running at the same time out of
    // each other's folder. Removing it first clears what a killed run with the same id may have
    // left.
    void SetUp() override {
        outFolder = fs::temp_directory_path() / ("tosspan-tool-out-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(outFolder);
        fs::create_directories(outFolder);
    }
    void TearDown() override { fs::remove_all(outFolder); }

    std::string Dir() { return world.dataDir().string(); }
    std::string Out() { return outFolder.string(); }

    // Wraps an argument in single quotes, inside which the shell expands nothing. A quote in the
    // text closes the string, adds an escaped quote and opens it again, so it's becomes 'it'\''s'.
    static std::string Quote(const std::string& text) {
        std::string quoted = "'";
        for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return quoted + "'";
    }
    // Reads in binary so that comparisons are byte for byte. A file that cannot be opened reads as
    // an empty string, so check the run's status before comparing two files.
    static std::string Slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Runs the tool; `prefix` goes before it on the shell's command line (an environment, limits).
    ToolRun Tool(const std::vector<std::string>& args, const std::string& prefix = "") {
        // The prefix goes in unquoted, because it has to act as shell syntax. It must end with a
        // space or a separator, or it would run into the program's path.
        std::string command = prefix + Quote(std::string(TOSSPAN_APP_DIR) + "/tosspan-save/tosspan-save");
        for (const std::string& arg : args) command += " " + Quote(arg);
        // The captures go to Dir() so that Out() holds just the converted files. The full-disk
        // test lists Out() and would count them as leftovers.
        std::string out = Dir() + "/tool.out", err = Dir() + "/tool.err";
        // The redirections bind to the last command on the line, which is the tool even when a
        // prefix puts other commands before it. Reading from /dev/null means the tool can never
        // wait for a terminal.
        int raw = std::system((command + " >" + Quote(out) + " 2>" + Quote(err) + " </dev/null").c_str());
        return ToolRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(out), Slurp(err)};
    }

    // A progress save written by the game, with a few awkward values.
    std::string WriteSave(PrefsFile::FileType type) {
        // Picked to be hard to carry over: a negative integer, a fraction with no exact binary
        // form, multi-byte UTF-8 and an enum. The tests find them by position in path order, a, f,
        // lang, s, which is not the order of these calls. The string is therefore node 3.
        Prefs::local().SaveData("a", int32_t(-3));
        Prefs::local().SaveData("f", 0.1f);
        Prefs::local().SaveData("s", std::string("日本語"));
        Prefs::local().SaveData("lang", LanguageType::Jp);
        PrefsFile file;
        // The two types get different folders, so one test can write both and compare them.
        file.directoryPath = PrefsFile::GetFullpath(type == PrefsFile::FileType::Text ? "text" : "binary");
        file.fileType = type;
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does
        // not compile in a function that returns one.
        EXPECT_TRUE(file.Save());
        return file.directoryPath;
    }
};

}  // namespace

TEST_F(ToolTest, DumpPrintsTheNodesInFileOrderWithEveryField) {
    std::string folder = WriteSave(PrefsFile::FileType::Binary);
    ToolRun run = Tool({"dump", folder});
    // Must stop the test here on failure, since parsing an empty output would throw and hide the
    // tool's message.
    ASSERT_EQ(run.status, 0) << run.err;
    Json nodes = Json::parse(run.out);
    ASSERT_EQ(nodes.size(), 4u);
    // Json is the ordered variant, so comparing the dumped text checks the order of the fields as
    // well as their values.
    EXPECT_EQ(nodes[0].dump(),
              R"({"isPending":false,"isDeleted":false,"isUsed":true,"path":"local/a","type":"int",)"
              R"("value_int":-3,"value_float":0.0,"value_string":null})");
    // The stored value is a 32-bit float. Widened directly to a double it would read
    // 0.10000000149011612 and fail here, so the tool has to print the short decimal 0.1.
    EXPECT_EQ(nodes[1]["value_float"], 0.1);
    EXPECT_EQ(nodes[3]["value_string"], "日本語");

    // Naming the save folder or the data file inside it must give the same output.
    EXPECT_EQ(Tool({"dump", folder + "/data.bin"}).out, run.out);
    std::string text = WriteSave(PrefsFile::FileType::Text);
    ToolRun fromText = Tool({"dump", text + "/data.txt"});
    ASSERT_EQ(fromText.status, 0) << fromText.err;
    EXPECT_EQ(Json::parse(fromText.out)[3]["value_string"], "日本語");

    // A third kind of input: the serialized node list as bare text, without a save folder around
    // it. The temporary stream is destroyed at the end of the statement, so the file is complete
    // before the tool opens it.
    std::ofstream(Dir() + "/nodes.base64") << Prefs::Serialize(std::vector<Prefs::Node>{*Prefs::GetNode("local/a")});
    ToolRun fromBase64 = Tool({"dump", Dir() + "/nodes.base64"});
    ASSERT_EQ(fromBase64.status, 0) << fromBase64.err;
    EXPECT_EQ(Json::parse(fromBase64.out)[0]["path"], "local/a");
}

TEST_F(ToolTest, UnreadableInputExitsWithOneLine) {
    // The length is given because the text starts with a zero byte, and without it the string
    // would be empty. It is 3 control bytes plus the 7 letters of garbage, 10 in all.
    std::ofstream(Dir() + "/garbage.bin", std::ios::binary) << std::string("\0\1\2garbage", 10);
    std::ofstream(Dir() + "/words.txt") << "just some words";
    fs::create_directories(Dir() + "/empty.save");
    // Four ways to fail: unreadable bytes, text that is no save, a folder with no data file in it,
    // and a path that does not exist.
    for (const std::string& path : {Dir() + "/garbage.bin", Dir() + "/words.txt", Dir() + "/empty.save", Dir() + "/missing"}) {
        ToolRun run = Tool({"dump", path});
        EXPECT_EQ(run.status, 1) << path;
        EXPECT_TRUE(run.out.empty()) << path;
        ASSERT_FALSE(run.err.empty()) << path;
        // The first newline is also the last character, which proves there is exactly one line.
        // The ASSERT above keeps size() - 1 from wrapping around on an empty string.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
        // rfind with position 0 can match only at the start, so this is a starts-with test.
        EXPECT_EQ(run.err.rfind("tosspan-save: ", 0), 0u) << run.err;
    }
    // A wrong command line, here no command, a missing path or an unknown command, gives 2, so a
    // script can tell it from a file that failed.
    EXPECT_EQ(Tool({}).status, 2);
    EXPECT_EQ(Tool({"dump"}).status, 2);
    EXPECT_EQ(Tool({"frobnicate", "x"}).status, 2);
}

TEST_F(ToolTest, ConvertRoundTripsBinaryThroughJsonByteForByte) {
    std::string folder = WriteSave(PrefsFile::FileType::Binary);
    // Changes the node in memory after WriteSave has already saved it, so the save below has to
    // run again to bring the flag into the file.
    Prefs::GetNode("local/f")->isDeleted = true;  // flags survive the trip too
    PrefsFile file;
    // fileType keeps its default here. The second save has to replace data.bin, or the isDeleted
    // check on the JSON made from it would fail.
    file.directoryPath = folder;
    ASSERT_TRUE(file.Save());

    ASSERT_EQ(Tool({"convert", folder + "/data.bin", Out() + "/save.json"}).status, 0);
    ToolRun back = Tool({"convert", Out() + "/save.json", Out() + "/again.bin"});
    ASSERT_EQ(back.status, 0) << back.err;
    // Equal bytes mean that JSON lost nothing the binary form holds, the flags and the float
    // included.
    EXPECT_EQ(Slurp(Out() + "/again.bin"), Slurp(folder + "/data.bin"));
    // Node 1 is local/f, by path order.
    EXPECT_TRUE(Json::parse(Slurp(Out() + "/save.json"))[1]["isDeleted"]);

    // The text form leaves out deleted nodes. Of the 4 nodes, local/f is deleted, so 3 are written
    // and the message counts 1, yet the run still succeeds.
    ToolRun toText = Tool({"convert", Out() + "/save.json", Out() + "/save.txt"});
    ASSERT_EQ(toText.status, 0);
    EXPECT_NE(toText.err.find("leaves out 1"), std::string::npos) << toText.err;
    // Read back with the game's own parser, so the file is shown to load and not just to exist.
    std::vector<Prefs::Node> nodes = Prefs::TextToNodes(Slurp(Out() + "/save.txt"));
    EXPECT_EQ(nodes.size(), 3u);

    // The output's extension selects the format, and an unknown one is an error rather than a
    // fallback to some default.
    EXPECT_EQ(Tool({"convert", folder + "/data.bin", Out() + "/save.xml"}).status, 1);
    // A path must be a string. The number 5 has to be reported with the name of the field at
    // fault.
    std::ofstream(Dir() + "/bad.json") << R"([{"path": 5}])";
    ToolRun bad = Tool({"convert", Dir() + "/bad.json", Out() + "/x.bin"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("path"), std::string::npos) << bad.err;
}

// The game runs on Dir(): nothing may be written there until it quits; reading is fine.
TEST_F(ToolTest, WritingIntoTheFolderOfARunningGameIsRefused) {
    std::string folder = WriteSave(PrefsFile::FileType::Binary);
    // Writing the save touched the store, which took the lock. Without it the refusals below would
    // test nothing.
    ASSERT_TRUE(engine::DataFolderLock::Of(*world).IsHeld());

    // One target lies directly in the data folder, the other in a save folder. Both must be
    // refused with the same message, which names Dir() and not the folder of the target.
    for (const std::string& out : {Dir() + "/copy.txt", folder + "/data.json"}) {
        ToolRun run = Tool({"convert", folder + "/data.bin", out});
        EXPECT_EQ(run.status, 1) << out;
        // The process id is this test's own, as it is the one holding the lock.
        EXPECT_EQ(run.err, "tosspan-save: the game is running on the data folder " + Dir() + " (process " +
                               std::to_string(::getpid()) + "); quit it before writing there\n");
        EXPECT_FALSE(fs::exists(out)) << out;
    }
    EXPECT_EQ(Tool({"dump", folder}).status, 0);
    EXPECT_EQ(Tool({"store", Dir()}).status, 0);

    // A data folder whose game has quit (its lock file is free) takes the output.
    { engine::DataFolderLock quit(Out()); }
    // The lock object was destroyed at the closing brace above, before the tool starts. What
    // counts is whether a lock is held, not whether its file is there.
    ToolRun run = Tool({"convert", folder + "/data.bin", Out() + "/copy.txt"});
    EXPECT_EQ(run.status, 0) << run.err;
}

// A disk that fills while the tool writes (a file-size limit stands in for it): the old file
// stays as it was, no temporary file is left, and the message names the cause.
TEST_F(ToolTest, ConvertOntoAFullDiskKeepsTheOldFile) {
    // Enough nodes to push the JSON far beyond the 1 KiB limit used below.
    for (int i = 0; i < 200; ++i) Prefs::local().Child("Stage").SaveData("s" + std::to_string(i), int32_t(i));
    std::string folder = WriteSave(PrefsFile::FileType::Binary);
    const std::string out = Out() + "/save.json";
    std::ofstream(out) << "[]\n";

    // The shell ignores the limit's signal, so a write past 1 KiB fails with EFBIG instead.
    ToolRun run = Tool({"convert", folder + "/data.bin", out}, "trap '' XFSZ; ulimit -f 2; exec ");
    // The size limit and the ignored signal both carry over exec, so they apply to the tool
    // itself.
    EXPECT_EQ(run.status, 1) << run.err;
    // This is the system's text for EFBIG, so the tool has to pass on the reason the write failed.
    EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
    EXPECT_EQ(Slurp(out), "[]\n");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(Out())) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"save.json"}) << "a temporary file was left";

    // The same conversion without the limit has to succeed, which shows that the limit caused the
    // failure and that the old file can be replaced.
    ToolRun again = Tool({"convert", folder + "/data.bin", out});
    ASSERT_EQ(again.status, 0) << again.err;
    // 200 stage nodes plus the 4 from WriteSave.
    EXPECT_EQ(Json::parse(Slurp(out)).size(), 204u);
}

// Every line of a text save is a node in use: text to text keeps them all, exactly.
TEST_F(ToolTest, TextToTextKeepsEveryNode) {
    std::string folder = WriteSave(PrefsFile::FileType::Text);
    ToolRun run = Tool({"convert", folder + "/data.txt", Out() + "/copy.txt"});
    ASSERT_EQ(run.status, 0) << run.err;
    // A note about nodes left out would appear on stderr, as it does in the round-trip test, so
    // empty means that none were dropped.
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Slurp(Out() + "/copy.txt"), Slurp(folder + "/data.txt"));
    EXPECT_EQ(Prefs::TextToNodes(Slurp(Out() + "/copy.txt")).size(), 4u);

    // Goes through JSON to make the flags visible. Text lines carry a path, a type and a value, so
    // isUsed has to be set while they are read.
    ASSERT_EQ(Tool({"convert", folder + "/data.txt", Out() + "/copy.json"}).status, 0);
    for (const Json& node : Json::parse(Slurp(Out() + "/copy.json"))) EXPECT_TRUE(node["isUsed"]) << node.dump();
}

// A value that does not fit is an error naming where it is and why, never a node quietly
// dropped; nothing is written.
TEST_F(ToolTest, ValuesThatDoNotFitAreErrorsWithTheirLine) {
    // The name labels a failing case. The file name matters for its extension, which tells the
    // tool how to read the content.
    struct Case {
        const char* name;
        const char* file;
        std::string content;
        std::string error;
    };
    const std::string ok = "<node><path>local/a</path><type>int</type><value>1</value></node>\n";
    auto text = [&](const std::string& line) { return "<nodes>\n" + ok + line + "\n</nodes>"; };
    // Each value lies just past or far past its range: 2147483648 is one more than the largest
    // 32-bit integer, 4294967296 is 2^32 and would become 0 if cut to 32 bits, and 1e39 fits a
    // double but exceeds the largest float, about 3.4e38. Nodes are counted from 0 and lines from
    // 1. 1e400 already fails as a number while parsing, so its message has a line but no node.
    const Case cases[] = {
        {"integer out of range", "in.txt", text("<node><path>local/big</path><type>int</type><value>2147483648</value></node>"),
         "Cannot read the saved node local/big (line 3): \"2147483648\" is out of range for a 32-bit integer"},
        {"exponent out of range", "in.txt", text("<node><path>local/f</path><type>float</type><value>1e39</value></node>"),
         "Cannot read the saved node local/f (line 3): \"1e39\" is out of range for a 32-bit float"},
        {"not a number", "in.txt", text("<node><path>local/n</path><type>bool</type><value>yes</value></node>"),
         "Cannot read the saved node local/n (line 3): \"yes\" is not a decimal integer"},
        {"JSON integer out of range", "in.json", "[\n  {\"path\": \"local/a\"},\n  {\"path\": \"local/b\", \"value_int\": 4294967296}\n]",
         "node 1 (line 3): value_int 4294967296 is out of range for a 32-bit integer"},
        {"JSON float out of range", "in.json", "[{\"path\": \"local/a\",\n \"value_float\": 1e39}]",
         "node 0 (line 1): value_float 1e+39 is out of range for a 32-bit float"},
        {"JSON float text out of range", "in.json", "[{\"value_float\": \"-1e39\"}]",
         "node 0 (line 1): value_float \"-1e39\" is out of range for a 32-bit float"},
        {"JSON number beyond a double", "in.json", "[\n{\"value_float\": 1e400}]",
         "line 2: the number 1e400 is out of range for a double"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string in = Out() + "/" + c.file;
        // Cases share file names, so each has to truncate what the one before wrote.
        std::ofstream(in, std::ios::binary | std::ios::trunc) << c.content;
        ToolRun run = Tool({"convert", in, Out() + "/out.bin"});
        EXPECT_EQ(run.status, 1);
        // Compared whole, so the message must hold the input path, the place and the cause and
        // nothing else.
        EXPECT_EQ(run.err, "tosspan-save: " + in + ": " + c.error + "\n");
        EXPECT_FALSE(fs::exists(Out() + "/out.bin"));
    }
}

TEST_F(ToolTest, MessagesNameTheRealCause) {
    struct Case {
        const char* name;
        std::string content;
        std::string error;  // a part of the message
    };
    // In the truncated case the input is 10 characters long, so the parser reports column 11, one
    // past its end. The object case is valid JSON and fails later, on the type of its root.
    const Case cases[] = {
        {"invalid UTF-8", "[{\"path\": \"local/\xff\"}]", "invalid string: ill-formed UTF-8 byte"},
        {"lone surrogate", "[{\"path\": \"\\ud800\"}]", "surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF"},
        {"truncated", "[{\"path\": ", "parse error at line 1, column 11"},
        {"an object", "{\"path\": \"local/a\"}", "the JSON root is object, not an array of nodes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(Out() + "/in.json", std::ios::binary | std::ios::trunc) << c.content;
        ToolRun run = Tool({"convert", Out() + "/in.json", Out() + "/out.bin"});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        // A parse failure must not be reported as the wrong kind of root, which would hide the
        // real cause.
        EXPECT_EQ(run.err.find("not a JSON array"), std::string::npos) << run.err;
    }

    // Text JSON cannot hold is refused, not replaced.
    std::ofstream(Out() + "/raw.txt", std::ios::binary)
        << "<nodes>\n<node><path>local/s</path><type>string</type><value>caf\xe9</value></node>\n</nodes>";
    // The byte E9 opens a three-byte sequence in UTF-8, but a < follows it, so the string is
    // invalid.
    ToolRun toJson = Tool({"convert", Out() + "/raw.txt", Out() + "/raw.json"});
    EXPECT_EQ(toJson.status, 1);
    EXPECT_EQ(toJson.err, "tosspan-save: node 0 (local/s): its value_string is not valid UTF-8, which JSON cannot "
                          "hold; convert to .bin or .txt instead\n");
    EXPECT_FALSE(fs::exists(Out() + "/raw.json"));
    // The same input converts to binary, so the refusal above belongs to the JSON output and not
    // to the reading of the text.
    ToolRun toBinary = Tool({"convert", Out() + "/raw.txt", Out() + "/raw.bin"});
    EXPECT_EQ(toBinary.status, 0) << toBinary.err;

    ToolRun missing = Tool({"dump", Out() + "/nothing.bin"});
    EXPECT_EQ(missing.err, "tosspan-save: " + Out() + "/nothing.bin does not exist\n");
}

// A command that only reads leaves the disk as it found it, even with no data folder yet.
TEST_F(ToolTest, ReadOnlyCommandsCreateNoFolders) {
    const std::string home = Out() + "/home";
    fs::create_directories(home);
    // Both variables are removed so that a value from the caller's environment cannot point the
    // tool elsewhere. The data folder then follows from HOME, which is empty here.
    const std::string env = "env -u TOSSPAN_DATA_DIR -u XDG_DATA_HOME HOME=" + Quote(home) + " ";
    ToolRun store = Tool({"store"}, env);
    EXPECT_EQ(store.status, 1);
    // The path is the default below HOME when XDG_DATA_HOME is not set.
    EXPECT_EQ(store.err, "tosspan-save: cannot read the store " + home + "/.local/share/Tosspan/Tosspan/store.sqlite: " + home +
                             "/.local/share/Tosspan/Tosspan/store.sqlite not found.\n");
    EXPECT_EQ(Tool({"dump", home + "/none.save"}, env).status, 1);
    EXPECT_EQ(Tool({"decode", "AAEAAAD/////AQAAAAAAAAAL"}, env).status, 1);
    // Checked once after all three commands, so a folder made by one of them fails the test.
    EXPECT_TRUE(fs::is_empty(home)) << "a folder was created";
}

TEST_F(ToolTest, StoreListsTheFlushedEntries) {
    Prefs::local().SaveData("score", int32_t(12));
    // The tool reads the store from disk, so the entries have to be flushed before it starts.
    Prefs::Write(true);
    ToolRun run = Tool({"store", Dir()});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<Json> lines;
    size_t start = 0;
    // Takes one JSON object per line. Text after the last newline would be ignored, so the tool
    // must end each line with one.
    for (size_t end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(Json::parse(run.out.substr(start, end - start)));
    // Two entries with two lines each plus the index make 5. Values are at 0 and 2, and playtime
    // comes before score although the test saved just the score.
    ASSERT_EQ(lines.size(), 5u) << run.out;  // score, playtime (value and tag each) and the index
    EXPECT_EQ(lines[0].dump(), R"({"key":"local/playtime","kind":"float","value":0.0})");
    EXPECT_EQ(lines[2].dump(), R"({"key":"local/score","kind":"int","value":12})");
    EXPECT_EQ(lines[4]["key"], "playerPrefsDictionary");

    EXPECT_EQ(Tool({"store", Dir() + "/nowhere"}).status, 1);
}

TEST_F(ToolTest, DecodeShowsEveryGenericForm) {
    struct Case {
        std::string text;
        std::string json;
    };
    // The inputs come from the game's serializer, so the tool is checked against what the game
    // really writes. The empty string in the list must be kept and counted.
    const Case cases[] = {
        {Prefs::Serialize(LanguageType::Jp), R"({"root":"enum","type":"LanguageType","value":1,"name":"Jp"})"},
        {Prefs::Serialize(DateTime{638452197020000000, DateTimeKind::Utc}),
         R"({"root":"datetime","ticks":638452197020000000,"kind":"Utc"})"},
        {Prefs::Serialize(std::vector<std::string>{"local/a", ""}),
         R"({"root":"string_list","count":2,"strings":["local/a",""]})"},
    };
    for (const Case& c : cases) {
        ToolRun run = Tool({"decode", c.text});
        ASSERT_EQ(run.status, 0) << run.err;
        // Parsing and dumping again removes differences in spacing but keeps the order of the
        // fields.
        EXPECT_EQ(Json::parse(run.out).dump(), c.json);
    }
    // This text uses only base64 characters and must still be refused. The one below contains
    // characters outside that alphabet.
    ToolRun junk = Tool({"decode", "bm90IGEgc3RyZWFt"});
    EXPECT_EQ(junk.status, 1);
    EXPECT_EQ(Tool({"decode", "%%%"}).status, 1);
}

// The largest floats go to JSON as their shortest decimals (3.4028235e+38 is a little above the
// largest float and rounds to it) and come back exactly; a number that rounds beyond the range is
// still refused.
TEST_F(ToolTest, TheLargestFloatsComeBackFromJson) {
    Prefs::local().SaveData("max", FLT_MAX);
    Prefs::local().SaveData("min", -FLT_MAX);
    Prefs::local().SaveData("tiny", FLT_TRUE_MIN);
    PrefsFile file;
    file.directoryPath = PrefsFile::GetFullpath("floats");
    ASSERT_TRUE(file.Save());
    ASSERT_EQ(Tool({"convert", file.directoryPath + "/data.bin", Out() + "/floats.json"}).status, 0);
    EXPECT_NE(Slurp(Out() + "/floats.json").find("3.4028235e+38"), std::string::npos) << Slurp(Out() + "/floats.json");
    ToolRun back = Tool({"convert", Out() + "/floats.json", Out() + "/floats.bin"});
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(Slurp(Out() + "/floats.bin"), Slurp(file.directoryPath + "/data.bin"));

    std::ofstream(Out() + "/beyond.json") << R"([{"path": "local/f", "value_float": 3.4028236e+38}])";
    ToolRun beyond = Tool({"convert", Out() + "/beyond.json", Out() + "/beyond.bin"});
    EXPECT_EQ(beyond.status, 1);
    EXPECT_NE(beyond.err.find("out of range for a 32-bit float"), std::string::npos) << beyond.err;
}

// The text encoding escapes nothing: nodes in use that it cannot carry are named, each by its
// path, and nothing is written (the unused and deleted ones are only counted, as before).
TEST_F(ToolTest, ConvertToTextNamesTheNodesItCannotCarry) {
    Prefs::local().SaveData("fine", std::string("kept"));
    Prefs::local().SaveData("twoLines", std::string("first\nsecond"));
    Prefs::local().SaveData("closing", std::string("a</value>b"));
    PrefsFile file;
    file.directoryPath = PrefsFile::GetFullpath("awkward");
    ASSERT_TRUE(file.Save());
    ToolRun run = Tool({"convert", file.directoryPath + "/data.bin", Out() + "/awkward.txt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "tosspan-save: the text encoding cannot carry 2 nodes in use (a line break or a closing tag in a value or "
              "path): local/closing, local/twoLines; convert to .bin or .json instead\n");
    EXPECT_FALSE(fs::exists(Out() + "/awkward.txt"));

    Prefs::local().Child("closing").Delete();
    Prefs::local().Child("twoLines").Delete();
    ASSERT_TRUE(file.Save());
    ToolRun fine = Tool({"convert", file.directoryPath + "/data.bin", Out() + "/awkward.txt"});
    EXPECT_EQ(fine.status, 0) << fine.err;
}

// A convert killed while it wrote leaves its temporary file; the next write of the same output
// removes it. One still being written (locked by its writer) and those of other outputs stay.
TEST_F(ToolTest, ConvertRemovesTheTemporaryFilesAKilledConvertLeft) {
    std::string folder = WriteSave(PrefsFile::FileType::Binary);
    const std::string out = Out() + "/save.json";
    for (const char* name : {"/save.json.partial-a1B2c3", "/save.json.partial-zzzzzz", "/other.json.partial-a1B2c3",
                             "/live.json.partial-q9Q9q9"})
        std::ofstream(Out() + name) << "[";
    // A writer at work on save.json: it holds the lock of its temporary file.
    const std::string live = Out() + "/save.json.partial-L1v3L1";
    std::ofstream(live) << "[";
    int held = ::open(live.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    ToolRun run = Tool({"convert", folder + "/data.bin", out});
    ASSERT_EQ(run.status, 0) << run.err;
    ::close(held);
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(Out())) left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"save.json", "save.json.partial-L1v3L1", "other.json.partial-a1B2c3",
                                           "live.json.partial-q9Q9q9"}));
}
