// tosspan-sim play: the whole game headless from launch, through the built program.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SimOutput.h"
#include "engine/render/Texture2D.h"

namespace {

namespace fs = std::filesystem;
// Plays scripted sessions of the game in a child process and checks what it reports. The fixture
// writes the script to a folder of the test's own, and the program prints JSON lines: events with
// a frame and a time, and last an object named final with the end state. Tests pick events by name
// and compare their number, order and timing. The status is 0 for a completed script, 1 for a
// refused script, 2 for bad arguments and 3 for a step that could not be completed.
const std::string kSim = std::string(TOSSPAN_APP_DIR) + "/tosspan-sim/tosspan-sim";

using sim_test::Events;
using sim_test::Result;

class Play : public ::testing::Test {
protected:
    // Named after the process and the test, so test processes running side by side do not
    // overwrite each other's script or data.
    void SetUp() override {
        folder = fs::temp_directory_path() / ("tosspan-play-test-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The stream closes at the end of its statement, so the program finds the whole file.
    std::string Write(const std::string& name, const std::string& text) {
        std::string path = (folder / name).string();
        std::ofstream(path) << text;
        return path;
    }

    // Copies the fixture's text into the test's folder and goes through Run, so scripts from files
    // and scripts written in the tests take the same path.
    Result RunFixture(const std::string& name, const std::string& args = "") {
        std::ifstream in(std::string(TOSSPAN_FIXTURE_DIR) + "/play/" + name);
        std::stringstream text;
        text << in.rdbuf();
        return Run(text.str(), args);
    }

    // Overwrites script.json on each call, while the rest of the folder stays. That lets a test
    // launch several times on one data folder.
    Result Run(const std::string& scriptText, const std::string& args = "") {
        const std::string script = Write("script.json", scriptText);
        // The program's stderr is dropped, which leaves its stdout to be read as events.
        std::string command = kSim + " play " + script + " --assets " TOSSPAN_ASSET_DIR " " + args + " 2>/dev/null";
        return sim_test::Run(command);
    }

    fs::path folder;
};

TEST_F(Play, RefusesMalformedScriptsAndBadArguments) {
    EXPECT_EQ(Run("{\"steps\": [{\"frames\": -1}]}").status, 1);
    EXPECT_EQ(Run("{\"steps\": [{\"jump\": 3}]}").status, 1);
    EXPECT_EQ(Run("[1, 2]").status, 1);
    EXPECT_EQ(Run("{\"steps\": [{\"key\": \"NoSuchKey\"}]}").status, 1);
    EXPECT_EQ(Run("{\"steps\": [{\"autopilot\": \"fly\"}]}").status, 1);
    EXPECT_EQ(Run("{\"steps\": [{\"autopilot\": \"all\", \"attempts\": 0}]}").status, 1);
    // A point beyond a float's range would move the pointer to nowhere.
    EXPECT_EQ(Run("{\"steps\": [{\"drag\": [[0.5, 0.45], [0.28e63, 0.45]]}]}").status, 1);
    EXPECT_EQ(Run("{\"steps\": [{\"tapAt\": [0.5, -1e39]}]}").status, 1);
    // Keys nobody reads: a typo would silently take the default.
    EXPECT_EQ(Run(R"({"steps": [{"until": {"event": "Success"}, "timout": 3}]})").status, 1);
    EXPECT_EQ(Run(R"({"steps": [{"tap": "UI_StageSelect/start", "frames": 3}]})").status, 1);
    EXPECT_EQ(Run(R"({"stepz": [{"frames": 1}]})").status, 1);
    // A frame so short that a tap's tenth of a second would take for ever.
    EXPECT_EQ(Run(R"({"dt": 1e-30, "steps": [{"tap": "UI_StageSelect/start"}]})").status, 1);
    EXPECT_EQ(Run(R"({"dt": 1e-6, "steps": [{"until": {"event": "Success"}}]})").status, 1) << "60 s in 60 million frames";
    EXPECT_EQ(Run("{}", "--size 12").status, 2);
    EXPECT_EQ(Run("{}", "--what").status, 2);
}

TEST_F(Play, AMissingControlOrATimeoutEndsTheRunWithStatusThree) {
    Result missing = Run(R"({"steps": [{"frames": 30}, {"tap": "UI_Nothing/start"}]})");
    EXPECT_EQ(missing.status, 3);
    // back() on an empty list is undefined, so the test has to stop here if nothing was printed.
    ASSERT_FALSE(missing.lines.empty());
    EXPECT_TRUE(missing.lines.back().contains("final")) << "the final state is still written";
    // No step plays the stage, so the awaited event cannot come and the half second runs out.
    Result late = Run(R"({"steps": [{"until": {"event": "Success"}, "timeout": 0.5}]})");
    EXPECT_EQ(late.status, 3);
}

TEST_F(Play, UntilReadsTheOutputAsAStreamWithACursor) {
    // The splash scene was told long before the step: it is found at once.
    Result before = Run(R"({"steps": [{"frames": 90}, {"until": {"event": "Scene", "name": "Splash"}, "timeout": 0.05}]})");
    EXPECT_EQ(before.status, 0) << before.out;
    // Each match moves the cursor past it: there is one splash scene, not two.
    Result twice = Run(R"({"steps": [{"until": {"event": "Scene", "name": "Splash"}, "timeout": 1},
                                     {"until": {"event": "Scene", "name": "Splash"}, "timeout": 1}]})");
    EXPECT_EQ(twice.status, 3);
    // The natural way to write it: a tap, then the event the tap's own frames caused.
    const std::string data = "--data " + (folder / "data").string();
    ASSERT_EQ(Run(R"({"steps": [{"until": {"event": "Log", "text": "Loading Count :10"}, "timeout": 10}]})", data).status, 0);
    Result start = Run(R"({"steps": [
        {"until": {"event": "Panel", "name": "UI_StageSelect", "shown": true}, "timeout": 10}, {"seconds": 0.5},
        {"tap": "UI_StageSelect/start"}, {"until": {"event": "StageStart"}, "timeout": 0.05}]})", data);
    EXPECT_EQ(start.status, 0) << start.out;
}

// A copy of the data assets with one file broken, for --assets; returns its folder.
std::string BrokenCopy(const fs::path& folder, const std::string& file, const std::string& text) {
    const fs::path copy = folder / "assets";
    fs::copy(TOSSPAN_ASSET_DIR, copy, fs::copy_options::recursive);
    if (text.empty()) fs::remove(copy / file);
    else std::ofstream(copy / file, std::ios::trunc | std::ios::binary) << text;
    return copy.string();
}

struct BrokenCase {
    const char* name;
    const char* file;
    std::string text;  // empty: the file is gone
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenFile : public Play, public testing::WithParamInterface<BrokenCase> {};

// One message names the broken file (its first page, until the player taps); the text that
// quotes a stray byte prints as UTF-8.
TEST_P(BrokenFile, IsNamedToThePlayerInOneMessage) {
    const BrokenCase& c = GetParam();
    const std::string assets = BrokenCopy(folder, c.file, c.text);
    const std::string script = Write("script.json", R"({"steps": [
        {"until": {"event": "Panel", "name": "UI_Dialogue", "shown": true}, "timeout": 10}, {"seconds": 1}]})");
    Result r = sim_test::Run(kSim + " play " + script + " --assets " + assets + " 2>/dev/null");
    ASSERT_EQ(r.status, 0) << r.out;  // every line read as JSON: the output is UTF-8
    std::vector<std::string> told;
    for (const auto& m : Events(r, "Message"))
        if (m["panel"] == "UI_Dialogue") told.push_back(m["text"]);
    ASSERT_EQ(told.size(), 1u) << r.out;
    // Named by its place in the asset folder (the log has the whole path).
    EXPECT_EQ(told[0], "A game file is damaged or missing:\n" + std::string(c.file));
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, BrokenFile,
    testing::Values(BrokenCase{"stageWithAStrayByte", "stages/egg.json", "{\"title\": {\"en\": \"Sunny \xFF Egg\"}}"},
                    BrokenCase{"albumReadAfterStartUp", "tutorial/first.json", "{\"albumPictures\": 3}"},
                    BrokenCase{"assetListGone", "lib.json", ""},
                    BrokenCase{"assetListNotJson", "lib.json", "{\"stage\": ["}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST_F(Play, TextThatIsNotUtf8PrintsWithReplacementCharacters) {
    const std::string assets = BrokenCopy(folder, "stages/egg.json", "{\"title\": \"\xFF\"}");
    const std::string script = Write("script.json", R"({"steps": [{"frames": 200}]})");
    Result r = sim_test::Run(kSim + " play " + script + " --assets " + assets + " 2>/dev/null");
    ASSERT_EQ(r.status, 0) << r.out;
    bool replaced = false;
    for (const auto& log : Events(r, "Log"))
        replaced = replaced || log["text"].get<std::string>().find("\xEF\xBF\xBD") != std::string::npos;
    EXPECT_TRUE(replaced) << "the parser's error quotes the byte as U+FFFD";
}

TEST_F(Play, LaunchesToTheSetUpsEndTheSameWayEveryTime) {
    const std::string script = R"({"steps": [{"until": {"event": "Log", "text": "Loading Count :10"}, "timeout": 10}, {"frames": 3}]})";
    Result a = Run(script);
    Result b = Run(script);
    ASSERT_EQ(a.status, 0) << a.out;
    // Compares the whole output, so a difference in one frame number or time is enough to fail.
    EXPECT_EQ(a.out, b.out) << "same script, same (empty) data folder, same output";
    ASSERT_FALSE(Events(a, "Scene").empty());
    bool ready = false;
    // rfind with position 0 checks that the text starts with the phrase. The time that follows it
    // is left open.
    for (const auto& log : Events(a, "Log")) ready = ready || log["text"].get<std::string>().rfind("Ready in ", 0) == 0;
    EXPECT_TRUE(ready);
}

// A shot of the screen, read back.
std::unique_ptr<engine::Texture2D> Shot(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto texture = std::make_unique<engine::Texture2D>(1, 1);
    if (!texture->LoadImage(bytes)) return nullptr;
    return texture;
}

// The share of a shot's pixels inside a viewport rectangle [x0, y0, x1, y1] that `is` picks.
template <class Pick>
double ShareIn(const engine::Texture2D& shot, const nlohmann::json& rect, Pick is) {
    const int x0 = int(rect[0].get<double>() * shot.width()), y0 = int(rect[1].get<double>() * shot.height());
    const int x1 = int(rect[2].get<double>() * shot.width()), y1 = int(rect[3].get<double>() * shot.height());
    int n = 0, picked = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n) picked += is(shot.GetPixel32(x, y));
    return n ? double(picked) / n : 0;
}

bool InsideTheScreen(const nlohmann::json& rect) {
    return rect.is_array() && rect[0] >= 0.0 && rect[1] >= 0.0 && rect[2] <= 1.0 && rect[3] <= 1.0 && rect[0] < rect[2] &&
           rect[1] < rect[3];
}

// The first launch's egg flipped (the dish slides in), the pan pushed to the right and to the left
// end of its reach, out through the exit; then on the stage select, a second attempt dragging on
// at the pan's limit, and out again. Each screen has its script (frame_<size>.json: the same
// motions of the pan in world units, the drags scaled to that screen's view).
class Framing : public Play, public ::testing::WithParamInterface<const char*> {};

TEST_P(Framing, ThePanAndTheDishAreWhollyOnTheScreenAndTheBackdropComesHome) {
    const std::string size = GetParam();
    std::ifstream in(std::string(TOSSPAN_FIXTURE_DIR) + "/play/frame_" + size + ".json");
    const nlohmann::json script = nlohmann::json::parse(in);
    const fs::path shots = folder / "shots";
    // The script up to a shot, for the view at that moment (the final line tells the last frame).
    auto upTo = [&](const std::string& shot) {
        nlohmann::json cut = {{"steps", nlohmann::json::array()}};
        for (const auto& step : script["steps"]) {
            cut["steps"].push_back(step);
            if (step.contains("shot") && step["shot"] == shot) break;
        }
        return Run(cut.dump(), "--size " + size + " --shots " + shots.string());
    };
    const auto darkIron = [](engine::Color32 c) { return c.x < 90 && c.y < 90 && c.z < 90; };
    const auto whitePlate = [](engine::Color32 c) { return c.x > 215 && c.y > 215 && c.z > 215; };
    for (const char* moment : {"dish", "right", "left"}) {
        SCOPED_TRACE(std::string(size) + " at " + moment);
        Result r = upTo(moment);
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(Events(r, "Flip").size(), 1u);
        EXPECT_EQ(Events(r, "DishBrought").size(), 1u);
        EXPECT_TRUE(Events(r, "Fail").empty());
        const auto& view = r.lines.back()["final"]["view"];
        ASSERT_TRUE(InsideTheScreen(view["pan"])) << view.dump();
        ASSERT_TRUE(InsideTheScreen(view["dish"])) << view.dump();
        auto shot = Shot(shots / (std::string(moment) + ".png"));
        ASSERT_TRUE(shot);
        // The pan's iron and the plate's white show where the view says they are.
        EXPECT_GT(ShareIn(*shot, view["pan"], darkIron), 0.2) << view.dump();
        EXPECT_GT(ShareIn(*shot, view["dish"], whitePlate), 0.15) << view.dump();
    }
    // The pan reached both ends: far apart on the screen.
    Result whole = Run(script.dump(), "--size " + size + " --shots " + shots.string());
    ASSERT_EQ(whole.status, 0) << whole.out;
    EXPECT_TRUE(Events(whole, "Fail").empty());
    // Dragging on at the limit leaves the backdrop where it belongs: the stage select looks the
    // same before and after (it once slid away, leaving a bare band of sky).
    auto before = Shot(shots / "select_before.png"), after = Shot(shots / "select_after.png");
    ASSERT_TRUE(before && after);
    ASSERT_EQ(before->width(), after->width());
    // (The clouds drift by themselves: sky and cloud in both pictures is not compared.)
    const auto skyOrCloud = [](engine::Color32 c) {
        return (c.z > c.x + 20 && c.z >= c.y) || (c.x > 235 && c.y > 235 && c.z > 235);
    };
    int differing = 0;
    const auto& a = before->GetPixels32();
    const auto& b = after->GetPixels32();
    for (size_t i = 0; i < a.size(); ++i)
        differing += !(skyOrCloud(a[i]) && skyOrCloud(b[i])) &&
                     std::abs(int(a[i].x) - int(b[i].x)) + std::abs(int(a[i].y) - int(b[i].y)) +
                             std::abs(int(a[i].z) - int(b[i].z)) > 48;
    EXPECT_LT(double(differing) / double(a.size()), 0.02);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Framing, ::testing::Values("540x960", "390x844", "960x540"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(Play, ATossThatFlipsTheEggBringsTheDishAndTheExitButtonLeadsBack) {
    Result r = RunFixture("toss_and_flip.json");
    ASSERT_EQ(r.status, 0) << r.out;
    auto flips = Events(r, "Flip");
    // Exactly one, so a flip counted twice would fail as much as a missed one.
    ASSERT_EQ(flips.size(), 1u);
    EXPECT_EQ(flips[0]["count"], 1);
    EXPECT_EQ(Events(r, "DishBrought").size(), 1u);
    const auto& final = r.lines.back()["final"];
    EXPECT_FALSE(final["isInGame"].get<bool>());
    // The whole array is compared, so no other panel may still be open after the exit.
    EXPECT_EQ(final["panels"], nlohmann::json::array({"UI_StageSelect"}));
    EXPECT_EQ(final["stageSelect"]["stage"], "egg");
    EXPECT_EQ(final["stageSelect"]["totalStars"], "0/36");
}

TEST_F(Play, AFoodOnTheGroundRestartsTheSameStageASecondLaterAndTheRecordSurvivesARelaunch) {
    const std::string data = "--data " + (folder / "data").string();
    Result r = RunFixture("drop_and_restart.json", data);
    ASSERT_EQ(r.status, 0) << r.out;
    auto fails = Events(r, "Fail");
    auto starts = Events(r, "StageStart");
    ASSERT_EQ(fails.size(), 1u);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1]["stage"], "egg");
    EXPECT_NEAR(starts[1]["t"].get<double>() - fails[0]["t"].get<double>(), 1.0, 0.02);
    auto records = Events(r, "Record");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["playCount"], 1);
    bool banner = false;
    for (const auto& m : Events(r, "Message")) banner = banner || m["panel"] == "UI_FancyMessage";
    EXPECT_TRUE(banner);
    // The log tells what was played, a line for each start and end of an attempt.
    std::vector<std::string> told;
    for (const auto& log : Events(r, "Log"))
        if (log["level"] == "info" && log["text"].get<std::string>().rfind("Stage ", 0) == 0) told.push_back(log["text"]);
    EXPECT_EQ(told, (std::vector<std::string>{"Stage egg: attempt 1 started (best score 0)",
                                              "Stage egg: attempt 1 failed, Egg fell to the ground (best score 0)",
                                              "Stage egg: attempt 2 started (best score 0)"}));

    // A relaunch on the same data folder: the play count is there, and the page paged to last.
    Result again = Run(R"({"steps": [
        {"until": {"event": "Panel", "name": "UI_StageSelect", "shown": true}, "timeout": 10},
        {"seconds": 0.5}, {"tap": "UI_StageSelect/right"}, {"seconds": 0.5}]})", data);
    ASSERT_EQ(again.status, 0) << again.out;
    EXPECT_EQ(again.lines.back()["final"]["stages"][0]["playCount"], 1);
    EXPECT_EQ(again.lines.back()["final"]["stageSelect"]["index"], 1);
    EXPECT_TRUE(again.lines.back()["final"]["stageSelect"]["locked"].get<bool>()) << "toast needs a star";
    Result third = Run(R"({"steps": [{"until": {"event": "Panel", "name": "UI_StageSelect", "shown": true}, "timeout": 10}]})", data);
    EXPECT_EQ(third.lines.back()["final"]["stageSelect"]["index"], 1) << "the next launch starts on the page shown last";
    EXPECT_EQ(third.lines.back()["final"]["flags"]["First"], 1) << "the first launch counted once";
}

TEST_F(Play, TheSlowMotionOfferUnlocksSlowMotionAfterTheVideoAndATossSlowsTime) {
    Result r = RunFixture("slow_motion_offer.json");
    ASSERT_EQ(r.status, 0) << r.out;
    // The tutorial captions are filtered out, so the positions checked below count just the
    // messages of the offer.
    std::vector<std::string> said;  // after the first launch's albums
    for (const auto& m : Events(r, "Message"))
        if (m["panel"] != "UI_Tutorial") said.push_back(m["panel"].get<std::string>());
    // said[3] is read below, so four messages must be there.
    ASSERT_GE(said.size(), 4u);
    EXPECT_EQ(said[0], "UI_Choices");
    EXPECT_EQ(said[3], "UI_Dialogue") << "the slow mode message after the video";
    auto scales = Events(r, "TimeScale");
    // One change to 0.2 as the toss slows time and one back to 1.0. A missing return to normal
    // speed would leave a single event.
    ASSERT_EQ(scales.size(), 2u);
    EXPECT_DOUBLE_EQ(scales[0]["value"].get<double>(), 0.2);
    EXPECT_DOUBLE_EQ(scales[1]["value"].get<double>(), 1.0);
    const auto& final = r.lines.back()["final"];
    EXPECT_TRUE(final["slowAllowed"].get<bool>());
}

// The strings the library shows in English, by entry name (line breaks fetched as the game does).
std::string English(const std::string& name) {
    // A static local, so the file is read and parsed on the first call and shared by the later
    // ones.
    static const nlohmann::json library = [] {
        std::ifstream in(std::string(TOSSPAN_BUILD_ASSET_DIR) + "/sl/string_library.json");
        return nlohmann::json::parse(in);
    }();
    for (const auto& entry : library["list"])
        if (entry["name"] == name) {
            std::string text = entry["en"];
            // The file holds a backslash followed by the letter n, two characters, which become
            // one real line break. The replacement contains no backslash, so searching from the
            // start again comes to an end.
            for (size_t at; (at = text.find("\\n")) != std::string::npos;) text.replace(at, 2, "\n");
            return text;
        }
    // An unknown name gives an empty string, which then fails against the caption that was really
    // shown.
    return "";
}

TEST_F(Play, AVideoClosedEarlyTellsThatTheWholeVideoUnlocksSlowMotion) {
    Result r = RunFixture("slow_motion_closed_early.json");
    ASSERT_EQ(r.status, 0) << r.out;
    std::vector<std::string> told;
    for (const auto& m : Events(r, "Message"))
        if (m["panel"] == "UI_Dialogue") told.push_back(m["text"]);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), "Slow motion unlocks once the whole video\nhas played. Please watch it to the end.")
        << "not \"" << English("Ads_LoadFail") << "\"";
    EXPECT_FALSE(r.lines.back()["final"]["slowAllowed"].get<bool>());
}

TEST_F(Play, TheFirstLaunchTeachesThroughTheAlbumsAndTheEggGoesOnToItsResultAfterTheLast) {
    Result r = RunFixture("first_launch.json");
    ASSERT_EQ(r.status, 0) << r.out;

    // The stage select opens and is hidden a frame later, as the first album opens.
    int selectShown = -1, selectHidden = -1, albumShown = -1;
    for (const auto& p : Events(r, "Panel")) {
        if (p["name"] == "UI_StageSelect" && p["shown"] == true && selectShown < 0) selectShown = p["frame"];
        if (p["name"] == "UI_StageSelect" && p["shown"] == false && selectHidden < 0) selectHidden = p["frame"];
        if (p["name"] == "UI_Tutorial" && p["shown"] == true && albumShown < 0) albumShown = p["frame"];
    }
    ASSERT_GE(selectShown, 0);
    EXPECT_EQ(selectHidden, selectShown + 1);
    EXPECT_EQ(albumShown, selectHidden);

    // Every caption as shown: "First" (its first page twice: back from it stays on it), "Move",
    // "Flip", "Dish".
    std::vector<std::string> captions;
    for (const auto& m : Events(r, "Message"))
        if (m["panel"] == "UI_Tutorial") captions.push_back(m["text"]);
    std::vector<std::string> expected;
    for (const char* name : {"Tutorial_First001", "Tutorial_First001", "Tutorial_First002", "Tutorial_First003",
                             "Tutorial_Move001", "Tutorial_Move002", "Tutorial_Move003", "Tutorial_Flip001",
                             "Tutorial_Flip002", "Tutorial_Dish001", "Tutorial_Dish002"})
        expected.push_back(English(name));
    EXPECT_EQ(captions, expected);

    // One attempt at the egg; its flip; then while "Flip" and "Dish" are open (a drag over the
    // first of them included) the egg does not move.
    auto starts = Events(r, "StageStart");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["stage"], "egg");
    auto flips = Events(r, "Flip");
    ASSERT_EQ(flips.size(), 1u);
    int flipAlbum = -1, lastClose = -1;
    for (const auto& p : Events(r, "Panel"))
        if (p["name"] == "UI_Tutorial") {
            if (p["shown"] == true && p["frame"] > flips[0]["frame"] && flipAlbum < 0) flipAlbum = p["frame"];
            if (p["shown"] == false) lastClose = p["frame"];
        }
    ASSERT_GT(flipAlbum, 0);
    EXPECT_GT(lastClose, flipAlbum);
    for (const char* moved : {"LaunchInAir", "LandedOnPan", "LandedOnDish", "LandedOnGround"})
        for (const auto& e : Events(r, moved))
            EXPECT_TRUE(e["frame"] <= flips[0]["frame"] || e["frame"] > lastClose) << moved << " while an album was open";

    // After "Dish" the attempt goes on as any other: the egg tossed onto the dish (by the
    // autopilot, through the pointer), its result and record, the result screen.
    auto served = Events(r, "LandedOnDish");
    ASSERT_EQ(served.size(), 1u);
    EXPECT_GT(served[0]["frame"], lastClose);
    ASSERT_EQ(Events(r, "Success").size(), 1u);
    ASSERT_EQ(Events(r, "Result").size(), 1u);
    const int score = Events(r, "Result").at(0)["score_total"];
    bool cleared = false;
    for (const auto& log : Events(r, "Log"))
        cleared |= log["text"].get<std::string>().rfind(
                       "Stage egg: attempt 1 cleared with " + std::to_string(score) + " points, ", 0) == 0;
    EXPECT_TRUE(cleared) << "the log tells the clear with its score";
    auto records = Events(r, "Record");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["stage"], "egg");
    EXPECT_EQ(records[0]["playCount"], 1);
    const auto& final = r.lines.back()["final"];
    EXPECT_EQ(final["panels"], nlohmann::json::array({"UI_Result"}));
    EXPECT_EQ(final["flags"]["First"], 1);
}

}  // namespace
