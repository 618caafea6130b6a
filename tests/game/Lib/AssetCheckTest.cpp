/*
 * Runs AssetCheck::FindMissing over a small source tree and build tree written to a temporary
 * folder. The lists sit in the source root, while the files they name may lie in either root. A
 * file is reported with its list, and a list that cannot be read is reported as a missing file
 * itself.
 */
#include "game/Lib/AssetCheck.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class AssetCheckTest : public testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's files.
    fs::path data = fs::temp_directory_path() / ("tosspan-assetcheck-" + std::to_string(::getpid()));
    fs::path built = data / "built";
    fs::path source = data / "source";
    void SetUp() override { fs::remove_all(data); }
    void TearDown() override { fs::remove_all(data); }
};

// A source tree with its lists, a build tree that made only part of what they name: the check
// names each file not found in either root, once, with the list that names it.
TEST_F(AssetCheckTest, NamesEveryListedFileThatNoRootHolds) {
    // The two icons share one file, which must give one result, and the stage entry names no file,
    // so there is nothing to look for.
    Write(source / "lib.json", R"({"version": 1,
        "audioClip": [{"id": "flip", "file": "sounds/flip.wav"}],
        "food": [{"id": "Egg", "file": "foods/egg.json"}],
        "icon": [{"id": "Star", "file": "ui/icon_star.png"}, {"id": "Star2", "file": "ui/icon_star.png"}],
        "stage": [{"id": "1-1"}]})");
    Write(source / "foods/egg.json", "{}");
    // The "file" under "foods" must be ignored, since it lies outside the "textures" array.
    Write(source / "art/textures.json", R"({"textures": [{"id": "egg_raw", "file": "textures/egg_raw.png"},
        {"id": "pan", "file": "textures/pan.png"}], "foods": {"egg": {"file": "not a texture entry"}}})");
    Write(built / "textures/pan.png", "png");
    // flip.wav is listed here a second time; it stays credited to lib.json, the first list that
    // names it.
    Write(source / "audio/clips.json", R"({"clips": [{"id": "flip", "file": "sounds/flip.wav"}],
        "music": [{"id": "CookingTime", "file": "sounds/cooking_time.wav"}]})");
    Write(built / "sounds/cooking_time.wav", "wav");

    const auto missing = AssetCheck::FindMissing({built, source});
    ASSERT_EQ(missing.size(), 3u);
    EXPECT_EQ(missing[0].file, "sounds/flip.wav");
    EXPECT_EQ(missing[0].listedIn, "lib.json");
    EXPECT_EQ(missing[1].file, "ui/icon_star.png");
    EXPECT_EQ(missing[2].file, "textures/egg_raw.png");
    EXPECT_EQ(missing[2].listedIn, "art/textures.json");

    Write(built / "sounds/flip.wav", "wav");
    Write(built / "ui/icon_star.png", "png");
    Write(built / "textures/egg_raw.png", "png");
    EXPECT_TRUE(AssetCheck::FindMissing({built, source}).empty());
}

TEST_F(AssetCheckTest, AMissingOrUnreadableListIsMissingItself) {
    Write(source / "lib.json", "{ not json");
    Write(source / "audio/clips.json", R"({"clips": []})");
    const auto missing = AssetCheck::FindMissing({built, source});
    // An empty "clips" array is a valid list without "music", so clips.json adds nothing;
    // textures.json was not written at all.
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0].file, "lib.json");
    EXPECT_EQ(missing[1].file, "art/textures.json");
}

}  // namespace
