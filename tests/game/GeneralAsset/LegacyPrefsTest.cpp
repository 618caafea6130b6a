/*
 * Checks that each value is stored under prefix, key and kind joined by underscores, so "best"
 * saved as int32_t with the prefix "stage" becomes stage_best_int. Raw reads from the store pin
 * those names, then the same object loads the values back through references.
 */
#include "game/GeneralAsset/Save/LegacyPrefs.h"

#include <gtest/gtest.h>

#include "engine/storage/KeyValueStore.h"
#include "support/TestWorld.h"

TEST(LegacyPrefs, KeysCarryPrefixIdAndKindAndMissingKeysKeepTheCallersValue) {
    testing_support::TestWorld world;
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    LegacyPrefs stage("stage");
    stage.SaveData("best", int32_t(10));
    stage.SaveData("ratio", 0.25f);
    stage.SaveData("name", "pancake");
    stage.SaveData("done", true);
    EXPECT_EQ(store.GetInt("stage_best_int"), 10);
    EXPECT_EQ(store.GetFloat("stage_ratio_float"), 0.25f);
    EXPECT_EQ(store.GetString("stage_name_string"), "pancake");
    EXPECT_EQ(store.GetInt("stage_done_bool"), 1);

    int32_t best = 0;
    float ratio = 0;
    std::string name;
    bool done = false;
    stage.LoadData("best", best);
    stage.LoadData("ratio", ratio);
    stage.LoadData("name", name);
    stage.LoadData("done", done);
    EXPECT_EQ(best, 10);
    EXPECT_EQ(ratio, 0.25f);
    EXPECT_EQ(name, "pancake");
    EXPECT_TRUE(done);

    // 77 was never saved, so finding it afterwards shows that loading a missing key leaves the
    // variable alone.
    int32_t untouched = 77;
    stage.LoadData("missing", untouched);
    EXPECT_EQ(untouched, 77);
    EXPECT_TRUE(stage.CheckData("done"));
    EXPECT_FALSE(stage.CheckData("missing"));
    EXPECT_FALSE(LegacyPrefs("other").CheckData("best"));
}
