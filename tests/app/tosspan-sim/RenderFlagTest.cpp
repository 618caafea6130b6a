// tosspan-sim run --render: the last frame of a scenario drawn offscreen by the game's renderer.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

#include "engine/render/Texture2D.h"
#include "support/TempPath.h"

namespace {

const std::string kSim = std::string(TOSSPAN_APP_DIR) + "/tosspan-sim/tosspan-sim";
const std::string kScenario = std::string(TOSSPAN_FIXTURE_DIR) + "/scenarios/egg_toss.json";

int RunSimRender(const std::string& args, std::string& out, std::string& err) {
    // One file per test process: ctest runs the tests of this file side by side.
    const auto errPath =
        std::filesystem::temp_directory_path() / ("tosspan-render-test-" + std::to_string(::getpid()) + ".err");
    const std::string command = kSim + " run " + args + " --assets " TOSSPAN_ASSET_DIR " 2>" + errPath.string();
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    const int status = WEXITSTATUS(pclose(pipe));
    if (FILE* f = std::fopen(errPath.c_str(), "r")) {
        while (size_t n = fread(buffer, 1, sizeof buffer, f)) err.append(buffer, n);
        std::fclose(f);
    }
    std::filesystem::remove(errPath);
    return status;
}

}  // namespace

TEST(RenderFlag, DrawsTheSandboxWithoutChangingTheRun) {
    const auto path = testing_support::TempPath("render-test.png");
    std::filesystem::remove(path);
    std::string plain, plainErr, drawn, drawnErr;
    ASSERT_EQ(RunSimRender(kScenario, plain, plainErr), 0) << plainErr;
    const int status = RunSimRender(kScenario + " --render " + path.string() + " --size 270x480", drawn, drawnErr);
    ASSERT_EQ(status, 0) << drawnErr;
    EXPECT_EQ(drawn, plain) << "drawing the scene does not change what happens in it";

    std::string error;
    auto picture = engine::Texture2D::LoadFromFile(path.string(), &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->width(), 270);
    EXPECT_EQ(picture->height(), 480);
    // Not empty: many colours, a sky above and something other than sky in the middle.
    std::set<uint32_t> colours;
    for (const auto& c : picture->GetPixels32()) colours.insert(uint32_t(c.x) << 16 | uint32_t(c.y) << 8 | c.z);
    EXPECT_GT(colours.size(), 200u);
    const glm::vec4 sky = picture->GetPixel(135, 475), middle = picture->GetPixel(135, 240);
    EXPECT_GT(sky.z, sky.x) << "blue at the top";
    EXPECT_GT(glm::length(sky - middle), 0.2f);
    // Drawing adds nothing to what the run logs but the renderer's name (progress lines come
    // with the wall clock, so a slower run may print more of them: they are left out).
    auto logOf = [](const std::string& err) {
        std::string log;
        std::istringstream lines(err);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("[info] GL renderer:", 0) != 0 && line.rfind("tosspan-sim run: frame ", 0) != 0)
                log += line + "\n";
        return log;
    };
    EXPECT_EQ(logOf(drawnErr), logOf(plainErr)) << drawnErr;
    std::filesystem::remove(path);
}

TEST(RenderFlag, RefusesAMalformedSize) {
    std::string out, err;
    EXPECT_EQ(RunSimRender(kScenario + " --render x.png --size 12by3", out, err), 2);
    EXPECT_NE(err.find("--size"), std::string::npos) << err;
}
