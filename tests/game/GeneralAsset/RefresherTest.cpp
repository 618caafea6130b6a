/*
 * Runs the Refresher inside a test World whose frames are advanced by hand. Listeners register
 * first; after Enter the Refresher calls one of them per frame, pauses about two seconds after a
 * full pass and starts over until Exit. Each listener notes the frame number of its calls, which
 * lets the tests check order and spacing. The Refresher also depends on ModalThread, whose locks
 * hold a pass back.
 */
#include "game/GeneralAsset/Jobs/Refresher.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "game/GeneralAsset/Jobs/ModalThread.h"
#include "support/LogCapture.h"
#include "support/SceneService.h"
#include "support/TestWorld.h"

namespace {

// Records the call before it throws, so a failing listener still shows that it had its turn.
class Listener : public engine::Component, public IRefresh {
public:
    // Points to a vector owned by the test and must be set before the first Refresh, as
    // AddListener does.
    std::vector<int>* frames = nullptr;
    bool fail = false;
    void Refresh() override {
        frames->push_back(world().time.frameCount);
        if (fail) throw std::runtime_error("listener broke");
    }
};

class RefresherTest : public ::testing::Test {
protected:
    void SetUp() override {
        refresher = testing_support::MakeService(&SceneServices::refresher, "Refresher");
        thread = testing_support::MakeService(&SceneServices::modalThread, "ModalThread");
        world.Frames(1);
    }
    Listener* AddListener(const std::string& name, std::vector<int>& frames) {
        Listener* listener = engine::GameObject::Create(name)->AddComponent<Listener>();
        listener->frames = &frames;
        refresher->Register(listener);
        return listener;
    }
    testing_support::TestWorld world;
    Refresher* refresher = nullptr;
    ModalThread* thread = nullptr;
};

}  // namespace

TEST_F(RefresherTest, OneListenerPerFrameAndAPassEveryTwoSeconds) {
    std::vector<int> a, b;
    AddListener("a", a);
    Listener* second = AddListener("b", b);
    refresher->Register(second);
    EXPECT_EQ(refresher->ListenerCount(), 2u) << "registered once";

    world.Frames(10);
    EXPECT_TRUE(a.empty()) << "nothing runs before Enter";
    refresher->Enter();
    world.Seconds(0.2);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    // Exactly one frame apart, in the order of registration.
    EXPECT_EQ(b[0], a[0] + 1);
    float firstPass = refresher->lastRefreshTime;
    EXPECT_GT(firstPass, 0.0f);
    world.Seconds(2.0);
    EXPECT_EQ(a.size(), 2u);
    EXPECT_GT(refresher->lastRefreshTime, firstPass);

    refresher->Exit();
    world.Seconds(3.0);
    EXPECT_EQ(a.size(), 2u);
}

TEST_F(RefresherTest, ErrorsAreLoggedDestroyedListenersDroppedAndBusyQueuesWaitedFor) {
    std::vector<int> a, b, c;
    Listener* broken = AddListener("Broken", a);
    broken->fail = true;
    Listener* doomed = AddListener("Doomed", b);
    AddListener("Last", c);
    // Destroying the object does not unregister the listener; the Refresher has to notice it when
    // its turn comes.
    engine::Destroy(&doomed->gameObject());
    // Locked before the pass begins, yet the first listener still runs: the wait comes after it.
    thread->Lock("UI_Pause");

    testing_support::LogCapture log;
    refresher->Enter();
    world.Seconds(0.5);
    EXPECT_EQ(a.size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Broken\nlistener broke")) << log.Dump();
    EXPECT_TRUE(c.empty()) << "the pass waits while the job queue is not clear";
    thread->Unlock("UI_Pause");
    world.Seconds(0.3);
    EXPECT_EQ(c.size(), 1u);
    EXPECT_EQ(refresher->ListenerCount(), 2u) << "the destroyed listener was dropped at its turn";
}

TEST_F(RefresherTest, BreakWaitAndRefreshImmediate) {
    std::vector<int> a;
    AddListener("a", a);
    refresher->Enter();
    world.Seconds(0.3);
    ASSERT_EQ(a.size(), 1u);
    // Ends the two-second pause early, so three frames are enough for another pass.
    refresher->BreakWait();
    world.Frames(3);
    EXPECT_EQ(a.size(), 2u) << "the next pass starts at once";

    testing_support::LogCapture log;
    refresher->RefreshImmediate();
    EXPECT_EQ(a.size(), 3u) << "in this same frame";
    EXPECT_TRUE(refresher->resetRefresh);
}
