/*
 * Shows that a data folder has one holder at a time, across processes and also within one. Taking
 * the lock never waits: the loser gets an object that says the folder is held elsewhere and by
 * which process. The lock goes when its object is destroyed or its process dies, and tools can ask
 * whether a path lies inside a locked folder.
 */
#include "engine/storage/DataFolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "support/TestWorld.h"

namespace fs = std::filesystem;
using engine::DataFolderLock;

TEST(DataFolderLock, OneHolderPerFolderUntilItGoes) {
    testing_support::TestWorld world;
    const std::string folder = world.dataDir().string();
    // Held through a pointer so that the test can let go of the lock halfway through and try
    // again.
    auto first = std::make_unique<DataFolderLock>(folder);
    ASSERT_TRUE(first->IsHeld()) << first->Describe();
    EXPECT_TRUE(fs::exists(folder + "/" + DataFolderLock::kFileName));

    DataFolderLock second(folder);
    EXPECT_EQ(second.state(), DataFolderLock::State::HeldElsewhere);
    // Both locks live in this process, so the reported holder is the test's own id. The lock must
    // refuse a second object even here.
    EXPECT_EQ(second.holder(), long(::getpid()));
    EXPECT_EQ(second.Describe(), "The data folder " + folder + " is in use by another running instance (process " +
                                     std::to_string(::getpid()) + ").");

    first.reset();
    DataFolderLock third(folder);
    EXPECT_TRUE(third.IsHeld());
    EXPECT_EQ(&DataFolderLock::Of(*world), &DataFolderLock::Of(*world)) << "one per World";
}

// Two processes: the one that came second is told who holds the folder; when the holder dies
// (even killed), the lock is free again.
TEST(DataFolderLock, AnotherProcessHoldsItUntilItDies) {
    testing_support::TestWorld world;
    const std::string folder = world.dataDir().string();
    // The child writes one byte once it has tried to lock. Without waiting for it the parent might
    // get to the folder first.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        // The child never leaves the loop below and SIGKILL runs no destructors, so the later
        // release owes nothing to this object's cleanup.
        DataFolderLock lock(folder);
        char byte = lock.IsHeld() ? 'y' : 'n';
        (void)!::write(ready[1], &byte, 1);
        while (true) ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(byte, 'y');

    DataFolderLock mine(folder);
    EXPECT_EQ(mine.state(), DataFolderLock::State::HeldElsewhere);
    EXPECT_EQ(mine.holder(), long(child));

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Comes after waitpid, which returns once the child is really gone; trying right after the
    // kill could still find the lock held.
    DataFolderLock after(folder);
    EXPECT_TRUE(after.IsHeld());
}

TEST(DataFolderLock, ToolsFindTheLockedFolderAnOutputLiesIn) {
    testing_support::TestWorld world;
    const fs::path folder = world.dataDir();
    // No one holds the folder yet, so the answer is empty, and a path that does not exist is no
    // error.
    EXPECT_EQ(DataFolderLock::FindLockedFolder((folder / "Save/x.save/data.txt").string()), "");
    DataFolderLock lock(folder.string());
    fs::create_directories(folder / "Save" / "x.save");
    // The search climbs from the file through its parent folders to the locked one; the next
    // checks start at a subfolder and at the locked folder itself.
    EXPECT_EQ(DataFolderLock::FindLockedFolder((folder / "Save/x.save/data.txt").string()), folder.string());
    EXPECT_EQ(DataFolderLock::FindLockedFolder((folder / "Save").string()), folder.string());
    EXPECT_EQ(DataFolderLock::FindLockedFolder(folder.string()), folder.string());
}
