// tosspan-sim play --record / --replay, and the developer console in a play script, through the
// built program.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SimOutput.h"

namespace {

namespace fs = std::filesystem;
// Each case drives the built program's play command through Sim and judges it by its exit status
// and standard output. The usual pattern is to record a session into the test's own folder, play
// the file back in a second process, and require both outputs to be equal as text. Checks for
// expected events come before that comparison, so two runs in which nothing happened cannot pass.
// The recording has to succeed first, because the replay reads the file it leaves behind.
const std::string kSim = std::string(TOSSPAN_APP_DIR) + "/tosspan-sim/tosspan-sim";

using sim_test::Events;
using sim_test::Result;

class Replays : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id separates test processes running side by side, and the test name
        // separates the cases within one process.
        folder = fs::temp_directory_path() / ("tosspan-replay-test-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier process with the same id may have left; remove_all accepts a
        // folder that does not exist.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Only builds the name and creates nothing. The result goes into a shell command without
    // quotes, so it must hold no spaces.
    std::string Path(const std::string& name) const { return (folder / name).string(); }
    static std::string Fixture(const std::string& name) { return std::string(TOSSPAN_FIXTURE_DIR) + "/play/" + name; }

    static Result Sim(const std::string& args) {
        // Standard error is dropped because sim_test::Run parses every line it reads as JSON.
        const std::string command = kSim + " play " + args + " --assets " TOSSPAN_ASSET_DIR " 2>/dev/null";
        return sim_test::Run(command);
    }

    fs::path folder;
};

TEST_F(Replays, AReplayOfAScriptedSessionGivesItsEventsFrameForFrame) {
    const Result recorded = Sim(Fixture("toss_and_flip.json") + " --record " + Path("toss.replay"));
    ASSERT_EQ(recorded.status, 0) << recorded.out;
    ASSERT_FALSE(Events(recorded, "DishBrought").empty()) << recorded.out;
    const Result replayed = Sim("--replay " + Path("toss.replay"));
    ASSERT_EQ(replayed.status, 0) << replayed.out;
    EXPECT_EQ(replayed.out, recorded.out);
}

TEST_F(Replays, AScriptedAutopilotReplaysWithTheAutomaticModeSwitchedAsRecorded) {
    // The unnamed stream is destroyed at the end of this statement, so the script is flushed and
    // closed before the program opens it.
    std::ofstream(Path("pilot.json")) << R"({"steps": [
        {"until": {"event": "Panel", "name": "UI_StageSelect", "shown": true}, "timeout": 10},
        {"seconds": 0.5},
        {"autopilot": "attempt", "timeout": 120},
        {"seconds": 0.5}]})";
    const Result recorded = Sim(Path("pilot.json") + " --record " + Path("pilot.replay"));
    ASSERT_EQ(recorded.status, 0) << recorded.out;
    ASSERT_EQ(Events(recorded, "Autopilot").size(), 1u) << recorded.out;
    const Result replayed = Sim("--replay " + Path("pilot.replay"));
    ASSERT_EQ(replayed.status, 0) << replayed.out;
    EXPECT_EQ(replayed.out, recorded.out);
}

TEST_F(Replays, AReplayCarriesTheSaveDataItStartedFrom) {
    // A first launch plays the egg; the second launch, recorded, starts from what it stored.
    ASSERT_EQ(Sim(Fixture("toss_and_flip.json") + " --data " + Path("data")).status, 0);
    std::ofstream(Path("relaunch.json")) << R"({"steps": [
        {"until": {"event": "Panel", "name": "UI_StageSelect", "shown": true}, "timeout": 10},
        {"seconds": 0.5},
        {"tap": "UI_StageSelect/start"},
        {"until": {"event": "LandedOnPan", "food": 0}, "timeout": 5},
        {"drag": [[0.5, 0.45], [0.3, 0.45]], "seconds": 0.5},
        {"seconds": 1}]})";
    // Three launches matter here: the first fills "data", this one records while starting from it,
    // and the replay gets an empty "fresh". Equal output then means the starting save came out of
    // the replay file.
    const Result recorded = Sim(Path("relaunch.json") + " --data " + Path("data") + " --record " + Path("again.replay"));
    ASSERT_EQ(recorded.status, 0) << recorded.out;
    // Proves that the recorded launch did find stored data; otherwise the comparison below would
    // say nothing about save data.
    ASSERT_NE(recorded.out.find("Prefs loaded with"), std::string::npos) << recorded.out;
    // Played back in a new folder: the same events, the same final record.
    const Result replayed = Sim("--replay " + Path("again.replay") + " --data " + Path("fresh"));
    ASSERT_EQ(replayed.status, 0) << replayed.out;
    EXPECT_EQ(replayed.out, recorded.out);
    // A folder with data in it is not overwritten.
    EXPECT_EQ(Sim("--replay " + Path("again.replay") + " --data " + Path("data")).status, 2);
}

TEST_F(Replays, TheConsoleOpensWithTheRhythmRunsCommandsAndReplaysTheSame) {
    const Result r = Sim(Fixture("console.json") + " --shots " + Path("shots") + " --record " + Path("console.replay"));
    ASSERT_EQ(r.status, 0) << r.out;
    // Flattens the console events into one list, so a single comparison checks both content and
    // order. An event with several of the keys adds them as shown, command, error.
    std::vector<std::string> told;
    for (const auto& e : Events(r, "Devtools")) {
        if (e.contains("shown")) told.push_back(e["shown"].get<bool>() ? "shown" : "hidden");
        if (e.contains("command")) told.push_back("run '" + e["command"].get<std::string>() + "'");
        if (e.contains("error")) told.push_back(e["error"].get<std::string>());
    }
    EXPECT_EQ(told, (std::vector<std::string>{"shown", "run 'showfps'", "run ''", "ERROR\nthe command line is empty",
                                              "hidden", "shown"}));
    EXPECT_TRUE(fs::exists(Path("shots/open.png")));
    // Different sizes prove that the two pictures differ without decoding them.
    EXPECT_NE(fs::file_size(Path("shots/open.png")), fs::file_size(Path("shots/closed.png")));
    // Drawn as well (the renderer's line is part of the output).
    const Result replayed = Sim("--replay " + Path("console.replay") + " --shots " + Path("again"));
    EXPECT_EQ(replayed.out, r.out);
    EXPECT_TRUE(fs::exists(Path("again/last.png")));
}

TEST_F(Replays, RefusesBrokenReplaysAndArgumentsThatDoNotGoWithOne) {
    std::ofstream(Path("bad.replay")) << "{\"steps\": []}\n";
    EXPECT_EQ(Sim("--replay " + Path("bad.replay")).status, 1);
    EXPECT_EQ(Sim("--replay " + Path("missing.replay")).status, 1);
    // This same file gives status 1 on its own, so status 2 here shows that the clash of arguments
    // is reported ahead of the broken content.
    EXPECT_EQ(Sim(Fixture("console.json") + " --replay " + Path("bad.replay")).status, 2);
    EXPECT_EQ(Sim("--replay " + Path("bad.replay") + " --size 300x300").status, 2);
}

}  // namespace
