/*
 * Checks which frame numbers the scenario parser accepts, and that a refusal comes back as an
 * empty result with a reason in the error string.
 */
#include "game/Tools/Scenario/Scenario.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What `tosspan-sim run` cannot mean is refused with a reason that names the key.
TEST(ScenarioParse, RefusesAFrameCountItCannotMean) {
    struct Case {
        const char* name;
        const char* json;
        const char* reason;
    };
    // The large numbers guard against silent narrowing: cut to 32 bits, 4294967297 would become 1
    // and 4294967296 would become 0, both of which look like valid frames.
    const Case cases[] = {
        {"missing", R"({"foods": []})", "frames"},
        {"text", R"({"frames": "ten"})", "frames"},
        {"fraction", R"({"frames": 12.5})", "frames"},
        {"float that looks whole", R"({"frames": 1e3})", "frames"},
        {"negative", R"({"frames": -1})", "frames"},
        {"beyond the limit", R"({"frames": 10000001})", "10,000,000"},
        {"beyond 32 bits", R"({"frames": 4294967297})", "10,000,000"},
        {"beyond 64 bits", R"({"frames": 99999999999999999999})", "frames"},
        {"a fractional frame of a pan move", R"({"frames": 5, "pan": [{"frame": 1.5, "move": [0, 0, 0]}]})", "frame"},
        {"a dish frame beyond 32 bits", R"({"frames": 5, "bringDish": 4294967296})", "bringDish"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(Scenario::Parse(c.json, &error));
        // Only a fragment of the reason is matched, the key or the limit, so the wording around it
        // can change freely.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(ScenarioParse, TakesEveryCountUpToTheLimit) {
    for (const char* json : {R"({"frames": 0})", R"({"frames": 1})", R"({"frames": 10000000})"}) {
        SCOPED_TRACE(json);
        std::string error;
        auto scenario = Scenario::Parse(json, &error);
        ASSERT_TRUE(scenario) << error;
    }
    // Being accepted is not enough: the largest count must also arrive unchanged.
    EXPECT_EQ(Scenario::Parse(R"({"frames": 10000000})")->frames, 10000000);
}

}  // namespace
