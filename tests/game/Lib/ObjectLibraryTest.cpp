/*
 * Tests ObjectLibrary, a view over a caller's vector that finds items by name without regard to
 * case. It refers to the vector and does not copy it, so the vector must outlive the library.
 * Iteration follows later changes to the vector, but the name map is built once, at the first
 * lookup, and does not.
 */
#include "game/Lib/ObjectLibrary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "support/LogCapture.h"

namespace art {
// Lives in a named namespace because the error messages print the type in two ways: "art::Icon"
// for an unknown id and plain "Icon" for an empty collection.
struct Icon {
    std::string name;
};
}  // namespace art

namespace {

using testing_support::LogCapture;
using art::Icon;
using IconPtr = std::shared_ptr<Icon>;

// A null name makes an empty entry, which stands for a gap in the list.
std::vector<IconPtr> MakeIcons(std::initializer_list<const char*> names) {
    std::vector<IconPtr> list;
    for (const char* n : names) list.push_back(n ? std::make_shared<Icon>(Icon{n}) : nullptr);
    return list;
}

TEST(ObjectLibrary, LooksUpNamesIgnoringCase) {
    auto list = MakeIcons({"Star", "Star_Empty", "Moon"});
    ObjectLibrary<Icon> icons(list);
    for (const char* id : {"Star", "star", "STAR", "sTaR"}) {
        EXPECT_EQ(icons.GetByID(id), list[0]) << id;
        EXPECT_EQ(icons[id], list[0]) << id;
        EXPECT_TRUE(icons.Contains(id)) << id;
    }
    // The whole name must match: "star_empty" may not stop at "Star", which is a prefix of it.
    EXPECT_EQ(icons.GetByID("star_empty"), list[1]);
}

TEST(ObjectLibrary, FailedLookupsLogTheirMessages) {
    LogCapture log;
    auto list = MakeIcons({"Star"});
    ObjectLibrary<Icon> icons(list);
    EXPECT_EQ(icons.GetByID(""), nullptr);
    EXPECT_EQ(icons.GetByID("Big Moon"), nullptr);
    std::vector<IconPtr> none;
    ObjectLibrary<Icon> empty(none);
    EXPECT_EQ(empty.GetByID("Star"), nullptr);

    ASSERT_EQ(log.lines().size(), 3u) << log.Dump();
    for (const auto& line : log.lines()) EXPECT_EQ(line.level, engine::LogLevel::Error);
    EXPECT_EQ(log.lines()[0].message, "ID cannot be null or empty.");
    // The unknown id is printed in lower case, the form used for the lookup, while the
    // empty-collection message below keeps the caller's spelling.
    EXPECT_EQ(log.lines()[1].message, "no such art::Icon as big moon");
    EXPECT_EQ(log.lines()[2].message, "The collection of Icon is empty. id=Star");

    log.Clear();
    // Contains asks the same questions as the failed lookups above but must stay silent, so it
    // suits ids that may be absent.
    EXPECT_FALSE(icons.Contains("Moon"));
    EXPECT_FALSE(empty.Contains("Star"));
    EXPECT_TRUE(log.lines().empty()) << log.Dump();
}

TEST(ObjectLibrary, ListsTheListAsItStandsButMapsItOnce) {
    auto list = MakeIcons({"A", nullptr, "B"});
    ObjectLibrary<Icon> icons(list);
    EXPECT_EQ(icons.Count(), 3);
    EXPECT_EQ(&icons.GetList(), &list);
    EXPECT_EQ(icons.GetArray(), list);
    EXPECT_TRUE(icons.Contains("b"));  // builds the map; the empty entry is skipped

    // Added after the map was built: the loop below sees "C", but a lookup by name does not.
    list.push_back(std::make_shared<Icon>(Icon{"C"}));
    std::vector<std::string> seen;
    for (const IconPtr& icon : icons) seen.push_back(icon ? icon->name : "-");
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "-", "B", "C"}));
    EXPECT_FALSE(icons.Contains("C"));
}

TEST(ObjectLibrary, NamesEqualIgnoringCaseKeepTheFirst) {
    LogCapture log;
    auto list = MakeIcons({"Star", "STAR"});
    ObjectLibrary<Icon> icons(list);
    EXPECT_EQ(icons.GetByID("star"), list[0]);
    // The one error is for the duplicate name; the lookup itself succeeds with the first item.
    EXPECT_EQ(log.ErrorCount(), 1u) << log.Dump();
}

TEST(ObjectLibrary, GetRandomMakesTheLastItemRarer) {
    std::vector<IconPtr> list;
    for (int i = 0; i < 10; ++i) list.push_back(std::make_shared<Icon>(Icon{std::to_string(i)}));
    ObjectLibrary<Icon> icons(list);
    engine::Random random(5);
    std::vector<int> counts(10, 0);
    const int draws = 100000;
    // The icons are named "0" to "9" after their index, so the name gives the slot to count.
    for (int i = 0; i < draws; ++i) ++counts[size_t(std::stoi(icons.GetRandom(random)->name))];
    // Index floor(v * 9.9): each of 0..8 covers 1/9.9 of [0, 1] (10.1 %), the last only
    // [9/9.9, 1] (9.1 %). Sampling noise is about 0.1 %.
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(counts[size_t(i)] / double(draws), 1 / 9.9, 0.005) << i;
    // The tolerance is narrow enough to tell the two shares apart: an even pick would give the
    // last item 0.1, about 0.009 above the expected 0.091, and fail.
    EXPECT_NEAR(counts[9] / double(draws), 1 - 9 / 9.9, 0.005);
}

TEST(ObjectLibrary, GetRandomOfAnEmptyLibraryIsNothing) {
    LogCapture log;
    std::vector<IconPtr> none;
    engine::Random random(1);
    EXPECT_EQ(ObjectLibrary<Icon>(none).GetRandom(random), nullptr);
    EXPECT_EQ(log.ErrorCount(), 1u);
}

TEST(ObjectLibrary, WorksOverRawPointersToo) {
    Icon star{"Star"};
    std::vector<Icon*> list{&star};
    // The second template argument is the element type of the vector. With raw pointers the
    // library owns nothing, so star has to outlive it.
    ObjectLibrary<Icon, Icon*> icons(list);
    EXPECT_EQ(icons.GetByID("STAR"), &star);
}

}  // namespace
