// A run that cannot save: another game holds the data folder, or the store could not be opened
// for writing at launch. The player is told once; nothing reaches the disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PrefsTesting.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/KeyValueStore.h"
#include "game/GeneralAsset/Save/Prefs.h"
#include "game/GeneralAsset/Save/SaveDataUtility.h"
#include "game/SL/lstring.h"
#include "support/FaultyDisk.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"
#include "support/game/MainSceneWorld.h"
#include "game/GeneralAsset/Basics/GameEvents.h"
#include "game/GeneralScripts/FocusManager.h"
#include "game/UI/UI_Dialogue/UI_Dialogue.h"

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

// Without the folder's lock a second game would go unseen, and the one to quit last would write
// its index over the other's nodes: the run only reads, as a second game does.
TEST(SaveBlock, AFolderThatCannotBeLockedIsOnlyRead) {
    testing_support::TestWorld world;
    EarlierRun(world);
    fs::create_directory(world.dataDir() / engine::DataFolderLock::kFileName);  // a folder, not a file
    EXPECT_EQ(Prefs::saveBlock(), Prefs::SaveBlock::FolderUnlockable);
    EXPECT_NE(engine::KeyValueStore::Current().Problem().find("cannot be locked"), std::string::npos)
        << engine::KeyValueStore::Current().Problem();
    lstring message = Prefs::saveDisabledReason();
    EXPECT_NE(message.en.find("cannot be locked"), std::string::npos) << message.en;
    EXPECT_EQ(message.en.find("Free some storage"), std::string::npos) << "not a full disk";
    EXPECT_FALSE(message.jp.empty());
    EXPECT_FALSE(message.id.empty());
    ExpectNothingSaved(world);
}

// SQLite cannot open a path of more than 504 characters; the player is told that, not to free
// some storage.
TEST(SaveBlock, AStorePathTooLongForTheStoreIsNamed) {
    testing_support::TestWorld world;
    fs::path folder = world.dataDir();
    const size_t wanted = engine::KeyValueStore::MaxPathLength() + 1 - std::string("/store.sqlite").size();
    while (folder.string().size() + 1 < wanted) folder /= std::string(std::min<size_t>(100, wanted - folder.string().size() - 1), 'd');
    ASSERT_EQ(folder.string().size(), wanted);
    world->SetDataDir(folder.string());
    testing_support::LogCapture log;
    EXPECT_EQ(Prefs::saveBlock(), Prefs::SaveBlock::PathTooLong);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "characters long")) << log.Dump();
    lstring message = Prefs::saveDisabledReason();
    EXPECT_NE(message.en.find("too long"), std::string::npos) << message.en;
    EXPECT_EQ(message.en.find("Free some storage"), std::string::npos);
    EXPECT_FALSE(message.jp.empty());
    EXPECT_FALSE(message.id.empty());
}

// A flush that fails after start-up (the disk filled during play) is told once, with the words
// told at launch; the game plays on.
TEST(SaveBlock, AFlushThatFailsDuringPlayIsToldOnce) {
    MainSceneWorld main;
    std::vector<std::string> messages;
    GameEvents::SetListener([&](const GameEvent& e) {
        if (e.name != "Message") return;
        if (const GameEvent::Value* text = e.Find("text")) messages.push_back(std::get<std::string>(*text));
    });
    const std::string told = Prefs::saveDisabledReason(Prefs::SaveBlock::StoreUnwritable).value();
    auto toldCount = [&] { return std::count(messages.begin(), messages.end(), told); };
    ASSERT_TRUE(Prefs::IsSaving());
    Prefs::local().SaveData("coins", int32_t(3));
    FocusManager::instance()->OnApplicationPause(true);  // a flush that works
    main.world.Seconds(3);
    EXPECT_EQ(toldCount(), 0);
    EXPECT_FALSE(Prefs::FlushFailedThisRun());
    {
        testing_support::FaultyDisk disk;
        prefs_testing::RestartStore();  // the store opens again, through the disk that fills up
        ASSERT_TRUE(Prefs::IsSaving());
        disk.full = true;
        testing_support::LogCapture log;
        Prefs::local().SaveData("coins", int32_t(4));
        FocusManager::instance()->OnApplicationPause(true);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "flush failed")) << log.Dump();
        EXPECT_TRUE(Prefs::FlushFailedThisRun());
        main.world.Seconds(3);
        EXPECT_EQ(toldCount(), 1) << "the player is told";
        UI_Dialogue* dialogue = UI_Dialogue::instance();
        ASSERT_NE(dialogue, nullptr);
        for (int i = 0; i < 10 && dialogue->isProcessing; ++i) {
            dialogue->Click();
            main.world.Seconds(1);
        }
        EXPECT_FALSE(dialogue->isProcessing);
        FocusManager::instance()->OnApplicationFocus(true);  // fails again
        main.world.Seconds(3);
        EXPECT_EQ(toldCount(), 1) << "once per run";
        prefs_testing::RestartStore();  // closes the database before the disk goes
    }
    GameEvents::SetListener({});
    EXPECT_EQ(prefs_testing::OnDisk()->GetInt("local/coins"), 3) << "what the first flush wrote is kept";
}
