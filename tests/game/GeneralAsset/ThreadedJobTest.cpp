/*
 * Tests ThreadedJob, which runs work on a worker thread and finishes it on the main thread from
 * Update, and two jobs built on it that encode preference nodes. A test starts a job, waits until
 * IsDone and then calls Update, which runs the finishing step. Failures and aborts also have to
 * bring a job to its end.
 */
#include "game/GeneralAsset/Basics/ThreadedJob.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "game/GeneralAsset/Save/BinaryJob.h"
#include "game/GeneralAsset/Save/SaveJob.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

class CountingJob : public ThreadedJob {
public:
    // Joining has to happen here, not in the base class: the worker uses this class's members and
    // override, which are gone by the time the base destructor runs.
    ~CountingJob() override { Join(); }
    // Atomic because the main thread sets it while the worker polls it. The plain fail flag is set
    // before Start instead.
    std::atomic<bool> release{false};
    bool fail = false;
    int finished = 0;  // main thread only
    // Written by the worker and read by the test once Update has returned true.
    int result = 0;

protected:
    // Holds the job open until the test lets it go, so that the unfinished state can be observed.
    // An abort leaves the same loop.
    void ThreadFunction() override {
        while (!release && !IsAbortRequested()) std::this_thread::yield();
        if (fail) throw std::runtime_error("disk on fire");
        result = 42;
    }
    void OnFinished() override { ++finished; }
};

// Gives up after about ten seconds or more, so the caller's next check must show whether the job
// ended. It polls IsDone instead of Update, which would count as a finish.
void WaitDone(const ThreadedJob& job) {
    for (int i = 0; i < 10000 && !job.IsDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

TEST(ThreadedJob, FinishesOnTheMainThreadOnEveryUpdateAfterItIsDone) {
    testing_support::TestWorld world;
    CountingJob job;
    EXPECT_FALSE(job.Update());
    job.Start();
    EXPECT_FALSE(job.Update());
    EXPECT_EQ(job.finished, 0);
    job.release = true;
    WaitDone(job);
    EXPECT_TRUE(job.Update());
    EXPECT_TRUE(job.Update());
    EXPECT_EQ(job.finished, 2) << "every call after completion finishes again";
    EXPECT_EQ(job.result, 42);
}

TEST(ThreadedJob, AFailureStaysOnTheWorkerAndTheJobStillEnds) {
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    CountingJob job;
    job.fail = true;
    job.release = true;
    job.Start();
    WaitDone(job);
    // A job that threw still counts as finished; the log carries the exception's message.
    EXPECT_TRUE(job.Update());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "disk on fire"));
}

TEST(ThreadedJob, AbortStopsAPollingJobAndWaitForEndsWithIt) {
    testing_support::TestWorld world;
    CountingJob job;
    job.Start();
    engine::RoutineHandle waiting = engine::Routine::Run(job.WaitFor());
    world.Frames(2);
    EXPECT_TRUE(waiting.IsRunning());
    job.Abort();
    // Already done when Abort returns, although release was never set.
    EXPECT_TRUE(job.IsDone());
    world.Frames(2);
    EXPECT_FALSE(waiting.IsRunning());
    // The waiting routine finished the job, as this test never calls Update itself.
    EXPECT_EQ(job.finished, 1);
}

TEST(SaveJob, EncodesItsNodeOffTheMainThread) {
    testing_support::TestWorld world;
    Prefs::Node node("local/x");
    node.SetValue(std::string("value"));
    SaveJob job(node);
    std::optional<std::string> received;
    job.onFinished = [&](const std::optional<std::string>& serial) { received = serial; };
    job.Start();
    WaitDone(job);
    ASSERT_TRUE(job.Update());
    ASSERT_TRUE(received);
    EXPECT_TRUE(job.errorMessage.empty());
    // Even a single node is encoded as a list of nodes.
    std::vector<Prefs::Node> decoded = Prefs::Deserialize<std::vector<Prefs::Node>>(*received);
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0], node);
}

TEST(BinaryJob, WritesADataFileAndHandsBackNothing) {
    testing_support::TestWorld world;
    std::string path = (world.dataDir() / "data.bin").string();
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the job opens the file.
    std::ofstream(path) << std::string(5000, 'x');  // an older, longer file is replaced
    Prefs::Node node("local/y");
    node.SetValue(int32_t(3));
    BinaryJob job({node}, path);
    bool called = false;
    job.onFinished = [&](const std::optional<std::string>& serial) {
        called = true;
        EXPECT_FALSE(serial);
    };
    job.Start();
    WaitDone(job);
    ASSERT_TRUE(job.Update());
    EXPECT_TRUE(called);
    EXPECT_TRUE(job.errorMessage.empty());
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    std::optional<std::vector<Prefs::Node>> nodes = PrefsGeneric<std::vector<Prefs::Node>>::Decode(bytes);
    ASSERT_TRUE(nodes);
    EXPECT_EQ((*nodes)[0], node);

    // The folder does not exist, so the write fails. The job still ends, with no onFinished set,
    // and reports through errorMessage.
    BinaryJob nowhere({node}, (world.dataDir() / "no/such/folder/data.bin").string());
    nowhere.Start();
    WaitDone(nowhere);
    EXPECT_TRUE(nowhere.Update());
    EXPECT_FALSE(nowhere.errorMessage.empty());
}
