// Sharing: the intent's address with the escaped text, opened through the desktop's handler.
#include "game/Scripts/Tweet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/platform/UrlOpener.h"
#include "game/Services/SceneServices.h"
#include "support/TestWorld.h"

namespace {

// A space must come out as %20, and a typed + as %2B, because a form decoder would otherwise read
// the + as a space. Escaping works byte by byte: each of the two Japanese characters is three
// bytes in UTF-8, so they give six escapes.
TEST(Tweet, EscapesEveryByteOutsideTheUnreservedSet) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"a b", "a%20b"},
             {"AZaz09-._~", "AZaz09-._~"},
             {"1+1=2 & #tag?/", "1%2B1%3D2%20%26%20%23tag%3F%2F"},
             {"100%", "100%25"},
             {"日本", "%E6%97%A5%E6%9C%AC"},
             {"", ""},
         })
        EXPECT_EQ(Tweet::EscapeQueryValue(c.text), c.escaped) << c.text;
}

TEST(Tweet, ShareOpensTheEndpointWithTheTextAndEnglish) {
    testing_support::TestWorld world;
    EXPECT_EQ(Tweet::ShareAddress("https://social.example/intent/tweet", "a b"),
              "https://social.example/intent/tweet?text=a%20b&lang=en");
    // The build's endpoint is the network's intent for a new post.
    const std::string endpoint = Tweet::endpoint();
    // The suffix "/intent/tweet" is 13 characters long. A shorter endpoint would make the unsigned
    // subtraction below wrap and substr throw, so the test stops here first.
    ASSERT_GE(endpoint.size(), 13u);
    EXPECT_EQ(endpoint.substr(endpoint.size() - 13), "/intent/tweet");
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix check.
    EXPECT_EQ(endpoint.rfind("https://", 0), 0u);

    std::vector<std::string> opened;
    // The override keeps a reference to the local list, so the list must exist for as long as
    // anything is shared through it.
    engine::UrlOpener::Override([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    EXPECT_EQ(Tweet::s(), nullptr);
    auto* tweet = engine::GameObject::Create("Share")->AddComponent<Tweet>();
    SceneServices::Current().tweet = tweet;
    ASSERT_EQ(Tweet::s(), tweet) << "the scene's";
    tweet->Share("a b");
    EXPECT_EQ(opened, (std::vector<std::string>{endpoint + "?text=a%20b&lang=en"}));

    engine::Destroy(&tweet->gameObject());
    // Nothing here clears the services' field by hand, so the null below has to follow from the
    // destruction itself.
    world.Frames(1);
    EXPECT_EQ(Tweet::s(), nullptr);
}

}  // namespace
