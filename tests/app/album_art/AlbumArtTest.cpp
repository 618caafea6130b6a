// The tutorial's picture maker: every picture it lists is in the build's assets at its size,
// with the corners cut round and the middle opaque, and a picture made again is the same bytes.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

namespace {

namespace fs = std::filesystem;

const std::string kTool = std::string(TOSSPAN_BUILD_ASSET_DIR) + "/../tools/album_art/album_art";

// Runs the tool through the shell with stderr merged into stdout, so `output` holds warnings as
// well. Gives the tool's exit code, or -1 when the pipe cannot be opened or the process did not
// exit normally; without a pipe `output` is left untouched.
int RunTool(const std::string& arguments, std::string* output = nullptr) {
    const std::string command = "\"" + kTool + "\" " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::string text;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
    // pclose waits for the process and returns a wait status, not the exit code, which is why it
    // is unpacked below.
    const int status = pclose(pipe);
    if (output) *output = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened reads as an empty string, so callers comparing two files must also
// check for emptiness.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AlbumArt, EveryListedPictureIsBuiltAtItsSizeWithRoundCorners) {
    std::string listing;
    ASSERT_EQ(RunTool("--list", &listing), 0) << listing;
    std::istringstream lines(listing);
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string file = line.substr(0, line.find('\t'));
        SCOPED_TRACE(file);
        EXPECT_NE(line.find('\t'), std::string::npos) << "each picture says what it shows";
        std::string error;
        auto picture = engine::Texture2D::LoadFromFile((fs::path(TOSSPAN_BUILD_ASSET_DIR) / file).string(), &error);
        ASSERT_TRUE(picture) << error;
        EXPECT_EQ(picture->width(), 640);
        EXPECT_EQ(picture->height(), 480);
        EXPECT_LT(picture->GetPixel32(0, 0).w, 8) << "the corner is cut away";
        EXPECT_EQ(picture->GetPixel32(320, 240).w, 255);
        ++count;
    }
    EXPECT_EQ(count, 16) << "twelve album pages and four story pages";
    // The build makes (and waits for) the very files the tool lists: the build reads them from
    // the tool's picture table (tools/album_art/CMakeLists.txt).
    std::string built = ReadBytes(fs::path(TOSSPAN_BUILD_ASSET_DIR) / "../tools/album_art/outputs.txt");
    std::string listed;
    std::istringstream again(listing);
    for (std::string line; std::getline(again, line);) listed += line.substr(0, line.find('\t')) + "\n";
    EXPECT_EQ(built, listed);
}

TEST(AlbumArt, APictureMadeAgainIsTheSameBytes) {
    const fs::path out = fs::temp_directory_path() / ("tosspan-album-art-test-" + std::to_string(::getpid()));
    fs::remove_all(out);
    std::string log;
    // The finger on the screen: photographed and painted, nothing pasted from the build's assets.
    ASSERT_EQ(RunTool("--out \"" + out.string() + "\" --only move_1 --depfile \"" + (out / "pictures.d").string() + "\"", &log),
              0)
        << log;
    EXPECT_EQ(log, "") << "nothing to warn about";
    const std::string again = ReadBytes(out / "album/move_1.png");
    EXPECT_FALSE(again.empty());
    EXPECT_EQ(again, ReadBytes(fs::path(TOSSPAN_BUILD_ASSET_DIR) / "album/move_1.png"));
    EXPECT_FALSE(fs::exists(out / "album/move_2.png")) << "only the picture asked for";
    // What it read, for the build: the food kinds, their textures (generated), the interface's
    // pictures; not what it wrote, nor anything outside the asset folders.
    const std::string depfile = ReadBytes(out / "pictures.d");
    EXPECT_EQ(depfile.rfind((out / "album/first_1.png").string() + ":", 0), 0u) << depfile;
    for (const char* input : {"/assets/foods/egg.json", "/assets/lib.json", "/assets/textures/egg_raw.png"})
        EXPECT_NE(depfile.find(input), std::string::npos) << input << "\n" << depfile;
    EXPECT_EQ(depfile.find("move_1.png"), std::string::npos) << depfile;
    EXPECT_EQ(depfile.find("/usr/"), std::string::npos) << depfile;
    fs::remove_all(out);
}

TEST(AlbumArt, RefusesBadUsage) {
    // An unknown option and an empty command line both end with exit code 2.
    EXPECT_EQ(RunTool("--what"), 2);
    EXPECT_EQ(RunTool(""), 2);
}

}  // namespace
