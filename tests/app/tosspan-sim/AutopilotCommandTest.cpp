// tosspan-sim autopilot: its arguments (a whole run takes seconds; the egg test of
// tests/game/AutoPlay plays through the same step).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace {

const std::string kSim = std::string(TOSSPAN_APP_DIR) + "/tosspan-sim/tosspan-sim";

int Status(const std::string& args) {
    FILE* pipe = popen((kSim + " autopilot " + args + " >/dev/null 2>&1").c_str(), "r");
    if (!pipe) return -1;
    return WEXITSTATUS(pclose(pipe));
}

TEST(AutopilotCommand, RefusesBadArguments) {
    EXPECT_EQ(Status("--attempts 0"), 2);
    EXPECT_EQ(Status("--attempts many"), 2);
    EXPECT_EQ(Status("--data"), 2);
    EXPECT_EQ(Status("--what"), 2);
    for (const char* bad : {"--size 540", "--size 0x960", "--size 540x960x2", "--seed -1", "--seed x", "--stages",
                            "--stages egg,,toast"})
        EXPECT_EQ(Status(bad), 2) << bad;
}

// A person's limits on the first stage, from a data folder where it is open: it is told alone,
// with what this run scored there; the same seed plays the same game.
TEST(AutopilotCommand, PlaysOnlyTheStagesAskedForWithAPersonsLimitsTheSameForOneSeed) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("tosspan-autopilot-human-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    auto run = [&](const std::string& args) {
        std::string out;
        FILE* pipe = popen((kSim + " autopilot " + args + " 2>/dev/null").c_str(), "r");
        char buffer[4096];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        pclose(pipe);
        return out;
    };
    // The first launch's tutorial, then the egg's stage is open.
    run("--data " + (folder / "first").string() + " --stages egg");
    auto again = [&](const std::string& name) {
        fs::copy(folder / "first", folder / name, fs::copy_options::recursive);
        return run("--data " + (folder / name).string() + " --stages egg --human --seed 7 --size 390x844");
    };
    const std::string one = again("a"), two = again("b");
    EXPECT_EQ(one, two);
    std::istringstream lines(one);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    const nlohmann::json stage = nlohmann::json::parse(line);
    EXPECT_EQ(stage["stage"], "egg");
    EXPECT_GE(stage["attempts"].get<int>(), 1);
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_TRUE(nlohmann::json::parse(line).contains("maxStars")) << "only the stage asked for, then the summary";
    fs::remove_all(folder);
}

// On a wide phone held sideways (844x390) the automatic mode's log panel leaves the stage
// select's arrows free: from a first launch the autopilot clears the egg, pages on to the toast
// and clears it too (it used to wait before the covered arrow until its time ran out).
TEST(AutopilotCommand, PagesOnToTheNextStageOnAWidePhoneInLandscape) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("tosspan-autopilot-wide-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    std::string out;
    FILE* pipe = popen((kSim + " autopilot --size 844x390 --stages egg,toast --data " + folder.string() + " 2>/dev/null").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    EXPECT_EQ(WEXITSTATUS(pclose(pipe)), 0) << out;
    std::istringstream lines(out);
    std::vector<std::string> cleared;
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json row = nlohmann::json::parse(line);
        if (row.contains("stage") && row["cleared"] == true) cleared.push_back(row["stage"]);
    }
    EXPECT_EQ(cleared, (std::vector<std::string>{"egg", "toast"})) << out;
    fs::remove_all(folder);
}

}  // namespace
