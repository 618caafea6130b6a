/*
 * Runs the auto-play mode in a small hand-stepped world and checks what it shows, logs and
 * switches. The fixture builds the canvas, the blocker and AutoPlay, and time moves only when a
 * test asks for frames, so delays can be checked to the frame. Entering creates the log panel and
 * sets mode flags that are read through static calls, and leaving undoes both. Tests that read the
 * panel therefore call Enter first.
 */
#include "game/AutoPlay/AutoPlay.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/AppPolicy.h"
#include "game/AutoPlay/UI_AutoPlay.h"
#include "game/GeneralAsset/Jobs/ModalThread.h"
#include "game/GeneralAsset/Panels/TogglableManager.h"
#include "game/GeneralAsset/Panels/UI_Blocker.h"
#include "game/GeneralAsset/Panels/UI_Fader.h"
#include "game/GeneralAsset/Save/SaveDataUtility.h"
#include "game/GeneralAsset/Panels/UI_Togglable.h"
#include "support/TestWorld.h"
#include "support/game/UiTestScene.h"
#include "game/UI/Common/UI_Button.h"
#include "support/LogCapture.h"

using namespace ui_test;

namespace {

// The world is declared first, so it exists before the constructor body fills it and is destroyed
// after the other members. The raw pointers are only borrowed: the fixture deletes none of them.
class AutoPlayTest : public ::testing::Test {
protected:
    AutoPlayTest() {
        canvas = MakeCanvas();
        blocker = MakeBlocker(canvas);
        autoPlay = AutoPlay::Build(canvas);
        Frames(1);
    }
    void Frames(int n) { world.Frames(n, kStep); }
    double Now() { return world->time.time; }
    // Counts panels in the whole world, so a duplicate shows up even though autoPlay->ui can refer
    // to only one.
    int Panels() { return int(engine::FindObjectsOfType<UI_AutoPlay>(true).size()); }

    testing_support::TestWorld world;
    testing_support::LogCapture log;  // the panel is built without a library: no pictures
    SoundProbe quiet;
    engine::GameObject* canvas;
    UI_Blocker* blocker;
    AutoPlay* autoPlay;
};

TEST_F(AutoPlayTest, EnteringTwiceKeepsOnePanelAndLogsTheActivationTwice) {
    int loops = 0;
    autoPlay->driver = [&loops](AutoPlay&) -> engine::Routine {
        // Counted before the first co_await, so the number means starts of the loop, not frames
        // spent in it.
        ++loops;
        for (;;) co_await engine::NextFrame();
    };
    engine::RoutineHandle first = autoPlay->Enter();
    ASSERT_TRUE(autoPlay->ui);
    UI_AutoPlay* panel = autoPlay->ui.get();
    EXPECT_EQ(panel->gameObject().name, "UI_AutoPlay");
    EXPECT_TRUE(AutoPlay::isActive());
    EXPECT_TRUE(engine::AppPolicy::Current().neverSleep);
    EXPECT_TRUE(engine::AppPolicy::Current().runInBackground);
    EXPECT_TRUE(first.IsRunning());

    engine::RoutineHandle second = autoPlay->Enter();
    EXPECT_FALSE(first.IsRunning());  // the loop started afresh
    EXPECT_TRUE(second.IsRunning());
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(autoPlay->ui.get(), panel);
    EXPECT_EQ(Panels(), 1);
    EXPECT_EQ(panel->textList, (std::vector<std::string>{"AutoPlay activated.", "AutoPlay activated."}));
    // Each entry is preceded by a line break, so the text also begins with one.
    EXPECT_EQ(panel->text->text(), "\nAutoPlay activated.\nAutoPlay activated.");

    panel->Fastforward();
    EXPECT_TRUE(AutoPlay::isFast());
    EXPECT_EQ(panel->btn_fast->text->text(), "Fast ON");

    // The panel's exit button prints the log and switches the mode off.
    log.Clear();
    panel->ButtonIsPressed("exit");
    // The blank line comes from two breaks: one ends the header, the other begins the panel text.
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "AUTO-----------\n\nAutoPlay activated.\nAutoPlay activated."));
    EXPECT_FALSE(second.IsRunning());
    EXPECT_FALSE(autoPlay->ui);
    EXPECT_FALSE(AutoPlay::isActive());
    EXPECT_FALSE(AutoPlay::isFast());
    EXPECT_FALSE(engine::AppPolicy::Current().neverSleep);
    EXPECT_FALSE(engine::AppPolicy::Current().runInBackground);
    // The reference in autoPlay is empty at once, but the object itself is checked for only after
    // a frame has passed.
    Frames(1);
    EXPECT_EQ(Panels(), 0);

    // Without a driver the base loop has no steps.
    autoPlay->driver = nullptr;
    EXPECT_FALSE(autoPlay->Enter().IsRunning());
}

TEST_F(AutoPlayTest, TheLogKeepsTheLast30LinesAndScrollsToTheNewest) {
    autoPlay->Enter();
    UI_AutoPlay* panel = autoPlay->ui.get();
    // The activation line plus these 30 make 31 entries, one over the limit, so exactly one is
    // dropped.
    for (int i = 1; i <= 30; ++i) AutoPlay::Log("line " + std::to_string(i));
    ASSERT_EQ(panel->textList.size(), 30u);
    EXPECT_EQ(panel->textList.front(), "line 1");  // "AutoPlay activated." has scrolled out
    AutoPlay::Log("line 31", {1, 0.5f, 0, 1});
    ASSERT_EQ(panel->textList.size(), 30u);
    EXPECT_EQ(panel->textList.front(), "line 2");
    // The colour is written as RGBA hex bytes: 0.5 * 255 = 127.5, rounded up to 128, gives 80.
    EXPECT_EQ(panel->textList.back(), "<color=#FF8000FF>line 31</color>");
    const std::string& shown = panel->text->text();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(shown.rfind("\nline 2\nline 3\n", 0), 0u);
    EXPECT_TRUE(shown.ends_with("\nline 30\n<color=#FF8000FF>line 31</color>")) << shown;

    // Scrolled to the bottom 0.1 s after the last line.
    panel->scrollRect->SetNormalizedPosition({0, 1});
    Frames(6);  // 0.094 s
    EXPECT_EQ(panel->scrollRect->normalizedPosition().y, 1);
    Frames(1);
    EXPECT_EQ(panel->scrollRect->normalizedPosition().y, 0);

    // Logging while the mode is off reaches no panel and does no harm.
    autoPlay->Exit();
    AutoPlay::Log("after");
}

TEST_F(AutoPlayTest, RunDelayedWaitsHalfASecondOnlyWhileTheModeIsOn) {
    int calls = 0;
    // Asked for while the mode is off, the call is dropped, not kept for later: twice the delay
    // passes without it.
    AutoPlay::RunDelayed([&] { ++calls; });
    Frames(64);  // one second
    EXPECT_EQ(calls, 0);

    autoPlay->Enter();
    AutoPlay::RunDelayed([&] { ++calls; });
    AutoPlay::RunDelayed(nullptr);
    autoPlay->Exit();  // what was asked for still happens
    // A frame is 1/64 s, so 31 frames make 0.484 s and the next reaches 0.5 s.
    Frames(31);
    EXPECT_EQ(calls, 0);
    Frames(1);  // 0.5 s
    EXPECT_EQ(calls, 1);
}

TEST_F(AutoPlayTest, WaitForIdleWaitsForAPausingPanelInHalfSecondStepsThenHalfASecondMore) {
    TogglableManager::instance()->Initialize();
    auto* pausing = MakePanel<UI_Togglable>("UI_Pausing", canvas);
    TogglableManager::instance()->Initialize(true);
    autoPlay->Enter();
    pausing->Show();
    Frames(20);  // shown, holding the job queue
    ASSERT_TRUE(AutoPlay::IsBlocked());

    const double start = Now();
    engine::RoutineHandle wait = autoPlay->StartRoutine("Wait", autoPlay->WaitForIdle());
    // No frame has run since StartRoutine, so the routine logs this before its first wait.
    EXPECT_EQ(autoPlay->ui->textList.back(), "Waiting...");
    world.Seconds(1.2, kStep);
    EXPECT_TRUE(wait.IsRunning());
    pausing->Hide();  // the queue is free once the fade-out is over (0.14 s)
    world.Seconds(0.2, kStep);
    ASSERT_FALSE(AutoPlay::IsBlocked());
    // Looked again at 1.5 s and found it free; needs 0.5 s more of it.
    while (wait.IsRunning() && Now() - start < 3) Frames(1);
    EXPECT_FALSE(wait.IsRunning());
    // Looks at 0, 0.5 and 1.0 s find the queue held, the one at 1.5 s finds it free, and the extra
    // half second ends at 2.0 s. The margin of 0.05 s is about three frames.
    EXPECT_GT(Now() - start, 2.0);
    EXPECT_LT(Now() - start, 2.05);
}

// Each cause is raised alone and cleared before the next, so a true answer can come only from the
// one under test.
TEST_F(AutoPlayTest, IsBlockedByTheBlockerTheFaderAndTheJobQueue) {
    EXPECT_FALSE(AutoPlay::IsBlocked());
    blocker->Enter();
    EXPECT_TRUE(AutoPlay::IsBlocked());
    blocker->Exit();
    EXPECT_FALSE(AutoPlay::IsBlocked());

    UI_Fader* fader = MakeFader(canvas);
    Frames(1);
    fader->SetFadeImmediate(0.5f);
    EXPECT_TRUE(AutoPlay::IsBlocked());
    fader->SetFadeImmediate(0);
    EXPECT_FALSE(AutoPlay::IsBlocked());

    ModalThread::instance()->Lock("Test");
    EXPECT_TRUE(AutoPlay::IsBlocked());
    ModalThread::instance()->Unlock("Test");
    // The queued job blocks before it has run a frame. Its inner lambda captures nothing, so the
    // coroutine does not depend on the temporary closure that started it.
    ModalThread::instance()->AddQueue(
        "job", [] { return []() -> engine::Routine { co_await engine::NextFrame(); }(); });
    EXPECT_TRUE(AutoPlay::IsBlocked());
    Frames(3);
    EXPECT_FALSE(AutoPlay::IsBlocked());
}

TEST_F(AutoPlayTest, SaveDataSavesTheProgressAsAFolder) {
    // The mode is never entered and no frame is run, so the save must work without the panel and
    // finish before the routine's first wait.
    autoPlay->StartRoutine("Save", autoPlay->SaveData("AutoRun"));
    EXPECT_TRUE(std::filesystem::exists(SaveDataUtility::GetDirectoryPath() + "/AutoRun.save/data.bin"));
}

}  // namespace
