// The game's addresses: the settings file of the build loads, and a file with any bad row or
// address is refused whole, with the reason.
#include "game/Lib/LinkSettings.h"

#include <gtest/gtest.h>

#include "game/Lib/Lib.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

TEST(LinkSettings, TheBuildsSettingsLoadFromTheAssetLibrary) {
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    // LinkSettings finds its data through the shared Lib, so the library has to be set before
    // instance() is called.
    Lib::SetInstance(Lib::LoadManifest(TOSSPAN_ASSET_DIR "/lib.json", {TOSSPAN_BUILD_ASSET_DIR}));
    LinkSettings* settings = LinkSettings::instance();
    ASSERT_NE(settings, nullptr) << log.Dump();
    EXPECT_GE(settings->links.size(), 3u);
    for (const auto& link : settings->links) {
        EXPECT_TRUE(LinkSettings::IsOpenableAddress(link.address)) << link.address;
        // A link names its icon by id only; this catches an id that the icon list does not have.
        EXPECT_TRUE(Lib::instance()->icon().Contains(link.icon)) << link.icon;
    }
    EXPECT_TRUE(LinkSettings::IsOpenableAddress(settings->storeAddress));
    EXPECT_TRUE(LinkSettings::IsOpenableAddress(settings->donationAddress));
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Dump();
    // The instance is shared by the whole program, so it is emptied for the tests that follow. The
    // settings pointer should not be used after this.
    Lib::SetInstance(nullptr);
}

TEST(LinkSettings, RefusesAFileWithABadRowOrAddress) {
    // A file with one row and the two page addresses.
    auto file = [](const std::string& row, const std::string& store = R"J("https://a.example/")J") {
        // Both arguments are pasted in as raw JSON: a text must bring its own quotes, a bare 5
        // becomes a number, and row may hold several rows parted by commas.
        return R"J({"links": [)J" + row + R"J(], "store": )J" + store + R"J(, "donation": "https://a.example/d"})J";
    };
    const std::string good = R"J({"title": "Link_Website", "address": "https://a.example/"})J";
    struct Case {
        std::string json;
        const char* reason;
    };
    // The raw strings need the J delimiter because some contain a bracket followed by a quote, as
    // in alert(1)", which would end a plain one early. Row numbers in the reasons count from 0, so
    // the bad second row is links[1].
    const Case cases[] = {
        {"[1, 2]", "not a JSON object"},
        {R"J({"links": []})J", "\"store\" is missing"},
        {R"J({"links": [], "store": "https://a.example/"})J", "\"donation\" is missing"},
        {R"J({"store": "https://a.example/", "donation": "https://a.example/d"})J", "\"links\" is missing"},
        {file(R"J({"title": "Link_Website", "address": "javascript:alert(1)"})J"),
         "links[0].address \"javascript:alert(1)\" is not"},
        {file(R"J({"title": "Link_Website", "address": "file:///etc/passwd"})J"), "is not an https://"},
        {file(R"J({"address": "https://a.example/"})J"), "links[0].title is missing"},
        {file(good + R"J(, {"title": "Link_Credits"})J"), "links[1].address is missing"},
        {file(good, R"J("https://a.example/ x")J"), "\"store\" \"https://a.example/ x\""},
        {file(good, R"J("https://")J"), "is not an https://"},
        {file(good, "5"), "\"store\" is not a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Fresh for each case, so a reason left by the case before cannot satisfy the search.
        std::string error;
        EXPECT_EQ(LinkSettings::FromJson(c.json, error), nullptr);
        // Only a part of the message is compared, which leaves the rest of its wording free to
        // change.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    auto settings = LinkSettings::FromJson(file(good), error);
    ASSERT_NE(settings, nullptr) << error;
    ASSERT_EQ(settings->links.size(), 1u);
    // The icon is optional: the good row has none, and the file still loads with an empty name.
    EXPECT_EQ(settings->links[0].icon, "");
    EXPECT_EQ(settings->storeAddress, "https://a.example/");
    EXPECT_TRUE(LinkSettings::IsOpenableAddress("mailto:tosspan@larkhollow.example"));
}
