#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// Opens the game's window on SDL's offscreen driver (no X server needed), runs a few frames
// and expects a clean quit.
TEST(TosspanWindow, OpensRunsAndQuitsCleanly) {
    std::string exe = std::string(TOSSPAN_APP_DIR) + "/tosspan/tosspan";
    std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + exe + " --frames 20 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    int status = pclose(pipe);
    if (output.find("Could not") != std::string::npos) GTEST_SKIP() << "no GL context here: " << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_NE(output.find("OpenGL"), std::string::npos) << output;
}
