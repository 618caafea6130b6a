#include "game/GeneralAsset/Devtools/Devtools.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/UISystem.h"
#include "game/AutoPlay/AutoPlay.h"
#include "game/GeneralAsset/Save/Prefs.h"
#include "support/game/UiTestScene.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

using engine::KeyCode;

// Frames of 10 ms, so tap gaps are exact numbers of frames.
constexpr double kDt = 0.01;
constexpr glm::vec2 kScreen{540, 960};

class DevtoolsTest : public ::testing::Test {
protected:
    DevtoolsTest() {
        canvas = ui_test::MakeCanvas(kScreen);
        devtools = engine::GameObject::Create("Devtools")->AddComponent<Devtools>();
        Frames(1);
    }

    engine::Input& In() { return engine::Input::Current(); }
    void Frames(int n) { world.Frames(n, kDt); }
    void Wait(double seconds) { Frames(int(seconds / kDt + 0.5)); }

    // One press of the activation key (down this frame, up the next).
    void KeyTap() {
        In().SetKey(KeyCode::BackQuote, true);
        Frames(1);
        In().SetKey(KeyCode::BackQuote, false);
    }
    // One press of the pointer at a point in viewport units (0 bottom, 1 top).
    void PointerTap(float height, float across = 0.5f) {
        const glm::vec2 screen = In().screenSize();
        In().SetMousePosition({screen.x * across, screen.y * height});
        In().SetMouseButton(0, true);
        Frames(1);
        In().SetMouseButton(0, false);
    }
    // A first tap, then one tap after each gap; whether the console was open after each tap.
    std::vector<bool> Rhythm(const std::vector<double>& gaps, float height = -1) {
        auto tap = [&] { height < 0 ? KeyTap() : PointerTap(height); };
        std::vector<bool> open;
        Wait(1.0);  // well away from any earlier tap
        tap();
        for (double gap : gaps) {
            Wait(gap - kDt);  // the tap's own frame is part of the gap
            tap();
            open.push_back(devtools->isShowing);
        }
        return open;
    }

    testing_support::TestWorld world;
    engine::GameObject* canvas;
    Devtools* devtools;
};

TEST_F(DevtoolsTest, TheRhythmOpensTheConsoleOnItsLastTapOnly) {
    EXPECT_EQ(Rhythm({0.15, 0.15, 0.30, 0.15}), (std::vector<bool>{false, false, false, true}));
    EXPECT_FALSE(engine::UISystem::Current().dispatching());
}

TEST_F(DevtoolsTest, TheRhythmCountsPointerTapsInTheTopFifthOnly) {
    EXPECT_EQ(Rhythm({0.15, 0.15, 0.30, 0.15}, 0.5f).back(), false);
    EXPECT_EQ(Rhythm({0.15, 0.15, 0.30, 0.15}, 0.9f).back(), true);
}

TEST_F(DevtoolsTest, ALateTapStartsTheRhythmAnew) {
    // The late gap (0.5 s) throws away what came before; the four gaps after it open.
    EXPECT_EQ(Rhythm({0.15, 0.15, 0.5, 0.15, 0.15, 0.30, 0.15}),
              (std::vector<bool>{false, false, false, false, false, false, true}));
}

TEST_F(DevtoolsTest, TapsInTheRightProportionsButUnderATenthOfASecondApartNeverOpen) {
    EXPECT_EQ(Rhythm({0.09, 0.09, 0.18, 0.09}), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(Rhythm({0.09, 0.09, 0.18, 0.09, 0.09, 0.18}), (std::vector<bool>(6, false)));
}

TEST_F(DevtoolsTest, WrongProportionsDoNotOpen) {
    EXPECT_FALSE(Rhythm({0.15, 0.15, 0.15, 0.15}).back());
    EXPECT_FALSE(Rhythm({0.15, 0.30, 0.15, 0.15}).back());
}

TEST_F(DevtoolsTest, TheThreeKeyChordOpensAndTheTwoKeyChordSwitchesTheAutomaticMode) {
    ui_test::MakeBlocker(canvas);
    AutoPlay::Build(canvas);
    testing_support::LogCapture log;
    In().SetKey(KeyCode::D, true);  // the chord's last key alone
    Frames(1);
    In().SetKey(KeyCode::D, false);
    Frames(1);
    EXPECT_FALSE(devtools->isShowing);
    In().SetKey(KeyCode::LeftControl, true);
    In().SetKey(KeyCode::LeftShift, true);
    Frames(1);
    In().SetKey(KeyCode::D, true);
    Frames(1);
    EXPECT_TRUE(devtools->isShowing);
    In().ReleaseAll();
    Frames(1);

    auto ctrlF10 = [&] {
        In().SetKey(KeyCode::LeftControl, true);
        In().SetKey(KeyCode::F10, true);
        Frames(1);
        In().ReleaseAll();
        Frames(1);
    };
    // The chord is a development build's (cmake -DTOSSPAN_DEVELOPMENT_BUILD=ON) only; it is
    // switched on here to be tested in any build.
#ifdef TOSSPAN_DEVELOPMENT_BUILD
    EXPECT_TRUE(devtools->developmentBuild);
#else
    EXPECT_FALSE(devtools->developmentBuild) << "a player's build has no automatic-mode chord";
#endif
    devtools->developmentBuild = true;
    ctrlF10();
    EXPECT_TRUE(AutoPlay::isActive());
    ctrlF10();
    EXPECT_FALSE(AutoPlay::isActive());
    devtools->developmentBuild = false;
    ctrlF10();
    EXPECT_FALSE(AutoPlay::isActive());
}

TEST_F(DevtoolsTest, CommandsIgnoreCaseAndTheFrameCounterSamplesEverySecondOfRealTime) {
    devtools->Run({"showfps"});
    EXPECT_TRUE(devtools->showFPS);
    Wait(0.95);
    EXPECT_EQ(devtools->fps, 0);  // the first sample comes one second after the command
    Wait(0.1);
    EXPECT_NEAR(devtools->fps, 100, 1);  // a sample falls on either side of a frame
    // Slow motion does not change a frame rate.
    world->time.timeScale = 0.2f;
    Wait(1.0);
    EXPECT_NEAR(devtools->fps, 100, 1);
    const int last = devtools->fps;
    devtools->Run({"HIDEFPS"});
    EXPECT_FALSE(devtools->showFPS);
    const int counted = devtools->frames;
    Wait(2.0);
    EXPECT_EQ(devtools->fps, last);
    EXPECT_EQ(devtools->frames, counted);

    devtools->Run({"PrEfS"});
    EXPECT_TRUE(devtools->w_prefs);
    devtools->Run({"NoSuchCommand", "x"});  // no effect, no error
}

TEST_F(DevtoolsTest, AnEmptyCommandLineLeavesAnErrorBoxAndTheConsoleOpen) {
    testing_support::LogCapture log;
    devtools->Show();
    for (const char* line : {"", "   "}) {
        devtools->errorMessage.clear();
        devtools->command = line;
        devtools->RunCommandLine();
        EXPECT_EQ(devtools->errorMessage, "ERROR\nthe command line is empty") << '"' << line << '"';
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ERROR\nthe command line is empty"));
    EXPECT_TRUE(devtools->isShowing);
    Frames(1);
    EXPECT_TRUE(engine::ImmediateGui::Current().FindItem("Devtools/error"));
}

TEST_F(DevtoolsTest, DeletePrefsResetsTheProgressAndKeepsTheSettings) {
    Prefs::local().SaveData("stars", 5);
    Prefs::global().SaveData("volume", 3);
    devtools->Run({"deleteprefs"});
    EXPECT_FALSE(Prefs::local().HasData("stars"));
    EXPECT_TRUE(Prefs::global().HasData("volume"));
}

TEST_F(DevtoolsTest, PathsAreScrubbedFromErrorsLineByLine) {
    struct Case {
        const char* text;
        const char* scrubbed;
    };
    const Case cases[] = {
        {"cannot write /home/me/.local/Save/a.save: disk full", "cannot write .a.save: disk full"},
        {"C:\\Users\\me\\save.txt not found", "C:.save.txt not found"},
        {"a /x/y\nb /z/ c", "a .y\nb . c"},
        {"1/2 is no path", "1/2 is no path"},
        {"no path at all", "no path at all"},
    };
    for (const Case& c : cases) EXPECT_EQ(Devtools::ScrubPaths(c.text), c.scrubbed) << c.text;
}

TEST_F(DevtoolsTest, TheErrorBoxPulsesFromGreenToBlueAndBackEveryTwoSeconds) {
    struct Case {
        double seconds;
        float green, blue;
    };
    const Case cases[] = {{0, 1, 0}, {0.5, 0.5, 0.5}, {1, 0, 1}, {1.5, 0.5, 0.5}, {2, 1, 0}, {3.25, 0.25, 0.75}};
    for (const Case& c : cases) {
        const glm::vec4 color = Devtools::PulseColor(c.seconds);
        EXPECT_FLOAT_EQ(color.x, 0) << c.seconds;
        EXPECT_NEAR(color.y, c.green, 1e-6) << c.seconds;
        EXPECT_NEAR(color.z, c.blue, 1e-6) << c.seconds;
        EXPECT_FLOAT_EQ(color.w, 1) << c.seconds;
    }
}

TEST_F(DevtoolsTest, WhileOpenTheGamesInterfaceGetsNoTaps) {
    // Landscape: the console's column (300 units, 540 pixels) leaves the right of the screen free.
    In().SetScreen({960, 540}, 96);
    engine::GameObject* go = ui_test::FullScreen("button", canvas);
    int clicks = 0;
    go->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    Frames(1);
    devtools->Show();
    PointerTap(0.5f, 0.8f);
    Frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(devtools->isShowing);
    devtools->Hide();
    EXPECT_TRUE(engine::UISystem::Current().dispatching());
    PointerTap(0.5f, 0.8f);
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DevtoolsTest, TheConsoleRunsHeadlessThroughThePointerAndTypedText) {
    Frames(2);
    EXPECT_FALSE(engine::ImmediateGui::Current().fontLoaded()) << "a closed console loads no font";
    devtools->Show();
    Frames(2);  // the field has the keyboard from the second frame on
    EXPECT_TRUE(engine::ImmediateGui::Current().fontLoaded());
    In().AddText("ShowFPS");
    Frames(1);
    EXPECT_EQ(devtools->command, "ShowFPS");
    const auto run = engine::ImmediateGui::Current().FindItem("Devtools/run");
    ASSERT_TRUE(run);
    // Laid out on 300 units across the shorter side: 1.8 pixels a unit here.
    EXPECT_FLOAT_EQ(devtools->scale, 1.8f);
    EXPECT_GT(run->width, 250 * 1.8f);
    EXPECT_GT(run->y, kScreen.y * 0.8f);  // near the top
    In().SetMousePosition(run->center());
    In().SetMouseButton(0, true);
    Frames(1);
    In().SetMouseButton(0, false);
    Frames(1);
    EXPECT_TRUE(devtools->showFPS);
    // After a run the field has the keyboard again (from the second frame on).
    Frames(2);
    In().AddText(" x");
    Frames(1);
    EXPECT_EQ(devtools->command, "ShowFPS x");

    const auto close = engine::ImmediateGui::Current().FindItem("Devtools/close");
    ASSERT_TRUE(close);
    In().SetMousePosition(close->center());
    In().SetMouseButton(0, true);
    Frames(1);
    In().SetMouseButton(0, false);
    Frames(1);
    EXPECT_FALSE(devtools->isShowing);
    Frames(1);
    EXPECT_FALSE(engine::ImmediateGui::Current().FindItem("Devtools/run"));
}

}  // namespace
