#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

Outcome RunCommand(const std::string& command) {
    Outcome run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Game() { return std::string(TOSSPAN_APP_DIR) + "/tosspan/tosspan"; }

// A data folder of its own, so the run neither reads nor writes the player's.
std::filesystem::path FreshDataDir(const std::string& tag) {
    auto dir = std::filesystem::temp_directory_path() / ("tosspan-window-" + tag + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The lines of the game's log that tell of an asset it could not find or load.
std::string MissingAssetLines(const std::string& log) {
    static const char* const kSigns[] = {"Missing asset", "assets are missing", "not found", "not loaded",
                                         "cannot load", "Cannot open audio", "Cannot decode audio",
                                         "collection of Sprite is empty"};
    std::istringstream in(log);
    std::string line, found;
    while (std::getline(in, line))
        for (const char* sign : kSigns)
            if (line.find(sign) != std::string::npos) {
                found += line + "\n";
                break;
            }
    return found;
}

}  // namespace

// The freshly built game in SDL's offscreen driver (no X server needed), for whatever its scene
// shows in a few frames: a clean quit, a GL context, and every asset found at start-up.
TEST(TosspanWindow, RunsAFewFramesWithEveryAssetAndQuitsCleanly) {
    auto data = FreshDataDir("smoke");
    Outcome run = RunCommand("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TOSSPAN_DATA_DIR=" + data.string() + " " +
                         Game() + " --frames 20");
    // The run's log is in the data folder, as the player would find it.
    std::ifstream logFile(data / "logs" / "tosspan.log");
    const std::string logged((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    // The renderer is told once.
    const size_t renderer = logged.find("[info] GL renderer: ");
    EXPECT_NE(renderer, std::string::npos) << logged;
    EXPECT_EQ(logged.find("[info] GL renderer: ", renderer + 1), std::string::npos) << logged;
    EXPECT_EQ(logged.find("[info] OpenGL"), std::string::npos) << logged;
    std::filesystem::remove_all(data);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("GL renderer: "), std::string::npos) << run.output;
    // The start-up check ran and found everything.
    EXPECT_NE(run.output.find("Assets: every file the asset lists name is present"), std::string::npos) << run.output;
    EXPECT_EQ(MissingAssetLines(run.output), "");
}

// --help and --version answer on stdout and end at once; a wrong argument gets the usage on
// stderr and status 2.
TEST(TosspanCommandLine, HelpVersionAndWrongArguments) {
    Outcome help = RunCommand(Game() + " --help");
    EXPECT_EQ(help.status, 0);
    for (const char* text : {"usage: tosspan", "--frames N", "--size WxH", "--screenshot", "--version", "logs/"})
        EXPECT_NE(help.output.find(text), std::string::npos) << text << "\n" << help.output;
    Outcome version = RunCommand(Game() + " --version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output.rfind("tosspan 0.", 0), 0u) << version.output;
    EXPECT_NE(version.output.find("assets: "), std::string::npos) << version.output;
    for (const char* wrong : {"--frames", "--frames ten", "--frames -3", "--frames 2x", "--size 12", "--size 0x10",
                              "--bogus", "--frames 2 --screenshot /no-such-folder-for-tosspan/shot.png"}) {
        SCOPED_TRACE(wrong);
        Outcome run = RunCommand(Game() + " " + wrong);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find("usage: tosspan"), std::string::npos) << run.output;
    }
}

// A session recorded in the window plays back headless to the very same last picture, and in
// the window again; wrong combinations are refused. Both window runs are unpaced (1/60 s frames
// one after the other): a recording's frames are what the replays compare, not their pace.
TEST(TosspanReplay, AWindowRecordingReplaysHeadlessAndInTheWindowToTheSamePicture) {
    auto data = FreshDataDir("record");
    const std::string replay = (data / "session.replay").string();
    const std::string env = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TOSSPAN_DATA_DIR=" + (data / "d").string() + " ";
    Outcome recorded = RunCommand(env + Game() + " --unpaced --frames 150 --record " + replay + " --screenshot " +
                                  (data / "recorded.png").string());
    ASSERT_EQ(recorded.status, 0) << recorded.output;
    const std::string sim = std::string(TOSSPAN_APP_DIR) + "/tosspan-sim/tosspan-sim";
    Outcome headless = RunCommand(sim + " play --replay " + replay + " --shots " + data.string() + " 2>/dev/null");
    EXPECT_EQ(headless.status, 0) << headless.output;
    EXPECT_NE(headless.output.find("\"name\":\"Main\""), std::string::npos) << headless.output;
    Outcome again = RunCommand(env + Game() + " --unpaced --frames 150 --replay " + replay + " --screenshot " +
                               (data / "again.png").string());
    EXPECT_EQ(again.status, 0) << again.output;
    auto bytes = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string picture = bytes(data / "recorded.png");
    EXPECT_FALSE(picture.empty());
    EXPECT_TRUE(picture == bytes(data / "last.png")) << "the headless replay ends on another picture";
    EXPECT_TRUE(picture == bytes(data / "again.png")) << "the window's replay ends on another picture";

    EXPECT_EQ(RunCommand(Game() + " --replay " + replay + " --record " + replay).status, 2);
    EXPECT_EQ(RunCommand(Game() + " --replay " + replay + " --size 100x100").status, 2);
    EXPECT_EQ(RunCommand(Game() + " --replay " + (data / "missing.replay").string()).status, 1);
    std::filesystem::remove_all(data);
}

#ifdef TOSSPAN_NINJA
// Building the game's target alone must run every asset tool: the build graph of `tosspan`
// (and of the headless runner) holds their commands.
TEST(TosspanBuild, TheGameTargetsMakeEveryGeneratedAsset) {
    for (const char* target : {"tosspan", "tosspan-sim"}) {
        SCOPED_TRACE(target);
        Outcome run = RunCommand(std::string(TOSSPAN_NINJA) + " -C " + TOSSPAN_BUILD_DIR + " -t commands " + target);
        ASSERT_EQ(run.status, 0) << run.output;
        for (const char* tool : {"art_gen --manifest", "sound_gen --manifest", "ui_art --out", "album_art --out",
                                 "sl_gen --snippets"})
            EXPECT_NE(run.output.find(tool), std::string::npos) << tool << " is not part of the build of " << target;
    }
}
#endif
