// tosspan-sim run: the headless cooking runner, end to end through the built program.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SimOutput.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/render/Camera.h"
#include "game/Scripts/Scene/MainWorld.h"
#include "support/TestWorld.h"
#include "support/TempPath.h"

namespace {

// Both paths come from macros set at compile time. kScenarios ends in a slash, so a test only
// appends a file name.
const std::string kSim = std::string(TOSSPAN_APP_DIR) + "/tosspan-sim/tosspan-sim";
const std::string kScenarios = std::string(TOSSPAN_FIXTURE_DIR) + "/scenarios/";

using sim_test::Events;
using sim_test::Result;

// Blocks until the program ends, and reads each line of its standard output as JSON, so a line
// that is not JSON throws here. Its stderr is dropped: a test built on this can check the exit
// status of a failure, but not its message.
Result RunSim(const std::string& args) {
    std::string command = kSim + " run " + args + " --assets " TOSSPAN_ASSET_DIR " 2>/dev/null";
    return sim_test::Run(command);
}

// The reference points into r, which must outlive it. Check the status first: back() on a run that
// printed no lines is undefined.
const nlohmann::json& Final(const Result& r) { return r.lines.back()["final"]; }

// The unnamed stream is destroyed at the end of its statement, so the text is flushed and the file
// closed before the path goes to the program.
std::string WriteTemp(const std::string& name, const std::string& text) {
    auto path = testing_support::TempPath("sim-test-" + name);
    std::ofstream(path) << text;
    return path.string();
}

TEST(RunScenario, ADeliberateJerkFlipsTheEggAndItLandsOnThePanAgain) {
    Result r = RunSim(kScenarios + "egg_toss.json");
    ASSERT_EQ(r.status, 0) << r.out;
    auto launches = Events(r, "LaunchInAir");
    ASSERT_EQ(launches.size(), 1u) << r.out;
    auto landings = Events(r, "LandedOnPan");
    ASSERT_EQ(landings.size(), 2u) << "dropped, then back from the toss";
    EXPECT_FALSE(landings[1]["faceUp"].get<bool>());
    auto flips = Events(r, "Flip");
    ASSERT_EQ(flips.size(), 1u);
    EXPECT_EQ(flips[0]["count"], 1);
    // The flip is counted in the very frame of the second landing, not while the egg is in the
    // air.
    EXPECT_EQ(flips[0]["frame"], landings[1]["frame"]);
    const auto& egg = Final(r)["foods"][0];
    EXPECT_EQ(egg["state"], "OnPan");
    EXPECT_FALSE(egg["faceUp"].get<bool>());
    // Its one flip was all it needed: the dish came.
    EXPECT_TRUE(Final(r)["dish"]["active"].get<bool>());
}

TEST(RunScenario, CarelessPlayTossesNothing) {
    Result r = RunSim(kScenarios + "careless.json");
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(Events(r, "LaunchInAir").empty()) << r.out;
    EXPECT_EQ(Final(r)["foods"][0]["state"], "OnPan");
}

// The recorded lines (tests/fixtures/scenarios/expected/) are the simulation's results as they
// stand; any change to how the scene plays shows here first.
class RecordedOutput : public ::testing::TestWithParam<const char*> {};

// The recorded file catches a change in behaviour, while the second run catches output that varies
// from one run to the next. Reading in binary keeps the comparison exact to the byte.
TEST_P(RecordedOutput, ByteForByteOnEveryRun) {
    const std::string name = GetParam();
    std::ifstream in(kScenarios + "expected/" + name + ".jsonl", std::ios::binary);
    ASSERT_TRUE(in) << name;
    std::stringstream expected;
    expected << in.rdbuf();
    Result a = RunSim(kScenarios + name + ".json");
    Result b = RunSim(kScenarios + name + ".json");
    ASSERT_EQ(a.status, 0);
    EXPECT_GT(a.lines.size(), 1u);
    EXPECT_EQ(a.out, expected.str());
    EXPECT_EQ(a.out, b.out);
}

// Each name needs two files: the scenario itself and its .jsonl under expected/.
INSTANTIATE_TEST_SUITE_P(Scenarios, RecordedOutput, ::testing::Values("egg_toss", "spawn_two", "careless"));

TEST(RunScenario, SpawnedFoodsOilVotesAndTheDish) {
    Result r = RunSim(kScenarios + "spawn_two.json");
    ASSERT_EQ(r.status, 0) << r.out;
    const auto& f = Final(r);
    ASSERT_EQ(f["foods"].size(), 2u);
    EXPECT_EQ(f["foods"][0]["kind"], "Egg");
    EXPECT_EQ(f["foods"][1]["kind"], "Pancake");
    EXPECT_EQ(f["foods"][1]["points"], 338);
    EXPECT_GE(f["oil"].get<double>(), 0.2);
    // 60 moves of 0.02, of which frames 40..60 were forbidden: 39 applied.
    EXPECT_NEAR(f["pan"][0].get<double>(), 39 * 0.02, 1e-4);
    EXPECT_TRUE(f["dish"]["active"].get<bool>());
    // The dish is already active but has not arrived, because the scenario ends partway through
    // its slide.
    EXPECT_FALSE(f["dish"]["brought"].get<bool>()) << "50 frames of a one-second slide";
    EXPECT_EQ(Events(r, "LandedOnPan").size(), 2u);
}

TEST(RunScenario, PointerDragsGoThroughTheDragReader) {
    // Viewport points of the pan's plane from the scene's main camera.
    std::vector<glm::vec3> viewport;
    {
        // This world serves only to borrow the scene's camera. The block destroys it before the
        // program starts, and only the three projected points are kept.
        testing_support::TestWorld world;
        world->objects.BeginConstruction();
        MainWorld::Options options;
        options.assetFolder = TOSSPAN_ASSET_DIR;
        options.zoom = false;
        auto scene = MainWorld::Build(options);
        world->objects.EndConstruction();
        for (float x : {0.0f, -1.5f, 1.0f}) viewport.push_back(scene.camera->WorldToViewportPoint(glm::vec3(x, 0, 0)));
    }
    // Press at x = 0, drag to -1.5 over 60 frames, rest, then flick to +1.0 in 10 frames.
    nlohmann::json pointer = nlohmann::json::array();
    // The samples take frames 30 to 90 for the drag and 121 to 131 for the flick, with the release
    // at 132.
    int frame = 30;
    // Adds one pointer sample on the straight line from a to b: t = 0 gives a, t = 1 gives b.
    auto at = [&](int f, const glm::vec3& a, const glm::vec3& b, float t, bool held) {
        glm::vec3 p = a + (b - a) * t;
        pointer.push_back({{"frame", f}, {"x", p.x}, {"y", p.y}, {"held", held}});
    };
    for (int i = 0; i <= 60; ++i) at(frame++, viewport[0], viewport[1], float(i) / 60, true);
    // No samples are written for frames 91 to 120. The flick's first sample repeats the point
    // where the drag ended, so the finger does not jump.
    frame += 30;
    // The flick covers 2.5 units in 10 frames, 0.25 a frame, against 1.5 in 60, or 0.025, for the
    // drag. The single launch expected below means that only one of these movements may toss the
    // egg.
    for (int i = 0; i <= 10; ++i) at(frame++, viewport[1], viewport[2], float(i) / 10, true);
    at(frame, viewport[2], viewport[2], 0, false);
    // 132 + 120 = 252 frames, which leaves the egg time to come down after the release.
    nlohmann::json scenario = {{"frames", frame + 120},
                               {"foods", {{{"kind", "Egg"}, {"position", {0, 0.6, 0}}}}},
                               {"pointer", pointer}};
    Result r = RunSim(WriteTemp("pointer.json", scenario.dump()));
    ASSERT_EQ(r.status, 0);
    EXPECT_NEAR(Final(r)["pan"][0].get<double>(), 1.0, 1e-3) << "the pan followed the finger";
    EXPECT_EQ(Events(r, "LaunchInAir").size(), 1u) << r.out;
    EXPECT_EQ(Events(r, "Flip").size(), 1u) << r.out;
    EXPECT_EQ(Final(r)["foods"][0]["state"], "OnPan");
}

TEST(RunScenario, BadInputsFailWithAReason) {
    EXPECT_EQ(RunSim("/nonexistent/scenario.json").status, 1);
    EXPECT_EQ(RunSim(WriteTemp("broken.json", "{\"frames\": ")).status, 1);
    EXPECT_EQ(RunSim(WriteTemp("unknown.json", R"({"frames": 1, "foods": [{"kind": "Omelette", "position": [0, 1, 0]}]})"))
                  .status,
              1);
    EXPECT_EQ(RunSim(WriteTemp("wrongtype.json", R"({"frames": "ten"})")).status, 1);
    // Counts it cannot mean: none, too many, not whole.
    EXPECT_EQ(RunSim(WriteTemp("noframes.json", R"({"foods": []})")).status, 1);
    // One more than the 10000000 frames that the long streamed run below is allowed.
    EXPECT_EQ(RunSim(WriteTemp("toomany.json", R"({"frames": 10000001})")).status, 1);
    EXPECT_EQ(RunSim(WriteTemp("fraction.json", R"({"frames": 2.5})")).status, 1);
}

// The program under a pipe it reads as it goes: stdout and stderr apart, and its pid.
class LiveSim {
public:
    // Starts the program without a shell between, so pid is the program's own and signals and
    // /proc reach it directly. If a pipe cannot be made, pid stays -1.
    explicit LiveSim(const std::string& scenario) {
        int out[2], err[2];
        if (pipe(out) != 0 || pipe(err) != 0) return;
        pid = fork();
        if (pid == 0) {
            dup2(out[1], 1);
            dup2(err[1], 2);
            close(out[0]);
            close(err[0]);
            // Freed memory is handed back at once, so the resident size tells what is kept.
            std::string asan = "ASAN_OPTIONS=quarantine_size_mb=0:detect_leaks=0";
            // The caller's options go last, since the later of two settings wins.
            if (const char* given = getenv("ASAN_OPTIONS")) asan += std::string(":") + given;
            // putenv keeps the pointer rather than a copy, so asan must stay alive until execl.
            putenv(asan.data());
            execl(kSim.c_str(), kSim.c_str(), "run", scenario.c_str(), "--assets", TOSSPAN_ASSET_DIR, (char*)nullptr);
            // Reached only when execl fails. Returning instead would let the child carry on as a
            // second copy of the test process.
            _exit(127);
        }
        // The parent must give up its write ends, or the pipes would never report their end and
        // Read would never return false.
        close(out[1]);
        close(err[1]);
        outFd = out[0];
        errFd = err[0];
    }
    // A failed ASSERT leaves the test early, and the long run must not outlive it. The waited flag
    // prevents signalling a pid already reaped, which the system may have given to another
    // process.
    ~LiveSim() {
        if (pid > 0 && !waited) {
            kill(pid, SIGKILL);
            Wait();
        }
        if (outFd >= 0) close(outFd);
        if (errFd >= 0) close(errFd);
    }

    // Reads what is there (waiting up to `ms`); false once both pipes have ended.
    bool Read(int ms) {
        // poll skips negative descriptors, so a pipe that has ended can stay in the array.
        pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
        if (outFd < 0 && errFd < 0) return false;
        // True means only that the pipes have not both ended; a timeout with nothing read gives it
        // too.
        if (poll(fds, 2, ms) <= 0) return true;
        char buffer[65536];
        for (int i = 0; i < 2; ++i) {
            // A pipe closed with nothing left in it may report POLLHUP alone. The read then
            // returns 0 and leads to the close below.
            if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
            ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            std::string& into = i == 0 ? out : err;
            if (n > 0) {
                if (i == 0) lines += size_t(std::count(buffer, buffer + n, '\n'));
                // The size is tested before appending, so the chunk that crosses 4096 is kept
                // whole. Later stdout is counted but not stored.
                if (i == 1 || into.size() < 4096) into.append(buffer, size_t(n));
            } else {
                close(fds[i].fd);
                (i == 0 ? outFd : errFd) = -1;
            }
        }
        return true;
    }
    // The program's resident memory now, in kB (0 when it cannot be read).
    long ResidentKb() const {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
        return 0;
    }
    // Returns the raw wait status, for WIFSIGNALED and the like. It blocks, so the pipes should be
    // drained first: a program stuck writing to a full pipe would never end.
    int Wait() {
        int status = 0;
        waitpid(pid, &status, 0);
        waited = true;
        return status;
    }

    pid_t pid = -1;
    std::string out, err;  // the first 4 kB of stdout, all of stderr
    size_t lines = 0;      // lines read from stdout

private:
    int outFd = -1, errFd = -1;
    bool waited = false;
};

// A long traced run: its lines arrive while it runs, its memory stays where it was while
// megabytes of them go by, it tells its progress, and SIGTERM ends it with its temporary data
// folder removed.
TEST(RunScenario, StreamsALongTracedRunAndCleansUpWhenStopped) {
    const std::string scenario = WriteTemp("long.json", R"({"frames": 10000000, "trace": true,
        "foods": [{"kind": "Egg", "position": [0, 0.6, 0]}, {"kind": "Toast", "position": [0.3, 0.8, 0]},
                  {"kind": "Bacon", "position": [-0.3, 1.0, 0]}]})");
    LiveSim sim(scenario);
    ASSERT_GT(sim.pid, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(240);
    long firstKb = 0, lastKb = 0;
    while (sim.lines < 30000 || sim.err.find("frame ") == std::string::npos) {
        ASSERT_TRUE(sim.Read(100)) << "ended early: " << sim.err;
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << sim.lines << " lines; stderr: " << sim.err;
        // Measured only after 2000 lines, so that memory taken at start-up does not count as
        // growth.
        if (firstKb == 0 && sim.lines >= 2000) firstKb = sim.ResidentKb();
    }
    lastKb = sim.ResidentKb();
    // About 6 MB of lines went by since the first measure.
    EXPECT_GT(firstKb, 0);
    // Keeping the lines in memory would add about twice this limit.
    EXPECT_LT(lastKb - firstKb, 3000) << firstKb << " kB, then " << lastKb << " kB";
    EXPECT_NE(sim.out.find("{\"frame\":1,\"trace\":0,"), std::string::npos) << sim.out.substr(0, 200);
    EXPECT_NE(sim.err.find("tosspan-sim run: frame "), std::string::npos) << sim.err;
    EXPECT_NE(sim.err.find(" of 10000000 ("), std::string::npos) << sim.err;

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tosspan-scenario-" + std::to_string(sim.pid) + "-0");
    // Shows that the folder was there, so that its absence at the end means it was removed.
    EXPECT_TRUE(std::filesystem::exists(folder));
    kill(sim.pid, SIGTERM);
    while (sim.Read(100)) {
    }
    const int status = sim.Wait();
    // The program must die of the signal itself even though it cleans up; an ordinary exit,
    // whatever its code, fails here.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status << " " << sim.err;
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(RunScenario, AFoodOffThePanEndsOnTheGroundAndFails) {
    Result r = RunSim(WriteTemp("ground.json", R"({"frames": 90, "foods": [{"kind": "Toast", "position": [4, 1, 0]}]})"));
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(Events(r, "LandedOnGround").size(), 1u) << r.out;
    EXPECT_EQ(Events(r, "Fail").size(), 1u);
    EXPECT_EQ(Final(r)["foods"][0]["state"], "OnGround");
    EXPECT_EQ(Final(r)["pan"][0], 50.0) << "the failure takes the pan away";
}

}  // namespace
