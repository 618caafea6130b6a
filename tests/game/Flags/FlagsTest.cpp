/*
 * Exercises the named flag counters and the text they leave in the key-value store. Each case runs
 * in its own test world, so counts and stored strings start fresh. A count is changed through its
 * accessor or by name, and the change shows both in the object and under its local/Flags/ key.
 * LoadData builds the dictionary and takes over stored counts; before it the dictionary is null
 * and a lookup by name gives false.
 */
#include "game/Flags/Flags.h"

#include <gtest/gtest.h>

#include "engine/storage/KeyValueStore.h"
#include "game/GeneralAsset/Save/Prefs.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

using testing_support::LogCapture;

namespace {
class FlagsTest : public ::testing::Test {
protected:
    testing_support::TestWorld world;
    engine::KeyValueStore& store() { return engine::KeyValueStore::Current(); }
};
}  // namespace

TEST_F(FlagsTest, FirstLaunchLoadsEveryFlagAtZeroAndSavesOnChange) {
    EXPECT_FALSE(Flags::GetFlag("First")) << "before LoadData";
    EXPECT_EQ(Flags::GetDictionary(), nullptr);
    Flags::LoadData();
    ASSERT_NE(Flags::GetDictionary(), nullptr);
    EXPECT_EQ(Flags::GetDictionary()->size(), 6u);
    for (Flag* flag : Flags::Iterate()) EXPECT_EQ(flag->count(), 0) << flag->id;
    EXPECT_FALSE(Prefs::local().HasData("Flags/First")) << "a missing flag is not written back";

    // The increment itself saves: no save call follows, yet the store holds the id and count
    // joined by a comma.
    if (!Flags::First()) ++Flags::First();
    EXPECT_EQ(store().GetString("local/Flags/First"), "First,1");
    EXPECT_EQ(store().GetString("local/Flags/First_type"), "flag");
    EXPECT_TRUE(Flags::GetFlag("First"));
    EXPECT_EQ(Flags::GetDictionary()->at("First"), &Flags::First()) << "the map and the field are one flag";
}

TEST_F(FlagsTest, IterationFollowsTheFlagList) {
    std::vector<std::string> ids;
    for (Flag* flag : Flags::Iterate()) ids.push_back(flag->id);
    // Exact contents and order are compared, so adding a flag means updating this list and the
    // size of 6 above.
    EXPECT_EQ(ids, (std::vector<std::string>{"Bake", "First", "FirstStoryShown", "HideDonation", "PlayCount", "Stuck"}));
}

TEST_F(FlagsTest, AddAndRemoveByName) {
    Flags::LoadData();
    Flags::AddFlag("PlayCount");
    Flags::AddFlag("PlayCount");
    EXPECT_EQ(int32_t(Flags::PlayCount()), 2);
    Flags::RemoveFlag("Bake");
    // Removal does not stop at zero: one removal takes 0 to -1. GetFlag is false for that negative
    // count.
    EXPECT_EQ(Flags::Bake().count(), -1);
    EXPECT_FALSE(Flags::GetFlag("Bake"));
    EXPECT_EQ(store().GetString("local/Flags/Bake"), "Bake,-1");

    LogCapture log;
    Flags::AddFlag("Nope");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No such Flag as Nope"));
    Flags::AddFlag("");
    Flags::RemoveFlag("Nope");
    Flags::RemoveFlag("");
    // Only adding the unknown name logs an error. Removing an unknown name, and adding or removing
    // an empty one, do nothing and stay silent.
    EXPECT_EQ(log.ErrorCount(), 1u);
    EXPECT_FALSE(Flags::GetFlag(""));
}

TEST_F(FlagsTest, StoredFlagsLoadAndAreWrittenBackAsTheyWere) {
    Prefs::Node broken("local/Flags/FirstStoryShown");
    broken.type = "flag";
    // An empty value cannot be parsed, so loading logs two messages and leaves this flag at 0 with
    // its id intact, while the other stored flag still loads.
    broken.value_string = "";
    Prefs::Node stored("local/Flags/HideDonation");
    stored.SetValue(Flag("HideDonation", 3).stored());
    Prefs::ApplyNodes({broken, stored});

    LogCapture log;
    Flags::LoadData();
    EXPECT_EQ(Flags::HideDonation().count(), 3);
    EXPECT_TRUE(Flags::GetFlag("HideDonation"));
    EXPECT_EQ(Flags::FirstStoryShown().count(), 0);
    EXPECT_EQ(Flags::FirstStoryShown().id, "FirstStoryShown");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "value_string is empty"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "load failed for FirstStoryShown"));
    EXPECT_TRUE(Prefs::GetNode("local/Flags/HideDonation")->isUsed);

    // A progress reset removes the stored flags; the objects keep their counts until the next start.
    Prefs::DeleteAllNode();
    EXPECT_FALSE(Prefs::local().HasData("Flags/HideDonation"));
    EXPECT_EQ(Flags::HideDonation().count(), 3);
}

TEST_F(FlagsTest, EachWorldHasItsOwnFlags) {
    Flags::LoadData();
    ++Flags::First();
    // The fixture's world is still alive here; the accessors must follow the newest world, even
    // before its LoadData.
    testing_support::TestWorld other;
    EXPECT_EQ(Flags::First().count(), 0);
    EXPECT_FALSE(Flags::GetFlag("First"));
}
