// The string library the build produces from assets/sl/, and the generator's refusal of broken
// sources.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "game/SL/SL.h"

namespace {

// Both paths lie in the build tree: the library and the generator must have been built before
// these tests run.
const std::string kLibraryPath = std::string(TOSSPAN_BUILD_ASSET_DIR) + "/sl/string_library.json";
const std::string kGenerator = std::string(TOSSPAN_BUILD_ASSET_DIR) + "/../tools/sl_gen/sl_gen";

// Counts hits that do not overlap, since the search resumes behind each one: "aa" is found once in
// "aaa". The part must not be empty, or the search would never move on.
size_t CountOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// Whether the UTF-8 text holds a kana or CJK character (U+3040 and above, which starts with a
// lead byte of 0xE3 or more).
bool HasJapaneseCharacter(const std::string& text) {
    // The bytes are read as unsigned because plain char may be signed, and 0xE3 would then be
    // negative and miss the range. Continuation bytes end at 0xBF, so only lead bytes can match: は
    // is E3 81 AF and matches on its first byte, while é is C3 A9 and does not match.
    for (unsigned char c : text)
        if (c >= 0xE3 && c <= 0xEF) return true;
    return false;
}

TEST(StringLibraryAsset, HasEveryEntryInIdOrderInAllThreeLanguages) {
    std::unique_ptr<SL> library = SL::LoadFile(kLibraryPath);
    ASSERT_TRUE(library) << kLibraryPath;
    // An entry is found by its position alone, so the list must be exactly as long as the enum.
    // The literal 56 makes a change in the number of entries show up here.
    ASSERT_EQ(library->list.size(), size_t(SL::IDCount));
    EXPECT_EQ(SL::IDCount, 56);

    std::ifstream in(kLibraryPath);
    nlohmann::json document = nlohmann::json::parse(in);
    for (int i = 0; i < SL::IDCount; ++i) {
        const lstring& entry = library->list[size_t(i)];
        std::string name(SL::NameOf(static_cast<SL::ID>(i)));
        SCOPED_TRACE(name);
        // The loaded list holds only texts, so the names are compared in the JSON itself. A
        // shifted list would have the right length but give each id its neighbour's text.
        EXPECT_EQ(document["list"][size_t(i)]["name"], name);
        for (const std::string* text : {&entry.en, &entry.jp, &entry.id}) {
            EXPECT_FALSE(text->empty());
            // All markup resolved, and no line break but the fetched backslash-n.
            EXPECT_EQ(text->find_first_of("[]\r\n"), std::string::npos) << *text;
            // Each colour tag must be closed. Counting does not check the order of the tags, only
            // that none is left over.
            EXPECT_EQ(CountOf(*text, "<color=#"), CountOf(*text, "</color>")) << *text;
        }
        // The script of each text shows whether a language landed in the wrong slot, such as
        // Japanese in the Indonesian one.
        EXPECT_TRUE(HasJapaneseCharacter(entry.jp)) << entry.jp;
        EXPECT_FALSE(HasJapaneseCharacter(entry.en)) << entry.en;
        EXPECT_FALSE(HasJapaneseCharacter(entry.id)) << entry.id;
    }
}

// Ids are positions in the source, so an item inserted or moved there renumbers those behind it.
// These samples from the start, middle and end catch such a shift.
TEST(StringLibraryAsset, IdOrderIsTheDocumentedTable) {
    EXPECT_EQ(static_cast<int>(SL::ID::Ads_LoadFail), 0);
    EXPECT_EQ(static_cast<int>(SL::ID::Recomment_Check), 22);
    EXPECT_EQ(static_cast<int>(SL::ID::Setting), 35);
    EXPECT_EQ(static_cast<int>(SL::ID::Tutorial_Move003), 50);
    EXPECT_EQ(static_cast<int>(SL::ID::Yes), 52);
}

// Each test runs the real generator program in a temporary folder of its own, which is named after
// the test and removed with its contents afterwards.
class Generator : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("tosspan-sl-gen-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the generator starts. Writing the same name again replaces the old content, which the
        // loop over bad sources relies on.
        std::ofstream(folder / name) << text;
    }
    // Runs the generator on source.xml with snippets.xml; returns its exit status and its
    // error output in `output`.
    int Run(std::string& output) {
        // popen hands over standard output only; 2>&1 sends the error messages down the same pipe.
        std::string command = kGenerator + " --snippets " + (folder / "snippets.xml").string() + " --header " +
                              (folder / "_SL.h").string() + " --list " + (folder / "list.json").string() + " " +
                              (folder / "source.xml").string() + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return -1;
        // Output is appended, so the caller passes an empty string. It is read to the end before
        // pclose, so the generator cannot block on a full pipe.
        char buffer[512];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
        int status = pclose(pipe);
        // pclose returns a wait status, not the exit code itself, so it has to be unpacked. A pipe
        // that could not be opened and a generator that did not exit normally both give -1, which
        // no test takes for a refusal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::filesystem::path folder;
};

TEST_F(Generator, MissingSnippetFailsTheGeneration) {
    Write("snippets.xml", "<snippets><snippet id=\"Pan\"><english>pan</english></snippet></snippets>");
    // The English text resolves and only the Japanese one misspells the snippet. The message must
    // name item, language and snippet, and neither output file may be written.
    Write("source.xml", "<s><item id=\"A\"><english>[>Pan]</english><japanese>[>Pann]</japanese></item></s>");
    std::string output;
    EXPECT_EQ(Run(output), 1);
    EXPECT_NE(output.find("item \"A\" (japanese): no snippet named \"Pann\""), std::string::npos) << output;
    EXPECT_FALSE(std::filesystem::exists(folder / "list.json"));
    EXPECT_FALSE(std::filesystem::exists(folder / "_SL.h"));
}

TEST_F(Generator, RefusesIdsThatCannotNameAnEntry) {
    Write("snippets.xml", "<snippets/>");
    // In order: the same id twice, an id starting with a digit, an item without an id, and XML
    // that is never closed. The first three could not become distinct enumerators.
    for (const char* source : {"<s><item id=\"A\"/><item id=\"A\"/></s>", "<s><item id=\"2nd\"/></s>",
                               "<s><item/></s>", "<s><item id=\"A\">"}) {
        Write("source.xml", source);
        std::string output;
        EXPECT_EQ(Run(output), 1) << source;
    }
}

TEST_F(Generator, WritesEnumAndListInSourceOrder) {
    Write("snippets.xml", "<snippets><snippet id=\"P\"><english>R[p]</english><japanese>ぱ</japanese></snippet></snippets>");
    // Zed comes before Alpha on purpose, so sorting by name would show. R[p] gives the red tag,
    // the backslash-n passes through as two characters, and Alpha, without any text, still gets
    // its number.
    Write("source.xml",
          "<s><item id=\"Zed\"><english>z\\n[>P]</english><japanese>[>P]</japanese></item><item id=\"Alpha\"/></s>");
    std::string output;
    ASSERT_EQ(Run(output), 0) << output;
    std::ifstream in(folder / "list.json");
    nlohmann::json list = nlohmann::json::parse(in)["list"];
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["name"], "Zed");
    EXPECT_EQ(list[0]["en"], "z\\n<color=#ff1428>p</color>");
    EXPECT_EQ(list[0]["jp"], "ぱ");
    EXPECT_EQ(list[0]["id"], "");
    EXPECT_EQ(list[1]["name"], "Alpha");
    std::ifstream header(folder / "_SL.h");
    std::string text((std::istreambuf_iterator<char>(header)), std::istreambuf_iterator<char>());
    // The match includes the line break and the four-space indent, so it also depends on the
    // header's layout.
    EXPECT_NE(text.find("Zed = 0,\n    Alpha = 1,"), std::string::npos) << text;
}

}  // namespace
