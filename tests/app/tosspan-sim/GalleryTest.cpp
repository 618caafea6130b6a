// tosspan-sim gallery: the widget page, drawn offscreen by the built program.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/Texture2D.h"
#include "support/TempPath.h"

namespace {

// Runs the gallery command as a child process, lets it write a PNG, and loads that file with the
// engine to check its size and content. Errors share the pipe with normal output, so a failed
// check can show them.
const std::string kSimProgram =
    (std::filesystem::path(TOSSPAN_APP_DIR) / "tosspan-sim" / "tosspan-sim").string();

// Reads to the end before pclose, so the child cannot block on a full pipe. Returns -1 if the pipe
// cannot be opened.
int RunGallery(const std::string& args, std::string& output) {
    std::string command = kSimProgram;
    command += " gallery ";
    command += args;
    command += " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    return WEXITSTATUS(pclose(pipe));
}

TEST(GalleryCommandTest, DrawsAPageOfTheRequestedSize) {
    const auto path = testing_support::TempPath("gallery-test.png");
    // A picture left by an earlier run could pass for a new one.
    std::filesystem::remove(path);
    std::string output;
    int status = RunGallery(path.string() + " --size 270x480", output);
    if (status == 1 && output.find("no offscreen GL context") != std::string::npos)
        GTEST_FAIL() << "no offscreen GL context here";
    ASSERT_EQ(status, 0) << output;
    auto picture = engine::Texture2D::LoadFromFile(path.string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 270);
    EXPECT_EQ(picture->height(), 480);
    // The page is more than the backdrop: panels, buttons and text cover much of it.
    const glm::vec4 backdrop = picture->GetPixel(1, 1);
    int other = 0;
    for (int y = 0; y < 480; y += 4)
        for (int x = 0; x < 270; x += 4) other += glm::length(picture->GetPixel(x, y) - backdrop) > 0.1f;
    // Every fourth pixel both ways gives about 8100 samples, and a third of that, 2700, must
    // differ from the corner.
    EXPECT_GT(other, 270 * 480 / 16 / 3);
    std::filesystem::remove(path);
}

TEST(GalleryCommandTest, RefusesABadSize) {
    std::string output;
    EXPECT_EQ(RunGallery("out.png --size big", output), 2);
}

}  // namespace
