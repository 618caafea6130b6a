// A run that cannot save: another game holds the data folder, or the store could not be opened
// for writing at launch. The player is told once; nothing reaches the disk.
#include <gtest/gtest.h>

#include <filesystem>

#include "PrefsTesting.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/KeyValueStore.h"
#include "game/GeneralAsset/Prefs.h"
#include "game/GeneralAsset/SaveDataUtility.h"
#include "game/SL/lstring.h"
#include "support/FaultyDisk.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;

namespace {

// Progress flushed by an earlier run.
void EarlierRun(testing_support::TestWorld& world) {
    {
        engine::KeyValueStore store((world.dataDir() / engine::KeyValueStore::kFileName).string());
        store.SetInt("local/best", 7);
        store.SetString("local/best_type", "int");
        store.SetString(Prefs::keyName, Prefs::Serialize(std::vector<std::string>{"local/best"}));
        ASSERT_TRUE(store.Flush());
    }
}

// What a run that cannot save must still do, and must not do.
void ExpectNothingSaved(testing_support::TestWorld& world) {
    Prefs::Initialize();
    int32_t best = 0;
    EXPECT_TRUE(Prefs::local().LoadData("best", best));
    EXPECT_EQ(best, 7) << "the progress is read";
    Prefs::local().SaveData("best", int32_t(8));
    EXPECT_TRUE(Prefs::local().LoadData("best", best));
    EXPECT_EQ(best, 8) << "the game plays on in memory";
    Prefs::Write(true);
    EXPECT_FALSE(SaveDataUtility::SaveGlobal());
    EXPECT_FALSE(SaveDataUtility::Save("slot"));
    EXPECT_FALSE(fs::exists(world.dataDir() / "Save" / "global.save"));
    EXPECT_FALSE(fs::exists(world.dataDir() / "Save" / "slot.save"));
    EXPECT_EQ(prefs_testing::OnDisk()->GetInt("local/best"), 7) << "the store on disk is untouched";
}

}  // namespace

TEST(SaveBlock, SavingWorksWithNoMessage) {
    testing_support::TestWorld world;
    EXPECT_EQ(Prefs::saveBlock(), Prefs::SaveBlock::None);
    EXPECT_TRUE(Prefs::IsSaving());
    EXPECT_TRUE(Prefs::saveDisabledReason().en.empty());
    EXPECT_TRUE(SaveDataUtility::SaveGlobal());
}

TEST(SaveBlock, ASecondGameOnTheFolderIsToldAndSavesNothing) {
    testing_support::TestWorld world;
    EarlierRun(world);
    engine::DataFolderLock first(world.dataDir().string());  // the game already running
    ASSERT_TRUE(first.IsHeld());

    EXPECT_EQ(Prefs::saveBlock(), Prefs::SaveBlock::InUseElsewhere);
    lstring message = Prefs::saveDisabledReason();
    EXPECT_EQ(message.en, "The game is already running on this save data.\nProgress made here will not be saved.");
    EXPECT_FALSE(message.jp.empty());
    EXPECT_FALSE(message.id.empty());
    ExpectNothingSaved(world);
}

TEST(SaveBlock, AStoreTheDiskRefusedAtLaunchIsToldAndSavesNothing) {
    testing_support::TestWorld world;
    EarlierRun(world);
    {
        testing_support::FaultyDisk disk;
        disk.full = true;
        testing_support::LogCapture log;
        EXPECT_EQ(Prefs::saveBlock(), Prefs::SaveBlock::StoreUnwritable);
        EXPECT_EQ(log.ErrorCount(), 1u) << log.Dump();
    }
    // The disk has room again, but this run still saves nothing: the next launch will.
    EXPECT_NE(Prefs::saveDisabledReason().en.find("Progress will not be saved"), std::string::npos);
    ExpectNothingSaved(world);

    prefs_testing::RestartStore();
    EXPECT_EQ(Prefs::saveBlock(), Prefs::SaveBlock::None);
    Prefs::Initialize();
    int32_t best = 0;
    EXPECT_TRUE(Prefs::local().LoadData("best", best));
    EXPECT_EQ(best, 7);
}
