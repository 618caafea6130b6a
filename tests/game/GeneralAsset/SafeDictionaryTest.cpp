/*
 * Checks a dictionary that keeps its entries in insertion order and answers bad lookups with a
 * default value instead of failing. A missing key is quiet, while reading or writing a null key
 * logs an error. Write and Set change an entry in place, Add appends without looking for
 * duplicates, and the key and value views follow the live entries even during a loop.
 */
#include "game/GeneralAsset/Basics/SafeDictionary.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace {

using testing_support::LogCapture;
using Args = SafeDictionary<std::string, std::string>;
using NullableArgs = SafeDictionary<std::optional<std::string>, int>;

// Copies a view into a vector so that order and content can be compared at once; decay_t strips
// the reference and const, since a vector needs plain values.
template <class View>
auto Collect(const View& view) {
    std::vector<std::decay_t<decltype(*view.begin())>> items;
    for (const auto& item : view) items.push_back(item);
    return items;
}

TEST(SafeDictionary, MissingKeyReadsAsTheDefaultQuietly) {
    LogCapture log;
    Args args;
    EXPECT_EQ(args.Read("absent"), "");
    EXPECT_FALSE(args.ContainsKey("absent"));
    args.Remove("absent");
    EXPECT_TRUE(log.lines().empty()) << log.Dump();
}

TEST(SafeDictionary, NullKeyLogsAndChangesNothing) {
    LogCapture log;
    NullableArgs args;
    args.Write("count", 3);
    EXPECT_EQ(args.Read(std::nullopt), 0);
    args.Write(std::nullopt, 9);
    EXPECT_EQ(args.Count(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Key is null."));
    EXPECT_FALSE(args.ContainsKey(std::nullopt));
    EXPECT_EQ(args.Read("count"), 3);

    SafeDictionary<const int*, int> byPointer;
    EXPECT_EQ(byPointer.Read(nullptr), 0);
    // Still only one more than before: the ContainsKey call with a null key above logged nothing.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
}

TEST(SafeDictionary, WriteKeepsThePlaceOfAnExistingKeyAndAppendsANewOne) {
    Args args;
    args.Write("mode", "binary");
    args.Write("version", "2");
    args.Write("mode", "text");
    args.Write("date", "today");
    EXPECT_EQ(Collect(args.Keys()), (std::vector<std::string>{"mode", "version", "date"}));
    EXPECT_EQ(Collect(args.Values()), (std::vector<std::string>{"text", "2", "today"}));
}

TEST(SafeDictionary, DuplicateAddsAreKeptAndLookupsFindTheFirst) {
    SafeDictionary<std::string, int> d;
    d.Add("a", 1);
    d.Add("a", 2);
    EXPECT_EQ(d.Read("a"), 1);
    EXPECT_EQ(d.Get("a"), 1);
    EXPECT_EQ(d.Count(), 2u);
    d.Set("a", 5);
    EXPECT_EQ(Collect(d.GetValues()), (std::vector<int>{5, 2}));
    // Removes the first match only, which uncovers the second: the entries go from 5, 2 to just 2.
    d.Remove("a");
    EXPECT_EQ(d.Read("a"), 2);
    EXPECT_EQ(d.Count(), 1u);
}

TEST(SafeDictionary, ViewsSeeChangesMadeWhileIterating) {
    SafeDictionary<std::string, int> d;
    d.Add("a", 1);
    d.Add("b", 2);
    d.Add("c", 3);
    std::vector<std::string> seen;
    for (const std::string& key : d.Keys()) {
        seen.push_back(key);
        // Appending in mid-loop must not invalidate the iterator, and the end is tested against
        // the current size, so "d" is still visited.
        if (key == "a") d.Add("d", 4);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "d"}));

    seen.clear();
    // After "a" goes, the iterator stays at position 0, now "b"; the increment moves it to 1,
    // which is "c", so "b" is skipped.
    for (auto it = d.Keys().begin(); it != std::default_sentinel; ++it) {
        std::string key = *it;  // copy before removing its entry
        seen.push_back(key);
        if (key == "a") d.Remove("a");  // "b" moves to position 0, behind the iterator
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "c", "d"}));
}

}  // namespace
