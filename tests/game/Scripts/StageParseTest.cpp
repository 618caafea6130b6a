// A stage file as the asset library reads it (docs/stage-format.md).
#include "game/Scripts/Stage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "game/Lib/LibEntry.h"
#include "support/TestWorld.h"

namespace {

TEST(StageParse, ReadsTheFileAsWrittenWithTheDefaultsOfWhatItLeavesOut) {
    std::string error;
    // Both numbers are the largest accepted: 2147483647 is the top of a 32-bit int, and a flipNum
    // of 100 is refused in the next test.
    auto stage = Stage::FromJson("plain", R"({"title": "Plain", "requiredStars": 2147483647,
        "foods": [{"food": "Egg", "flipNum": 99, "seasonings": ["", "Salt"]}, {"food": "Toast"}]})", error);
    ASSERT_TRUE(stage) << error;
    EXPECT_EQ(stage->name, "plain");
    // A title given as a plain string fills all three languages.
    EXPECT_EQ(stage->title, lstring("Plain", "Plain", "Plain"));
    EXPECT_EQ(stage->requiredStars, 2147483647);
    EXPECT_FALSE(stage->forceUnlock);
    ASSERT_EQ(stage->entries.size(), 2u);
    EXPECT_EQ(stage->entries[0].flipNum, 99);
    // The list keeps its length and order, so "Salt" stays at index 1.
    EXPECT_EQ(stage->entries[0].seasoningIDs, (std::vector<std::string>{"", "Salt"}));
    EXPECT_EQ(stage->entries[1].kind, "Toast");
    EXPECT_EQ(stage->entries[1].flipNum, 0) << "the kind's own";
    // A list that was left out tests false, which keeps it distinct from one that was written.
    EXPECT_FALSE(stage->entries[1].seasoningIDs) << "the kind's own";

    stage = Stage::FromJson("en", R"({"title": {"en": "Only English", "id": "Hanya"}, "foods": [{"food": "Egg"}]})", error);
    ASSERT_TRUE(stage) << error;
    // The language the file leaves out falls back to the English text, while "id" keeps its own.
    EXPECT_EQ(stage->title, lstring("Only English", "Only English", "Hanya"));
}

// A count the file did not say exactly is refused with the key, not rounded or cut down (a float
// beyond an int's range would not even convert).
TEST(StageParse, RefusesCountsThatAreNotWholeNumbersInRange) {
    struct Case {
        const char* name;
        const char* json;
        // A piece of text that the error must contain, so a refusal for some other reason fails
        // the test.
        const char* reason;
    };
    // 4294967296 is 2 to the power of 32: cut down to 32 bits it would become 0 and look valid, so
    // the range has to be checked before the value is narrowed.
    const Case cases[] = {
        {"stars beyond an int, as a float", R"({"title": "T", "foods": [{"food": "Egg"}], "requiredStars": 4294967290e3})",
         "requiredStars"},
        {"stars beyond 32 bits", R"({"title": "T", "foods": [{"food": "Egg"}], "requiredStars": 4294967296})", "requiredStars"},
        {"negative stars", R"({"title": "T", "foods": [{"food": "Egg"}], "requiredStars": -1})", "requiredStars"},
        {"fractional flips", R"({"title": "T", "foods": [{"food": "Egg", "flipNum": 1.5}]})", "flipNum"},
        {"flips beyond an int", R"({"title": "T", "foods": [{"food": "Egg", "flipNum": 1e300}]})", "flipNum"},
        {"flips beyond 99", R"({"title": "T", "foods": [{"food": "Egg", "flipNum": 100}]})", "flipNum"},
        {"no foods", R"({"title": "T", "foods": []})", "foods"},
        {"a food that is not an object", R"({"title": "T", "foods": ["Egg"]})", "a food is"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(Stage::FromJson("bad", c.json, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(StageParse, TheLibraryAssetKeepsItsRecordUnderItsId) {
    testing_support::TestWorld world;
    // The process id in the name keeps test runs at the same time from sharing a file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("tosspan-stage-" + std::to_string(::getpid()) + ".json")).string();
    // The stream is a temporary that is destroyed at the end of this statement, which flushes and
    // closes the file before LoadLibAsset reads it.
    std::ofstream(path) << R"({"title": "Egg", "foods": [{"food": "Egg"}]})";
    LibEntry entry;
    entry.list = LibList::Stage;
    entry.id = "egg";
    entry.path = path;
    auto stage = Stage::LoadLibAsset(entry);
    // Removed before the fatal check, so a failed load leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(stage);
    // The address is built from the entry's list and id; the title "Egg" and the file's name play
    // no part.
    EXPECT_EQ(stage->prefs.address, "local/Stage/egg");
}

}  // namespace
