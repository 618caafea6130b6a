// The texture list is read whole or not at all: a list that stops being readable half-way
// leaves no half of a table behind.
#include <gtest/gtest.h>

#include "game/Scripts/ArtTextures.h"
#include "support/LogCapture.h"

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
