/*
 * Checks a queue that runs coroutine jobs one at a time, frame by frame. Jobs write their start
 * and end frames to a shared log, and the tests compare that log after stepping the world. Two
 * separate things keep the queue from being clear: jobs, which also hold the save lock in Prefs,
 * and named holders, which delay the next start.
 */
#include "game/GeneralAsset/Jobs/ModalThread.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "game/GeneralAsset/Save/Prefs.h"
#include "game/GeneralAsset/Save/SaveControl.h"
#include "support/SceneService.h"
#include "support/TestWorld.h"

namespace {

class ModalThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::MakeService(&SceneServices::saveControl, "SaveControl");
        thread = testing_support::MakeService(&SceneServices::modalThread, "ModalThread");
        world.Frames(1);  // Start: the job loop begins
    }

    // A job that records the frame it starts in and ends after `frames` frames.
    std::function<engine::Routine()> Job(std::string name, int frames) {
        // The routine is made only when this callable is run, so nothing is logged while the job
        // merely waits.
        return [this, name, frames]() -> engine::Routine { return Run(this, name, frames); };
    }
    // A static coroutine with by-value parameters keeps its own copies in its frame. Were the
    // lambda itself the coroutine, its captures would live in the closure and could be gone after
    // a suspension.
    static engine::Routine Run(ModalThreadTest* self, std::string name, int frames) {
        self->log.push_back(name + "+" + std::to_string(self->world->time.frameCount));
        // With 0 frames the loop is skipped and both entries carry the same frame.
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
        self->log.push_back(name + "-" + std::to_string(self->world->time.frameCount));
    }
    int Frame() { return world->time.frameCount; }
    std::string F(int offset) { return std::to_string(Frame() + offset); }

    testing_support::TestWorld world;
    ModalThread* thread = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(ModalThreadTest, WithoutJobsOnlyTheHoldersDecide) {
    world.Frames(3);
    EXPECT_FALSE(Prefs::writeLock()) << "no job ever came: no save lock";
    EXPECT_TRUE(thread->IsClear());
    thread->Lock("UI_Option");
    thread->Lock("UI_Option");
    EXPECT_TRUE(thread->IsLocked());
    EXPECT_FALSE(thread->IsClear());
    thread->Unlock("UI_Option");
    EXPECT_TRUE(thread->IsClear()) << "one unlock removes the holder however often it locked";
    EXPECT_EQ(ModalThread::instance(), thread);
}

TEST_F(ModalThreadTest, JobsRunOneAtATimeAndTheNextStartsInTheFrameTheLastEnded) {
    thread->AddQueue("a", Job("a", 2));
    thread->AddQueue("b", Job("b", 1));
    EXPECT_EQ(thread->QueueCount(), 2);
    EXPECT_FALSE(thread->IsClear());
    // Worked out before stepping, because frameCount moves with the world; the first job starts in
    // the very next frame.
    std::string start = F(1);
    world.Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"a+" + start});
    EXPECT_TRUE(thread->isProcessing);
    EXPECT_TRUE(Prefs::writeLock()) << "the queue holds the save lock while it has jobs";
    world.Frames(6);
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[1].substr(0, 2), "a-");
    // The loop notices the end in the frame after it and starts the next job in that same frame.
    int aEnd = std::stoi(log[1].substr(2));
    EXPECT_EQ(log[2], "b+" + std::to_string(aEnd + 1));
    EXPECT_EQ(thread->QueueCount(), 0);
    EXPECT_FALSE(Prefs::writeLock());
    EXPECT_TRUE(thread->IsClear());
}

TEST_F(ModalThreadTest, AJobPutOnTopRunsNextBeforeOlderWaitingJobs) {
    thread->AddQueue("first", Job("first", 3));
    thread->AddQueue("older", Job("older", 0));
    world.Frames(1);
    // The job "first" is already running by now, so the top of the queue means ahead of "older",
    // not ahead of the running job.
    thread->AddQueueOnTop("urgent", Job("urgent", 0));
    world.Frames(8);
    std::vector<std::string> order;
    for (const std::string& entry : log)
        if (entry.find('+') != std::string::npos) order.push_back(entry.substr(0, entry.find('+')));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "urgent", "older"}));
}

TEST_F(ModalThreadTest, AHolderDelaysTheNextJobButNeverARunningOne) {
    thread->AddQueue("a", Job("a", 3));
    thread->AddQueue("b", Job("b", 0));
    world.Frames(1);
    thread->Lock("UI_Pause");
    world.Frames(10);
    ASSERT_EQ(log.size(), 2u) << "a finished although locked; b waits";
    EXPECT_EQ(log[1].substr(0, 2), "a-");
    thread->Unlock("UI_Pause");
    // 0.05 s falls short of the next look and the further 0.1 s passes it; b then starts and ends
    // in one frame, adding two entries.
    world.Seconds(0.05);
    EXPECT_EQ(log.size(), 2u) << "the next look at the holders comes 0.1 s after the last";
    world.Seconds(0.1);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(ModalThreadTest, EmptyListenersHearOncePerRunOfJobs) {
    int empties = 0;
    thread->onThreadEmpty.push_back([&] { ++empties; });
    world.Frames(5);
    EXPECT_EQ(empties, 0);
    thread->AddQueue("a", Job("a", 1));
    thread->AddQueue("b", Job("b", 1));
    world.Frames(10);
    // b was waiting when a ended, so the queue was not empty between them and the two jobs count
    // as one run.
    EXPECT_EQ(empties, 1);
    thread->AddQueue("c", Job("c", 0));
    world.Frames(5);
    EXPECT_EQ(empties, 2);
}

TEST_F(ModalThreadTest, RemoveCurrentMovesOnWithoutLettingTheOldJobEndTheNext) {
    // 1000 frames outlast the test, so this job never logs an end and the two entries expected
    // below are the two starts.
    thread->AddQueue("stuck", [this]() -> engine::Routine { return Run(this, "stuck", 1000); });
    thread->AddQueue("next", Job("next", 3));
    world.Frames(3);
    EXPECT_TRUE(thread->isProcessing);
    thread->RemoveCurrent();
    world.Frames(2);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].substr(0, 5), "next+");
    EXPECT_TRUE(thread->isProcessing) << "the next job runs although the stuck one still does";
    EXPECT_TRUE(Prefs::writeLock());
}

TEST_F(ModalThreadTest, SavedValuesWaitForTheQueueToEmpty) {
    thread->AddQueue("a", Job("a", 2));
    world.Frames(1);
    // Job a still runs and holds the save lock, so the value is kept back from the store until the
    // queue empties.
    Prefs::local().SaveData("during", int32_t(1));
    EXPECT_FALSE(engine::KeyValueStore::Current().HasKey("local/during"));
    world.Frames(5);
    EXPECT_EQ(engine::KeyValueStore::Current().GetInt("local/during"), 1);
    EXPECT_EQ(SaveControl::instance()->GetStatus(), "->");
}
