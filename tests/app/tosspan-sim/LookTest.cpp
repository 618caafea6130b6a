// What the player sees of the first stage, drawn by the built program (tosspan-sim play
// --shots) and read back pixel by pixel: a turned egg shows its white, not its yolk (on the pan
// and in the result's close-up), and the dish hides the stove's flames as it slides in over
// them.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "SimOutput.h"
#include "engine/render/Texture2D.h"

namespace {

namespace fs = std::filesystem;
const std::string kSim = std::string(TOSSPAN_APP_DIR) + "/tosspan-sim/tosspan-sim";

// The pixels of `picture` in rows [y0, y1) (fractions of its height from the top) for which
// `is` holds.
int Count(const engine::Texture2D& picture, float y0, float y1, const std::function<bool(glm::ivec3)>& is) {
    int n = 0;
    const int h = picture.height();
    for (int row = int(float(h) * y0); row < int(float(h) * y1); ++row)
        for (int x = 0; x < picture.width(); ++x) {
            // GetPixel counts rows from the bottom.
            const glm::vec4 c = picture.GetPixel(x, h - 1 - row) * 255.0f + 0.5f;
            n += is(glm::ivec3(c));
        }
    return n;
}

// The yolk's orange-yellow (the flip's stars share it, the flames' orange tips do not).
bool Yolk(glm::ivec3 c) { return c.x > 220 && c.y > 110 && c.y < 215 && c.z < 45; }
// The yolk as the close-up draws it, paler (nothing there is as yellow).
bool YolkCloseUp(glm::ivec3 c) { return c.x > 220 && c.y > 185 && c.z < 130 && c.x - c.z > 120; }
// The flames' orange tips.
bool Flame(glm::ivec3 c) { return c.x > 235 && c.y > 140 && c.y < 195 && c.z > 55 && c.z < 100; }

TEST(Look, ATurnedEggShowsItsWhiteAndTheDishHidesTheFlamesItPassesOver) {
    const fs::path shots = fs::temp_directory_path() / ("tosspan-look-test-" + std::to_string(::getpid()));
    fs::remove_all(shots);
    fs::create_directories(shots);
    sim_test::Result r = sim_test::Run(kSim + " play " TOSSPAN_FIXTURE_DIR "/play/flip_and_dish_look.json --assets " +
                                       TOSSPAN_ASSET_DIR " --shots " + shots.string() + " 2>/dev/null");
    ASSERT_EQ(r.status, 0) << r.out;
    ASSERT_EQ(sim_test::Events(r, "Flip").size(), 1u) << "the egg was turned over";
    auto load = [&](const char* name) {
        std::string error;
        auto picture = engine::Texture2D::LoadFromFile((shots / (std::string(name) + ".png")).string(), &error);
        EXPECT_TRUE(picture) << name << ": " << error;
        return picture;
    };
    auto faceUp = load("faceUp"), overStove = load("dishOverStove"), faceDown = load("faceDown");
    fs::remove_all(shots);
    ASSERT_TRUE(faceUp && overStove && faceDown);

    // The egg on the pan before the toss shows its yolk; turned over, the white underside, in
    // the same place on the screen and with nothing else yellow around.
    const int yolkUp = Count(*faceUp, 0.25f, 0.875f, Yolk);
    EXPECT_GT(yolkUp, 40);
    EXPECT_LT(Count(*faceDown, 0.25f, 0.875f, Yolk), yolkUp / 10) << "the yolk shows through a turned egg";

    // With the dish in its place (right of the stove), the flames the pan leaves uncovered show;
    // while the dish stands over the stove it hides most of them.
    const int flamesBeside = Count(*faceDown, 1 / 3.0f, 1, Flame);
    EXPECT_GT(flamesBeside, 150);
    EXPECT_LT(Count(*overStove, 1 / 3.0f, 1, Flame), flamesBeside * 6 / 10) << "the flames show through the dish";
}

// The first launch's egg (first_launch.json), served face down, seen close up from the result
// screen: its white, no yolk.
TEST(Look, TheCloseUpOfAnEggServedFaceDownShowsItsWhite) {
    const fs::path folder = fs::temp_directory_path() / ("tosspan-look-zoom-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    nlohmann::json script = nlohmann::json::parse(std::ifstream(TOSSPAN_FIXTURE_DIR "/play/first_launch.json"));
    // Up to the autopilot's serve, then a quick short swipe of our own that serves the egg
    // without turning it (still face down from its flip), then the result screen, whose rows
    // take a few seconds.
    nlohmann::json& steps = script["steps"];
    const auto serve = std::find_if(steps.begin(), steps.end(), [](const nlohmann::json& s) { return s.contains("autopilot"); });
    ASSERT_NE(serve, steps.end());
    steps.erase(serve, steps.end());
    for (const char* step : {R"({"drag": [[0.4511, 0.4817], [0.62, 0.4817]], "seconds": 0.12})",
                             R"({"until": {"event": "Panel", "name": "UI_Result", "shown": true}, "timeout": 10})",
                             R"({"seconds": 6})", R"({"tap": "UI_Result/zoom"})", R"({"seconds": 1.5})",
                             R"({"shot": "closeUp"})"})
        script["steps"].push_back(nlohmann::json::parse(step));
    const fs::path scriptPath = folder / "script.json";
    std::ofstream(scriptPath) << script.dump();
    sim_test::Result r = sim_test::Run(kSim + " play " + scriptPath.string() + " --assets " TOSSPAN_ASSET_DIR
                                       " --shots " + folder.string() + " 2>/dev/null");
    ASSERT_EQ(r.status, 0) << r.out;
    const auto results = sim_test::Events(r, "Result");
    ASSERT_EQ(results.size(), 1u);
    ASSERT_EQ(results[0]["facingUp"], 0) << "served face down";
    std::string error;
    auto closeUp = engine::Texture2D::LoadFromFile((folder / "closeUp.png").string(), &error);
    fs::remove_all(folder);
    ASSERT_TRUE(closeUp) << error;
    EXPECT_LT(Count(*closeUp, 0.2f, 0.8f, YolkCloseUp), 20) << "the yolk shows through the turned egg";
}

}  // namespace
