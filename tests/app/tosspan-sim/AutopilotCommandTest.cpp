// tosspan-sim autopilot: its arguments (a whole run takes seconds; the egg test of
// tests/game/AutoPlay plays through the same step).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

const std::string kSim = std::string(TOSSPAN_APP_DIR) + "/tosspan-sim/tosspan-sim";

int Status(const std::string& args) {
    FILE* pipe = popen((kSim + " autopilot " + args + " >/dev/null 2>&1").c_str(), "r");
    if (!pipe) return -1;
    return WEXITSTATUS(pclose(pipe));
}

TEST(AutopilotCommand, RefusesBadArguments) {
    EXPECT_EQ(Status("--attempts 0"), 2);
    EXPECT_EQ(Status("--attempts many"), 2);
    EXPECT_EQ(Status("--data"), 2);
    EXPECT_EQ(Status("--what"), 2);
}

}  // namespace
