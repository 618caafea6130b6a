// Opening addresses: the World's handler takes them instead of the desktop, each one is logged,
// and an empty address goes nowhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

using engine::UrlOpener;

TEST(UrlOpener, TheWorldsHandlerTakesTheAddressAndTheLogTellsIt) {
    testing_support::TestWorld world;
    // The handler refers to this vector, so Open may reach that handler only while the vector is
    // in scope.
    std::vector<std::string> opened;
    UrlOpener::Override([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    // Capturing has to start before Open, or its log line would be missed.
    testing_support::LogCapture log;
    EXPECT_TRUE(UrlOpener::Open("https://larkhollow.example/"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://larkhollow.example/"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "OpenURL https://larkhollow.example/"));

    // This replaces the recording handler. Its false must come back through Open unchanged.
    UrlOpener::Override([](const std::string&) { return false; });
    EXPECT_FALSE(UrlOpener::Open("mailto:someone@larkhollow.example")) << "the handler's answer is the answer";
}

TEST(UrlOpener, AnEmptyAddressIsRefusedWithAnError) {
    testing_support::TestWorld world;
    int calls = 0;
    // The comma counts the call and then yields true, so a false from Open and a count of zero
    // both show that the handler was not reached.
    UrlOpener::Override([&](const std::string&) { return ++calls, true; });
    testing_support::LogCapture log;
    EXPECT_FALSE(UrlOpener::Open(""));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "OpenURL: empty address."));
}
