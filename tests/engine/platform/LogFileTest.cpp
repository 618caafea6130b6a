// The log file of a run: what is logged goes to the file as well as where it went before, and
// the last five runs' files are kept.
#include "engine/platform/LogFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as empty text, so a missing log shows up as a failed search
// for its lines, not as an exception.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogFileTest : public testing::Test {
protected:
    // The process id keeps test processes running side by side out of each other's files. The logs
    // sit one level down, so removing the parent also clears whatever a test put in the place of
    // the folder itself.
    fs::path folder = fs::temp_directory_path() / ("tosspan-logfile-" + std::to_string(::getpid())) / "logs";
    void SetUp() override { fs::remove_all(folder.parent_path()); }
    void TearDown() override { fs::remove_all(folder.parent_path()); }
};

TEST_F(LogFileTest, LinesGoToTheFileAndStillToThePreviousSink) {
    Logger logger;
    std::vector<std::string> seen;
    logger.SetSink([&](LogLevel, std::string_view message) { seen.emplace_back(message); });
    {
        // The inner block ends the LogFile's life while the logger lives on, which is what lets
        // the lines after it check the detaching.
        LogFile file(folder.string());
        ASSERT_TRUE(file.IsOpen()) << file.error();
        EXPECT_EQ(file.path(), (folder / "tosspan.log").string());
        file.Attach(logger);
        logger.Write(LogLevel::Info, "first");
        logger.Write(LogLevel::Error, "broken thing");
        // Flushed as written: a crash right now would keep both lines.
        const std::string text = Slurp(folder / "tosspan.log");
        // One search for both lines also proves that they are adjacent, in order and marked with
        // their level.
        EXPECT_NE(text.find("[info] first\n[error] broken thing\n"), std::string::npos) << text;
        // With a start position of 0, rfind can match only at the very beginning, so this checks
        // that the file starts with the header.
        EXPECT_EQ(text.rfind("--- tosspan started ", 0), 0u) << text;
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "broken thing"}));
    // Detached: the logger has its own sink back, the file hears no more.
    logger.Write(LogLevel::Info, "after");
    EXPECT_EQ(seen.back(), "after");
    EXPECT_EQ(Slurp(folder / "tosspan.log").find("after"), std::string::npos);
}

TEST_F(LogFileTest, TheLastFiveRunsAreKept) {
    // Each pass is one run: opening shifts the older files up by one. After seven, run 7 is in
    // tosspan.log, run 6 in tosspan.1.log and run 3 in tosspan.4.log, while runs 1 and 2 are gone.
    for (int run = 1; run <= 7; ++run) {
        Logger logger;
        logger.SetSink([](LogLevel, std::string_view) {});
        LogFile file(folder.string());
        file.Attach(logger);
        logger.Write(LogLevel::Info, "run " + std::to_string(run));
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Directory iteration has no guaranteed order, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"tosspan.1.log", "tosspan.2.log", "tosspan.3.log", "tosspan.4.log",
                                               "tosspan.log"}));
    EXPECT_NE(Slurp(folder / "tosspan.log").find("run 7"), std::string::npos);
    EXPECT_NE(Slurp(folder / "tosspan.1.log").find("run 6"), std::string::npos);
    EXPECT_NE(Slurp(folder / "tosspan.4.log").find("run 3"), std::string::npos);
}

TEST_F(LogFileTest, AFolderThatCannotBeMadeLeavesTheLoggerAsItWas) {
    fs::create_directories(folder.parent_path());
    // The temporary stream closes at the end of this statement, so a plain file already holds the
    // folder's name when LogFile tries to use it.
    std::ofstream(folder) << "a file where the folder should be";
    Logger logger;
    std::vector<std::string> seen;
    logger.SetSink([&](LogLevel, std::string_view message) { seen.emplace_back(message); });
    LogFile file(folder.string());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_NE(file.error().find("cannot write"), std::string::npos) << file.error();
    // Attaching a log that did not open must leave the logger's current sink in place.
    file.Attach(logger);
    logger.Write(LogLevel::Warning, "still heard");
    EXPECT_EQ(seen, std::vector<std::string>{"still heard"});
}

}  // namespace
