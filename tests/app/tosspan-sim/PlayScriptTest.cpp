// tosspan-sim play: the whole game headless from launch, through the built program.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
const std::string kSim = std::string(TOSSPAN_APP_DIR) + "/tosspan-sim/tosspan-sim";

struct Result {
    int status = -1;
    std::string out;
    std::vector<nlohmann::json> lines;
};

class Play : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("tosspan-play-test-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Write(const std::string& name, const std::string& text) {
        std::string path = (folder / name).string();
        std::ofstream(path) << text;
        return path;
    }

    Result Run(const std::string& scriptText, const std::string& args = "") {
        Result r;
        const std::string script = Write("script.json", scriptText);
        std::string command = kSim + " play " + script + " --assets " TOSSPAN_ASSET_DIR " " + args + " 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return r;
        char buffer[4096];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) r.out.append(buffer, n);
        r.status = WEXITSTATUS(pclose(pipe));
        std::istringstream in(r.out);
        for (std::string line; std::getline(in, line);) r.lines.push_back(nlohmann::json::parse(line));
        return r;
    }

    static std::vector<nlohmann::json> Events(const Result& r, const std::string& name) {
        std::vector<nlohmann::json> found;
        for (const auto& l : r.lines)
            if (l.contains("event") && l["event"] == name) found.push_back(l);
        return found;
    }

    fs::path folder;
};

TEST_F(Play, RefusesMalformedScriptsAndBadArguments) {
    EXPECT_EQ(Run("{\"steps\": [{\"frames\": -1}]}").status, 1);
    EXPECT_EQ(Run("{\"steps\": [{\"jump\": 3}]}").status, 1);
    EXPECT_EQ(Run("[1, 2]").status, 1);
    EXPECT_EQ(Run("{\"steps\": [{\"key\": \"NoSuchKey\"}]}").status, 1);
    EXPECT_EQ(Run("{}", "--size 12").status, 2);
    EXPECT_EQ(Run("{}", "--what").status, 2);
}

TEST_F(Play, AMissingControlOrATimeoutEndsTheRunWithStatusThree) {
    Result missing = Run(R"({"steps": [{"frames": 30}, {"tap": "UI_Nothing/start"}]})");
    EXPECT_EQ(missing.status, 3);
    ASSERT_FALSE(missing.lines.empty());
    EXPECT_TRUE(missing.lines.back().contains("final")) << "the final state is still written";
    Result late = Run(R"({"steps": [{"until": {"event": "Success"}, "timeout": 0.5}]})");
    EXPECT_EQ(late.status, 3);
}

TEST_F(Play, LaunchesToTheSetUpsEndTheSameWayEveryTime) {
    const std::string script = R"({"steps": [{"until": {"event": "Log", "text": "Loading Count :10"}, "timeout": 10}, {"frames": 3}]})";
    Result a = Run(script);
    Result b = Run(script);
    ASSERT_EQ(a.status, 0) << a.out;
    EXPECT_EQ(a.out, b.out) << "same script, same (empty) data folder, same output";
    ASSERT_FALSE(Events(a, "Scene").empty());
    bool ready = false;
    for (const auto& log : Events(a, "Log")) ready = ready || log["text"].get<std::string>().rfind("Ready in ", 0) == 0;
    EXPECT_TRUE(ready);
}

}  // namespace
