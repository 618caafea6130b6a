// tosspan-sim panels: the result screen and the small panels, drawn offscreen by the built program.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/Texture2D.h"

namespace {

// Runs the panels command as a child process, which fills a folder with one PNG per panel. The
// test searches the log for errors and loads each picture with the engine to check its size.
const std::string kSimProgram =
    (std::filesystem::path(TOSSPAN_APP_DIR) / "tosspan-sim" / "tosspan-sim").string();

// Appends stdout and stderr together to output, and returns -1 if the pipe cannot be opened.
int RunPanels(const std::string& args, std::string& output) {
    std::string command = kSimProgram + " panels " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    return WEXITSTATUS(pclose(pipe));
}

TEST(PanelsCommandTest, DrawsEveryPanelAtTheRequestedSizeWithoutAnError) {
    // One folder per process: two test runs on one machine must not share it.
    const auto folder = std::filesystem::temp_directory_path() / ("tosspan_panels_test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::string output;
    ASSERT_EQ(RunPanels(folder.string() + " --size 480x270 --lang jp", output), 0) << output;
    // The log is searched as well, because the program may report a problem and still exit with 0.
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    EXPECT_EQ(output.find("[warning]"), std::string::npos) << output;
    // The first three are the result screen in different states. A missing file fails at the load
    // below, under its own name.
    for (const char* name : {"result.png", "result_noface.png", "result_counting.png", "zoom.png", "links.png",
                             "recommend.png", "donation.png"}) {
        SCOPED_TRACE(name);
        auto picture = engine::Texture2D::LoadFromFile((folder / name).string());
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width(), 480);
        EXPECT_EQ(picture->height(), 270);
    }
    std::filesystem::remove_all(folder);
}

TEST(PanelsCommandTest, RefusesBadArguments) {
    std::string output;
    // A size that is no size, an unknown language and a missing output folder are all refused as a
    // wrong command line.
    EXPECT_EQ(RunPanels("out --size big", output), 2);
    EXPECT_EQ(RunPanels("out --lang fr", output), 2);
    EXPECT_EQ(RunPanels("", output), 2);
}

}  // namespace
