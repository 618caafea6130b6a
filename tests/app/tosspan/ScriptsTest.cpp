// The developer's scripts: how many jobs they build and test with, and what scripts/play builds.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = fs::path(TOSSPAN_FIXTURE_DIR).parent_path().parent_path();

std::string Output(const std::string& command, int* status = nullptr) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    const int s = pclose(pipe);
    if (status) *status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return out;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct JobsCase {
    int cores;
    const char* meminfo;  // the MemAvailable line, or none
    int jobs;
};

}  // namespace

// One job per core, but no more than the memory available holds at 2 GiB a job, and never none.
TEST(Scripts, JobsAreCappedByTheCoresAndByTheMemoryAvailable) {
    const fs::path meminfo = fs::temp_directory_path() / ("tosspan-meminfo-" + std::to_string(::getpid()));
    for (const JobsCase& c : {JobsCase{15, "MemAvailable:   24117248 kB", 11}, JobsCase{15, "MemAvailable:    4194304 kB", 2},
                              JobsCase{15, "MemAvailable:    1048576 kB", 1}, JobsCase{4, "MemAvailable:   67108864 kB", 4},
                              JobsCase{6, "", 6}}) {
        SCOPED_TRACE(std::string(c.meminfo) + " with " + std::to_string(c.cores) + " cores");
        std::ofstream(meminfo, std::ios::trunc) << "MemTotal:       32000000 kB\n" << c.meminfo << "\n";
        int status = -1;
        const std::string out = Output("TOSSPAN_CORES=" + std::to_string(c.cores) + " TOSSPAN_MEMINFO='" + meminfo.string() +
                                           "' '" + (kRoot / "scripts/jobs").string() + "'",
                                       &status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(out, std::to_string(c.jobs) + "\n");
    }
    fs::remove(meminfo);
    // Both scripts build (and test) with that many jobs, not with one per core regardless.
    for (const char* script : {"scripts/play", "scripts/test"}) {
        const std::string text = Read(kRoot / script);
        EXPECT_NE(text.find("$(scripts/jobs)"), std::string::npos) << script;
        EXPECT_EQ(text.find("$(nproc)"), std::string::npos) << script;
    }
}

// scripts/play builds the game and the two tools the README sends the reader to, so that they
// are there, where the README says, and `cmake --install build` finds all three.
TEST(Scripts, PlayBuildsTheGameAndBothToolsWhereTheReadmeSays) {
    const std::string play = Read(kRoot / "scripts/play");
    const size_t build = play.find("cmake --build build");
    ASSERT_NE(build, std::string::npos);
    const std::string line = play.substr(build, play.find('\n', build) - build);
    for (const char* target : {" tosspan", " tosspan-sim", " tosspan-save"})
        EXPECT_NE((line + " ").find(std::string(target) + " "), std::string::npos) << target << " in: " << line;
    const std::string readme = Read(kRoot / "README.md");
    for (const char* path : {"build/src/app/tosspan/tosspan", "build/src/app/tosspan-sim/tosspan-sim",
                             "build/src/app/tosspan-save/tosspan-save"}) {
        EXPECT_NE(readme.find(path), std::string::npos) << path;
        // Built in this build tree too (its tests build the three first).
        EXPECT_TRUE(fs::exists(fs::path(TOSSPAN_APP_DIR) / std::string(path).substr(std::string("build/src/app/").size())))
            << path;
    }
}
