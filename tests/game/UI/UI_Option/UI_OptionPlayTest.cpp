// The options screen played headless from launch, as `tosspan-sim play` plays the game: open it
// from the stage select, change, apply, launch again on the same data folder and find the
// choices applied.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ObjectRegistry.h"
#include "game/UI/UI_StageSelect/UI_StageSelect.h"
#include "support/game/LaunchedBefore.h"
#include "game/Tools/PlayScript/PlayScript.h"
#include "game/Scripts/Tweet.h"
#include "support/game/OptionScene.h"

namespace {

namespace fs = std::filesystem;

// Holds what one headless run left behind. A script that does not parse leaves status at -1 and
// lines empty, and final() reads the last line, so callers must assert the status before they ask
// for the final state.
struct PlayRun {
    int status = -1;
    std::string error;
    std::vector<nlohmann::json> lines;
    const nlohmann::json& final() const { return lines.back().at("final"); }
    // The defaults let lines of another kind, which lack these keys, be passed over instead of
    // throwing. The whole address is compared, query included.
    bool Opened(const std::string& address) const {
        for (const auto& l : lines)
            if (l.value("event", "") == "OpenURL" && l.value("address", "") == address) return true;
        return false;
    }
};

// Parses the script, runs it against the given data folder and splits the output into one JSON
// value per line. A script error returns early with the reason in error; an output line that is
// not JSON throws.
PlayRun Play(const std::string& scriptText, const fs::path& data) {
    PlayRun r;
    std::string why;
    auto script = PlayScript::Parse(scriptText, &why);
    if (!script) {
        r.error = "script: " + why;
        return r;
    }
    PlayRunner::Options options;
    options.dataDir = data.string();
    options.launch = OptionScene::LaunchGame;
    std::ostringstream out;
    r.status = PlayRunner::Run(*script, options, out, &r.error);
    // The hook is static and outlives the run, so it is cleared here to keep a callback into a
    // finished game from reaching the next Play.
    UI_StageSelect::openOption = nullptr;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) r.lines.push_back(nlohmann::json::parse(line));
    return r;
}

// Two array elements with neither brackets nor a trailing comma: each script opens the array
// before them and then adds either a comma with more steps or the closing bracket.
constexpr const char* kReady = R"({"until": {"event": "Panel", "name": "UI_StageSelect", "shown": true}, "timeout": 15},
                                   {"seconds": 0.5})";

TEST(UI_OptionPlay, ChoicesAppliedOnTheScreenHoldAfterARelaunch) {
    // The process id keeps test processes running side by side out of each other's folder. All
    // three runs share this one, which is what makes the later two relaunches.
    const fs::path data = fs::temp_directory_path() / ("tosspan-options-play-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    MarkLaunchedBefore(data);

    PlayRun first = Play(std::string(R"({"steps": [)") + kReady + R"(,
        {"tap": "UI_StageSelect/option"}, {"seconds": 0.5},
        {"tap": "UI_Option/language/next"},
        {"tap": "UI_Option/fps/prev"},
        {"tap": "UI_Option/sound/prev"}, {"tap": "UI_Option/sound/prev"},
        {"tap": "UI_Option/sensitivity/prev"},
        {"tap": "UI_Option/share"},
        {"tap": "UI_Option/apply"},
        {"until": {"event": "Panel", "name": "UI_Option", "shown": false}, "timeout": 1},
        {"seconds": 0.5}
    ]})",
                     data);
    ASSERT_EQ(first.status, PlayRunner::kOk) << first.error;
    EXPECT_EQ(first.final()["language"], "jp");
    EXPECT_EQ(first.final()["panels"], nlohmann::json::array({"UI_StageSelect"}));
    EXPECT_TRUE(first.Opened(Tweet::endpoint() + "?text=%23Tosspan&lang=en"))
        << "the share button's address, kept on the machine";
    EXPECT_TRUE(fs::exists(data / "Save" / "global.save" / "data.bin"));

    PlayRun second = Play(std::string(R"({"steps": [)") + kReady + "]}", data);
    ASSERT_EQ(second.status, PlayRunner::kOk) << second.error;
    // Applying stores the untouched rows too, so resolution, antialias and orientation appear here
    // with their defaults beside the four changed choices.
    const nlohmann::json expected = {{"language", "japanese"}, {"in_resolution", "480"}, {"antialias", "1"},
                                     {"orientation", "0"},     {"fps", "50"},            {"sound", "0%"},
                                     {"sensitivity", "50%"}};
    EXPECT_EQ(second.final()["options"], expected);
    EXPECT_EQ(second.final()["language"], "jp") << "the stored language applied at start-up";

    // Closed without applying: the relaunch keeps what was applied before.
    PlayRun third = Play(std::string(R"({"steps": [)") + kReady + R"(,
        {"tap": "UI_StageSelect/option"}, {"seconds": 0.5},
        {"tap": "UI_Option/language/next"}, {"tap": "UI_Option/fps/next"},
        {"tap": "UI_Option/exit"}, {"seconds": 0.5}
    ]})",
                     data);
    ASSERT_EQ(third.status, PlayRunner::kOk) << third.error;
    // Had the closed screen stored its steps, fps would read 60 here, one step on from 50.
    EXPECT_EQ(third.final()["options"], expected);
    EXPECT_EQ(third.final()["language"], "jp");
    fs::remove_all(data);
}

}  // namespace
