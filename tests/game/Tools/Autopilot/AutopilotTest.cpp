// The autopilot through the real game: launch, stage select, play, result, from a first launch.
#include "game/Tools/Autopilot/Autopilot.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/ObjectRegistry.h"
#include "support/game/LaunchedBefore.h"
#include "game/Tools/PlayScript/PlayScript.h"

namespace {
namespace fs = std::filesystem;

struct PlayRun {
    int status = -1;
    std::string error;
    std::vector<nlohmann::json> lines;
    // The lines of an event, in order.
    std::vector<nlohmann::json> Of(const std::string& event) const {
        std::vector<nlohmann::json> found;
        for (const auto& line : lines)
            if (line.value("event", "") == event) found.push_back(line);
        return found;
    }
};

PlayRun Play(const std::string& scriptText, bool firstLaunch = true) {
    PlayRun r;
    const fs::path data = fs::temp_directory_path() / ("tosspan-autopilot-test-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    if (!firstLaunch) MarkLaunchedBefore(data);
    auto script = PlayScript::Parse(scriptText, &r.error);
    if (!script) return r;
    PlayRunner::Options options;
    options.dataDir = data.string();
    options.assetFolder = TOSSPAN_ASSET_DIR;
    std::ostringstream out;
    r.status = PlayRunner::Run(*script, options, out, &r.error);
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) r.lines.push_back(nlohmann::json::parse(line));
    fs::remove_all(data);
    return r;
}

TEST(Autopilot, ClearsTheEggFromAFirstLaunchThroughThePointerAlone) {
    // The first launch's tutorial starts the egg: the autopilot pages through its albums (before
    // the attempt and during it), fries both sides, flips it and serves it onto the dish's centre.
    PlayRun run = Play(R"({"steps": [
        {"until": {"event": "Panel", "name": "UI_StageSelect", "shown": true}, "timeout": 20},
        {"autopilot": "attempt", "timeout": 120},
        {"until": {"event": "Record", "stage": "egg"}, "timeout": 10}
    ]})");
    ASSERT_EQ(run.status, PlayRunner::kOk) << run.error;
    const auto told = run.Of("Autopilot");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0]["stage"], "egg");
    EXPECT_EQ(told[0]["attempts"], 1);
    EXPECT_EQ(told[0]["cleared"], true);
    EXPECT_EQ(run.Of("Fail").size(), 0u);
    ASSERT_EQ(run.Of("Flip").size(), 1u) << "the egg needs one flip";
    const auto dish = run.Of("LandedOnDish");
    ASSERT_EQ(dish.size(), 1u);
    const auto result = run.Of("Result");
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0]["raw"], 0.0) << "both sides fried";
    EXPECT_EQ(result[0]["burned"], 0.0);
    EXPECT_EQ(result[0]["center"], true) << "served onto the dish's centre";
    const auto record = run.Of("Record");
    ASSERT_EQ(record.size(), 1u);
    EXPECT_GE(int(record[0]["bestScore"]), 150) << "three stars";
    // It played through the pointer: the attempt began when it closed the first album.
    const auto start = run.Of("StageStart");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0]["stage"], "egg");
    int albums = 0;
    for (const auto& panel : run.Of("Panel")) albums += panel["name"] == "UI_Tutorial" && panel["shown"] == true;
    EXPECT_EQ(albums, 4) << "First, Move, Flip and Dish";
}

TEST(Autopilot, AnAttemptAtALockedStageIsNotPlayed) {
    // Without a star the second stage is locked: the autopilot does not start it (a player
    // cannot) and the step ends. (A later launch: the stage select, not the tutorial.)
    PlayRun run = Play(R"({"steps": [
        {"until": {"event": "Panel", "name": "UI_StageSelect", "shown": true}, "timeout": 20},
        {"seconds": 0.5},
        {"tap": "UI_StageSelect/right"},
        {"seconds": 0.5},
        {"autopilot": "attempt", "timeout": 60}
    ]})",
                       /*firstLaunch=*/false);
    ASSERT_EQ(run.status, PlayRunner::kOk) << run.error;
    const auto pages = run.Of("Page");
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.back()["locked"], true);
    EXPECT_EQ(run.Of("StageStart").size(), 0u);
    EXPECT_EQ(run.Of("Autopilot").size(), 0u);
}

}  // namespace
