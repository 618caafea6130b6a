// cmake --install of this build into a fresh prefix, and the installed game run from there.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Installs the build into an empty folder, checks the files that arrive there and then starts the
// installed game from that folder. RunCommand supplies the exit status and text of each command,
// and PngSize checks the icons without an image library. The install has to succeed before the
// rest means anything, since later checks look only under the prefix.
struct Outcome {
    int status = -1;
    std::string output;
};

Outcome RunCommand(const std::string& command) {
    Outcome run;
    // Joins standard error to the output, so the assertions can show why a command failed.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    int status = pclose(pipe);
    // A status of -1 stands for a shell that could not be started or did not exit normally.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The width and height a PNG's header gives.
std::pair<uint32_t, uint32_t> PngSize(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A PNG starts with an 8-byte signature, then the first chunk's length and type, 4 bytes each,
    // so width is at 16 and height at 20. Zeros remain for a file that cannot be read, which
    // matches no expected size.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    auto be = [&](int at) {
        // The most significant byte comes first: 0, 0, 1, 0 gives 256. The casts keep the shift by
        // 24 out of a signed int.
        return uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 | uint32_t(header[at + 2]) << 8 |
               uint32_t(header[at + 3]);
    };
    return {be(16), be(20)};
}

}  // namespace

TEST(TosspanInstall, PutsTheGameItsAssetsADesktopEntryAndIconsUnderThePrefixAndRunsFromThere) {
    const fs::path prefix = fs::temp_directory_path() / ("tosspan-install-" + std::to_string(::getpid()));
    fs::remove_all(prefix);
    Outcome install = RunCommand(std::string("'") + TOSSPAN_CMAKE + "' --install '" + TOSSPAN_BUILD_DIR +
                                 "' --prefix '" + prefix.string() + "'");
    if (!TOSSPAN_INSTALLABLE) {
        // A development build has the developers' shortcuts: it is not installed.
        EXPECT_NE(install.status, 0) << install.output;
        EXPECT_NE(install.output.find("development build"), std::string::npos) << install.output;
        fs::remove_all(prefix);
        return;
    }
    ASSERT_EQ(install.status, 0) << install.output;

    for (const char* exe : {"bin/tosspan", "bin/tosspan-sim", "bin/tosspan-save"})
        EXPECT_TRUE(fs::exists(prefix / exe)) << exe;
    // Data assets and generated ones side by side in one folder.
    for (const char* asset : {"lib.json", "foods/egg.json", "art/textures.json", "sl/string_library.json",
                              "textures/egg_raw.png", "sounds/flip.ogg", "ui/icon_star.png"})
        EXPECT_TRUE(fs::exists(prefix / "share/tosspan/assets" / asset)) << asset;
    std::ifstream desktop(prefix / "share/applications/tosspan.desktop");
    const std::string entry((std::istreambuf_iterator<char>(desktop)), std::istreambuf_iterator<char>());
    for (const char* line : {"[Desktop Entry]", "Type=Application", "Exec=tosspan", "Icon=tosspan", "Categories=Game;"})
        EXPECT_NE(entry.find(line), std::string::npos) << line << "\n" << entry;
    for (uint32_t size : {16u, 24u, 32u, 48u, 64u, 128u, 256u}) {
        const std::string edge = std::to_string(size);
        const fs::path icon = prefix / "share/icons/hicolor" / (edge + "x" + edge) / "apps/tosspan.png";
        ASSERT_TRUE(fs::exists(icon)) << icon;
        EXPECT_EQ(PngSize(icon), std::make_pair(size, size)) << icon;
    }

    // The installed game reads its own assets, not this build tree's.
    Outcome version = RunCommand("'" + (prefix / "bin/tosspan").string() + "' --version");
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.output.find("assets: " + (prefix / "share/tosspan/assets").string() + "\n"), std::string::npos)
        << version.output;
    const fs::path data = prefix / "data";
    Outcome run = RunCommand("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TOSSPAN_DATA_DIR='" + data.string() +
                             "' '" + (prefix / "bin/tosspan").string() + "' --frames 5");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Assets: every file the asset lists name is present"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(data / "logs/tosspan.log"));

    // An edit of the installed assets is what the installed game plays: a first launch there,
    // from another working folder, with no asset folder named, plays the edited egg stage.
    const fs::path assets = prefix / "share/tosspan/assets";
    std::ofstream(assets / "stages/egg.json", std::ios::trunc)
        << R"({"title": {"en": "Installed Egg", "jp": "E", "id": "E"}, "forceUnlock": true, "requiredStars": 0,)"
        << R"( "foods": [{"food": "Toast"}]})";
    const fs::path script = prefix / "script.json";
    // The first album paged through, then the tutorial starts the egg stage.
    std::ofstream(script) << R"({"steps": [
        {"until": {"event": "Panel", "name": "UI_Tutorial", "shown": true}, "timeout": 10},
        {"seconds": 0.6}, {"tap": "UI_Tutorial/next"}, {"seconds": 0.35}, {"tap": "UI_Tutorial/next"},
        {"seconds": 0.35}, {"tap": "UI_Tutorial/next"},
        {"until": {"event": "LandedOnPan"}, "timeout": 5},
        {"key": "F10", "hold": ["Left Ctrl"]}, {"frames": 60}]})";
    const std::string sim = "cd '" + fs::temp_directory_path().string() + "' && '" + (prefix / "bin/tosspan-sim").string() +
                            "' play '" + script.string() + "'";
    Outcome played = RunCommand(sim + " --data '" + (prefix / "data-play").string() + "'");
    EXPECT_EQ(played.status, 0) << played.output;
    EXPECT_NE(played.output.find(R"("event":"StageStart","stage":"egg")"), std::string::npos) << played.output;
    EXPECT_NE(played.output.find(R"("event":"LandedOnPan","food":0,"kind":"Toast")"), std::string::npos)
        << "the installed stage's food, not the source tree's egg\n" << played.output;
    EXPECT_NE(played.output.find(R"("title":"Installed Egg")"), std::string::npos) << played.output;
    EXPECT_EQ(played.output.find(TOSSPAN_ASSET_DIR), std::string::npos) << "nothing read from the source tree";
    // Left Ctrl + F10 is a development build's: the automatic mode (whose autopilot would tell
    // its taps) stays off.
    EXPECT_EQ(played.output.find(R"("text":"Autopilot: )"), std::string::npos) << "no automatic-mode chord installed";

    // The installed assets gone: the game says which file it misses, and still reads nothing
    // of the tree it was built in.
    fs::rename(assets, prefix / "share/tosspan/assets.gone");
    std::ofstream(script, std::ios::trunc)
        << R"({"steps": [{"until": {"event": "Panel", "name": "UI_Dialogue", "shown": true}, "timeout": 10}]})";
    Outcome bare = RunCommand(sim + " --data '" + (prefix / "data-bare").string() + "'");
    EXPECT_EQ(bare.status, 0) << bare.output;
    EXPECT_NE(bare.output.find(R"("panel":"UI_Dialogue","text":"A game file is damaged or missing:\n)" +
                               assets.string() + "/lib.json\""),
              std::string::npos)
        << bare.output;
    EXPECT_EQ(bare.output.find(TOSSPAN_ASSET_DIR), std::string::npos) << "nothing read from the source tree";
    EXPECT_EQ(bare.output.find(TOSSPAN_BUILD_DIR), std::string::npos) << "nothing read from the build tree";
    fs::remove_all(prefix);
}
