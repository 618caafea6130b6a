// The painted textures read on first use or all at once beforehand (the main scene's
// preloader): either way the same texture, with its wrap and mipmaps from the manifest, and a
// missing file is told once and drawn grey. A list that stops being readable half-way leaves no
// half of a table behind.
#include "game/Scripts/ArtTextures.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Texture2D.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

constexpr const char* kManifest = R"({"textures": [
  {"id": "tile", "file": "tile.png", "wrap": "repeat"},
  {"id": "badge", "file": "badge.png", "alpha": true},
  {"id": "gone", "file": "gone.png"}]})";

class ArtTexturesTest : public ::testing::Test {
protected:
    ArtTexturesTest() {
        for (const char* name : {"tile.png", "badge.png"}) {
            engine::Texture2D picture(8, 4);
            picture.SetPixel32(1, 2, engine::Color32(200, 10, 30, 255));
            EXPECT_TRUE(picture.SaveToFile((world.dataDir() / name).string()));
        }
        art().LoadManifest(kManifest, world.dataDir().string());
    }
    ArtTextures& art() { return ArtTextures::Current(); }

    testing_support::TestWorld world;
};

TEST_F(ArtTexturesTest, PreloadedTexturesAreTheOnesGetHandsOutWithTheManifestsSettings) {
    testing_support::LogCapture log;
    art().Preload();
    EXPECT_EQ(log.ErrorCount(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Texture gone (gone.png) not loaded"));
    auto tile = art().Get("tile");
    ASSERT_TRUE(tile);
    EXPECT_EQ(art().Get("tile"), tile);
    EXPECT_EQ(tile->width(), 8);
    EXPECT_EQ(tile->GetPixel32(1, 2), engine::Color32(200, 10, 30, 255));
    EXPECT_EQ(tile->wrapMode, engine::WrapMode::Repeat);
    EXPECT_TRUE(tile->hasMipmaps());
    auto badge = art().Get("badge");
    EXPECT_EQ(badge->wrapMode, engine::WrapMode::Clamp);
    EXPECT_FALSE(badge->hasMipmaps());  // a sprite stays crisp
    EXPECT_EQ(art().Get("gone")->width(), 2);  // the grey stand-in
    EXPECT_EQ(log.ErrorCount(), 1u) << "told once";
    art().Preload();  // nothing left to read
    EXPECT_EQ(art().Get("tile"), tile);
}

TEST_F(ArtTexturesTest, WithoutPreloadingGetReadsTheSameTexture) {
    auto tile = art().Get("tile");
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->GetPixel32(1, 2), engine::Color32(200, 10, 30, 255));
    EXPECT_EQ(tile->wrapMode, engine::WrapMode::Repeat);
    EXPECT_TRUE(tile->hasMipmaps());
    art().Preload();  // reads only what is still missing
    EXPECT_EQ(art().Get("tile"), tile);
}

}  // namespace

TEST(ArtTextures, AListReadHalfWayLeavesAnEmptyTable) {
    ArtTextures art;
    const std::string root = TOSSPAN_BUILD_ASSET_DIR;
    art.LoadManifest(R"({"textures": [{"id": "egg", "file": "textures/egg_raw.png"}],
                         "foods": {"Egg": {"raw": "egg"}}, "particles": {"smoke": "egg"}})",
                     root);
    ASSERT_TRUE(art.hasManifest());
    ASSERT_TRUE(art.Has("egg"));
    ASSERT_NE(art.Food("Egg"), nullptr);

    testing_support::LogCapture log;
    // The first texture reads; the second's id is a number, and the rest is never reached.
    art.LoadManifest(R"({"textures": [{"id": "egg", "file": "textures/egg_raw.png"}, {"id": 5}],
                         "foods": {"Egg": {"raw": "egg"}}, "particles": {"smoke": "egg"}})",
                     root);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Art manifest unreadable")) << log.Dump();
    EXPECT_FALSE(art.hasManifest());
    EXPECT_FALSE(art.Has("egg")) << "half of the list was kept";
    EXPECT_EQ(art.Food("Egg"), nullptr);
    EXPECT_EQ(art.Particle("smoke"), "");
}
