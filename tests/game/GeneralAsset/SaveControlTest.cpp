// The tree write, the write lock through SaveControl, and the save triggers of FocusManager.
#include "game/GeneralAsset/Save/SaveControl.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "PrefsTesting.h"
#include "engine/core/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "game/GeneralAsset/Save/Prefs.h"
#include "game/GeneralScripts/FocusManager.h"
#include "support/SceneService.h"
#include "support/TestWorld.h"

using engine::KeyValueStore;

namespace {

// Gives each test a fresh world with the two save services in it. The tests compare three places:
// the Prefs tree, the open store returned by store(), and what prefs_testing::OnDisk() finds
// flushed. A value can be in one and not yet in the next.
class SaveControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::MakeService(&SceneServices::saveControl, "SaveControl");
        testing_support::MakeService(&SceneServices::focusManager, "FocusManager");
    }
    testing_support::TestWorld world;
    KeyValueStore& store() { return KeyValueStore::Current(); }
    // Decoded anew from the store's text on each call, so it shows what the last write put there,
    // not what the tree holds now.
    std::vector<std::string> Index() {
        return Prefs::Deserialize<std::vector<std::string>>(store().GetString(Prefs::keyName));
    }
    bool Indexed(const std::string& path) {
        std::vector<std::string> index = Index();
        return std::find(index.begin(), index.end(), path) != index.end();
    }
};

}  // namespace

TEST_F(SaveControlTest, WritesWaitForTheLastHolder) {
    SaveControl::Lock("A");
    SaveControl::Lock("B");
    EXPECT_TRUE(Prefs::writeLock());
    // Under the lock a save changes only the tree and marks the node pending; the store learns of
    // it later.
    Prefs::local().SaveData("score", int32_t(5));
    EXPECT_TRUE(Prefs::GetNode("local/score")->isPending);
    EXPECT_FALSE(store().HasKey("local/score"));
    EXPECT_FALSE(Indexed("local/score")) << "a node made under the lock is not in the index yet";

    SaveControl::Unlock("A");
    EXPECT_TRUE(Prefs::writeLock()) << "B still holds the lock";
    EXPECT_FALSE(store().HasKey("local/score"));
    EXPECT_EQ(SaveControl::instance()->GetStatus(), "->[B, 2]");

    SaveControl::Unlock("B");
    EXPECT_FALSE(Prefs::writeLock());
    // No write is asked for here: releasing the last holder does it, and clears the pending mark.
    EXPECT_EQ(store().GetInt("local/score"), 5);
    EXPECT_FALSE(Prefs::GetNode("local/score")->isPending);
    EXPECT_TRUE(Indexed("local/score"));
    EXPECT_FALSE(prefs_testing::OnDisk()->HasKey("local/score")) << "the unlocking write does not flush";
}

TEST_F(SaveControlTest, ADeletionUnderTheLockReachesTheStoreAtTheUnlockingWrite) {
    Prefs::local().SaveData("old", int32_t(1));
    Prefs::Write(false);
    ASSERT_TRUE(Indexed("local/old"));

    SaveControl::Lock("Dialog");
    // The nodes leave the tree at once, but the store keeps its copy until a write is let through,
    // so value and index entry stay together meanwhile.
    Prefs::local().Delete();
    Prefs::Write(false);  // a locked write loses nothing and removes nothing
    EXPECT_TRUE(store().HasKey("local/old"));
    EXPECT_TRUE(Indexed("local/old"));

    SaveControl::Unlock("Dialog");
    EXPECT_FALSE(store().HasKey("local/old"));
    // The type is stored under a key of its own beside the value, and both have to go.
    EXPECT_FALSE(store().HasKey("local/old_type"));
    EXPECT_FALSE(Indexed("local/old"));
    Prefs::Write(false);
    EXPECT_FALSE(Indexed("local/old")) << "absent from the index from then on";
}

TEST_F(SaveControlTest, ForcedWritesPassThroughTheLockAndLeaveItAsItWas) {
    SaveControl::Lock("A");
    Prefs::local().SaveData("pending", int32_t(3));
    // Reaches the disk, not just the store, although A still holds the lock.
    Prefs::ForceWrite();
    EXPECT_TRUE(Prefs::writeLock());
    EXPECT_EQ(prefs_testing::OnDisk()->GetInt("local/pending"), 3);

    Prefs::UnlockAndWrite();
    EXPECT_TRUE(Prefs::writeLock()) << "UnlockAndWrite locks again";
    SaveControl::Unlock("A");
    EXPECT_FALSE(Prefs::writeLock());
    // It locks again only if it found the lock set; otherwise this call would leave writing locked
    // with no holder to release it.
    Prefs::UnlockAndWrite();  // unlocked: nothing
    EXPECT_FALSE(Prefs::writeLock());
}

TEST_F(SaveControlTest, LockWritingAloneRefreshesOnlyTheIndex) {
    Prefs::local().SaveData("a", int32_t(1));
    // Taken directly on Prefs, with no SaveControl holder, so UnlockWriting below is enough to
    // release it and write the pending 2 over the stored 1.
    Prefs::LockWriting();
    Prefs::local().SaveData("a", int32_t(2));
    Prefs::LockWriting();  // already locked: nothing
    EXPECT_EQ(store().GetInt("local/a"), 1);
    EXPECT_EQ(Prefs::DebugLabel(), "writelock : True");
    std::string drawn;
    // Hands the drawing callback the same text that DebugLabel returns.
    Prefs::OnDebugGUI([&](std::string_view text) { drawn = text; });
    EXPECT_EQ(drawn, "writelock : True");
    Prefs::UnlockWriting();
    EXPECT_EQ(store().GetInt("local/a"), 2);
    EXPECT_EQ(Prefs::DebugLabel(), "writelock : False");
}

// Walks through each application event before and after allowSave is set. Once it is set, going to
// the background and regaining focus save, while their opposites do not.
TEST_F(SaveControlTest, FocusEventsSaveOnlyOnceStartUpAllowsIt) {
    FocusManager* focus = FocusManager::instance();
    ASSERT_NE(focus, nullptr);
    Prefs::local().SaveData("progress", int32_t(1));

    world->SendApplicationPause(true);
    world->SendApplicationFocus(true);
    world->SendApplicationQuit();
    EXPECT_FALSE(prefs_testing::OnDisk()->HasKey("local/progress")) << "start-up has not finished";

    focus->allowSave = true;
    world->SendApplicationPause(false);  // coming back does not save
    world->SendApplicationFocus(false);  // losing focus does not save
    EXPECT_FALSE(prefs_testing::OnDisk()->HasKey("local/progress"));
    world->SendApplicationPause(true);
    EXPECT_EQ(prefs_testing::OnDisk()->GetInt("local/progress"), 1);

    // A new value is needed, since the 1 already on disk could not show that gaining focus saved
    // anything.
    Prefs::local().SaveData("progress", int32_t(2));
    world->SendApplicationFocus(true);
    EXPECT_EQ(prefs_testing::OnDisk()->GetInt("local/progress"), 2);
}

// "before" is in the store when the lock is taken and "during" only in the tree. The pause flushes
// neither; the quit flushes the store as it stands, so "before" arrives and "during" does not.
TEST_F(SaveControlTest, WhileLockedBackgroundSavesNothingButQuitFlushesWhatWasWritten) {
    FocusManager::instance()->allowSave = true;
    Prefs::local().SaveData("before", int32_t(1));
    SaveControl::Lock("ModalThread");
    Prefs::local().SaveData("during", int32_t(2));

    world->SendApplicationPause(true);
    EXPECT_FALSE(prefs_testing::OnDisk()->HasKey("local/before"));

    world->SendApplicationQuit();
    std::unique_ptr<KeyValueStore> disk = prefs_testing::OnDisk();
    EXPECT_EQ(disk->GetInt("local/before"), 1);
    EXPECT_FALSE(disk->HasKey("local/during"));
    // Index and values must agree on disk: an entry for "during" would name a node that has no
    // stored value.
    std::vector<std::string> index =
        Prefs::Deserialize<std::vector<std::string>>(disk->GetString(Prefs::keyName));
    EXPECT_NE(std::find(index.begin(), index.end(), "local/before"), index.end());
    EXPECT_EQ(std::find(index.begin(), index.end(), "local/during"), index.end());
}
