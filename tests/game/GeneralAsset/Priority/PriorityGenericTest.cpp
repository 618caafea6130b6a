/*
 * Exercises authority voting over floats, ints and shared pointers: the highest authority gives
 * the value, the earlier place wins a tie, and the default applies when there are no votes.
 * GetReport makes both the places and the value in force visible.
 */
#include "game/GeneralAsset/Priority/PriorityGeneric.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(PriorityGeneric, DefaultConstructorGivesTheZeroValue) {
    EXPECT_EQ(PriorityGeneric<float>().GetValue(), 0.0f);
    EXPECT_EQ(PriorityGeneric<int>().GetValue(), 0);
    EXPECT_EQ(PriorityGeneric<std::shared_ptr<int>>().GetValue(), nullptr);
}

TEST(PriorityGeneric, HighestAuthorityThenFirstPlaceWins) {
    PriorityGeneric<float> volume(1.0f);
    EXPECT_EQ(volume.GetValue(), 1.0f);
    volume.Add("duck", 0.25f, 1);
    volume.Add("mute", 0.0f, 1);
    EXPECT_EQ(volume.GetValue(), 0.25f);
    volume.Add("fade", 0.5f, 2);
    EXPECT_EQ(volume.GetValue(), 0.5f);
    // Adding "fade" again lowers it from 2 to 0. That leaves "duck" and "mute" tied at 1, and
    // "duck" has the earlier place.
    volume.Add("fade", 0.5f, 0);
    EXPECT_EQ(volume.GetValue(), 0.25f);
    volume.Remove("duck");
    EXPECT_EQ(volume.GetValue(), 0.0f);
    volume.Clear();
    EXPECT_EQ(volume.GetValue(), 1.0f);
}

TEST(PriorityGeneric, ReportListsVotesThenTheValueInForce) {
    PriorityGeneric<float> volume(1.0f);
    EXPECT_EQ(volume.GetReport(), ">>\n->1");
    volume.Add("Option", 0.8f, 0);
    volume.Add("Ad", 0.0f, 10);
    volume.Add("Story", -1.5f, -2);
    // The last line is 0 because "Ad" has the highest authority, 10.
    EXPECT_EQ(volume.GetReport(), ">>\nOption : 0.8 auth0\nAd : 0 auth10\nStory : -1.5 auth-2\n->0");
}

TEST(PriorityGeneric, RemoveByConditionKeepsTheOthersInPlace) {
    PriorityGeneric<int> p;
    p.Add("a", 1, 0);
    p.Add("b", 2, 0);
    p.Add("c", 3, 0);
    p.Add("d", 4, 0);
    // The condition sees the value, not the id: 1 and 3 are odd, so "a" and "c" go.
    p.Remove([](int v) { return v % 2 == 1; });
    EXPECT_EQ(p.GetReport(), ">>\nb : 2 auth0\nd : 4 auth0\n->2");
    p.Add("e", 5, 0);  // the most recently freed place is c's
    EXPECT_EQ(p.GetReport(), ">>\nb : 2 auth0\ne : 5 auth0\nd : 4 auth0\n->2");
}

struct Profile {
    std::string name;
    std::string ToString() const { return "Profile(" + name + ")"; }
};

TEST(PriorityGeneric, ObjectVotesShareTheObjectAndReportEmptyForNone) {
    auto title = std::make_shared<Profile>(Profile{"Title"});
    PriorityGeneric<std::shared_ptr<Profile>> music;
    music.Add("Game", title, 1);
    music.Add("Silence", nullptr, 0);
    title.reset();
    ASSERT_NE(music.GetValue(), nullptr);  // the vote keeps it alive
    EXPECT_EQ(music.GetValue()->name, "Title");
    // A null vote prints as empty text, which leaves two spaces before auth0.
    EXPECT_EQ(music.GetReport(), ">>\nGame : Profile(Title) auth1\nSilence :  auth0\n->Profile(Title)");
    music.Remove([](const std::shared_ptr<Profile>& p) { return p != nullptr; });
    // Null comes from the "Silence" vote that is left; the condition matched just the non-null
    // one.
    EXPECT_EQ(music.GetValue(), nullptr);
}

}  // namespace
