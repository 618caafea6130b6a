/*
 * Turns short scripts of set, erase and clear operations into the resulting iteration order, and
 * compares that with the expected ids. One parameterized test runs the order cases; a plain test
 * covers lookup, refused second adds and erasing.
 */
#include "game/GeneralAsset/Priority/OrderedSlotMap.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Runs a script of words: "+X" sets X (to the number of operations so far), "-X" erases X,
// "!" clears. Returns the ids in iteration order, space-separated.
std::string OrderAfter(const std::string& script) {
    OrderedSlotMap<int> map;
    std::istringstream words(script);
    std::string word;
    int step = 0;
    while (words >> word) {
        // Counts every word, clears included, and starts at 1. The stored numbers do not reach the
        // result, which is built from ids.
        ++step;
        if (word == "!") map.Clear();
        else if (word[0] == '+') map.Set(word.substr(1), step);
        else if (word[0] == '-') map.Erase(word.substr(1));
    }
    std::string order;
    for (const auto& item : map) order += (order.empty() ? "" : " ") + item.id;
    return order;
}

struct OrderCase {
    const char* name;
    const char* script;
    const char* order;
};

class OrderedSlotMapOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(OrderedSlotMapOrder, KeepsFirstAddedPlacesAndReusesFreedOnesAsAStack) {
    // The script is streamed so that a failure shows the operations that led to it.
    EXPECT_EQ(OrderAfter(GetParam().script), GetParam().order) << GetParam().script;
}

// In LatestFreedFirst, erasing A frees place 0 and erasing B frees place 1. D takes 1, the latest
// freed, E takes 0, and F goes to the end: "E D C F".
INSTANTIATE_TEST_SUITE_P(
    Cases, OrderedSlotMapOrder,
    testing::Values(OrderCase{"Append", "+A +B +C", "A B C"},
                    OrderCase{"UpdateKeepsPlace", "+A +B +A", "A B"},
                    OrderCase{"FreedPlaceBeforeEnd", "+A +B +C -A +D", "D B C"},
                    OrderCase{"LatestFreedFirst", "+A +B +C -A -B +D +E +F", "E D C F"},
                    OrderCase{"ReAddTakesFreedPlace", "+A +B +C -B -A +B", "B C"},
                    OrderCase{"EraseAbsentIsQuiet", "+A -Z +B", "A B"},
                    OrderCase{"ClearForgetsPlaces", "+A +B -A ! +C +D", "C D"},
                    OrderCase{"EraseAllThenAdd", "+A +B -B -A +C +D", "C D"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OrderedSlotMap, FindsByIdAndTryAddKeepsTheFirstValue) {
    OrderedSlotMap<int> map;
    EXPECT_TRUE(map.TryAdd("x", 1));
    EXPECT_FALSE(map.TryAdd("x", 2));
    ASSERT_NE(map.Find("x"), nullptr);
    EXPECT_EQ(*map.Find("x"), 1);
    EXPECT_EQ(map.Find("X"), nullptr);  // case-sensitive
    EXPECT_EQ(map.size(), 1u);
    EXPECT_TRUE(map.Erase("x"));
    EXPECT_FALSE(map.Erase("x"));
    EXPECT_TRUE(map.empty());
}

}  // namespace
