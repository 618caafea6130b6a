// tosspan-sim run: the headless cooking runner, end to end through the built program.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ObjectRegistry.h"
#include "engine/render/Camera.h"
#include "game/Scripts/MainWorld.h"
#include "support/TestWorld.h"

namespace {

const std::string kSim = std::string(TOSSPAN_APP_DIR) + "/tosspan-sim/tosspan-sim";
const std::string kScenarios = std::string(TOSSPAN_FIXTURE_DIR) + "/scenarios/";

struct Result {
    int status = -1;
    std::string out;
    std::vector<nlohmann::json> lines;
};

Result RunSim(const std::string& args) {
    Result r;
    std::string command = kSim + " run " + args + " --assets " TOSSPAN_ASSET_DIR " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) r.out.append(buffer, n);
    r.status = WEXITSTATUS(pclose(pipe));
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) r.lines.push_back(nlohmann::json::parse(line));
    return r;
}

std::vector<nlohmann::json> Events(const Result& r, const std::string& name) {
    std::vector<nlohmann::json> found;
    for (const auto& l : r.lines)
        if (l.contains("event") && l["event"] == name) found.push_back(l);
    return found;
}

const nlohmann::json& Final(const Result& r) { return r.lines.back()["final"]; }

std::string WriteTemp(const std::string& name, const std::string& text) {
    auto path = std::filesystem::temp_directory_path() / ("tosspan-sim-test-" + name);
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
    EXPECT_FALSE(f["dish"]["brought"].get<bool>()) << "50 frames of a one-second slide";
    EXPECT_EQ(Events(r, "LandedOnPan").size(), 2u);
}

TEST(RunScenario, PointerDragsGoThroughTheDragReader) {
    // Viewport points of the pan's plane from the scene's main camera.
    std::vector<glm::vec3> viewport;
    {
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
    int frame = 30;
    auto at = [&](int f, const glm::vec3& a, const glm::vec3& b, float t, bool held) {
        glm::vec3 p = a + (b - a) * t;
        pointer.push_back({{"frame", f}, {"x", p.x}, {"y", p.y}, {"held", held}});
    };
    for (int i = 0; i <= 60; ++i) at(frame++, viewport[0], viewport[1], float(i) / 60, true);
    frame += 30;
    for (int i = 0; i <= 10; ++i) at(frame++, viewport[1], viewport[2], float(i) / 10, true);
    at(frame, viewport[2], viewport[2], 0, false);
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
