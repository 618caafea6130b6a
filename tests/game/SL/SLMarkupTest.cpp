/*
 * Checks how string sources become display text: brackets turn into colour tags, references of the
 * form [>Name] are replaced by snippets, and raw line breaks are dropped. A table of source and
 * expected pairs drives Convert, with a lookup function built from a small map standing for one
 * language's snippets. The remaining tests cover the failure on a missing snippet and the two
 * steps that work on converted text, line feed expansion and tag removal.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/SL/SLMarkup.h"

namespace {

// These are the exact tags Convert has to write, so changing a colour in the converter means
// changing it here too. All four share one closing tag.
const std::string R = "<color=#ff1428>";
const std::string B = "<color=#156aff>";
const std::string T = "<color=#1f8589>";
const std::string G = "<color=#459900>";
const std::string C = "</color>";

// Snippets of one language: the language being converted.
SLMarkup::SnippetLookup Snippets(std::map<std::string, std::string, std::less<>> table) {
    // The table is captured by value, since the lookup outlives the argument it was built from.
    // The transparent comparator std::less<> lets find take the string_view without making a
    // string.
    return [table](std::string_view name) -> std::optional<std::string> {
        auto found = table.find(name);
        // Missing and empty are different answers: nullopt makes Convert fail, while an empty
        // string simply inserts nothing.
        if (found == table.end()) return std::nullopt;
        return found->second;
    };
}

struct MarkupCase {
    const char* name;
    std::string source;
    std::string expected;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in place of its raw
// bytes.
void PrintTo(const MarkupCase& c, std::ostream* os) { *os << c.name; }

class MarkupTable : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupTable, Converts) {
    const MarkupCase& c = GetParam();
    SLMarkup::Converted converted =
        SLMarkup::Convert(c.source, Snippets({{"Pan", "B[frying pan]"}, {"Chef", "Panda"}, {"Empty", ""}}));
    // The missing name is dereferenced only when the assertion fails, which is just when it is
    // set.
    ASSERT_TRUE(converted.ok()) << *converted.missingSnippet;
    EXPECT_EQ(converted.text, c.expected);
}

// A capital R or B directly before a bracket is swallowed as its colour, even at the end of a
// word: "FOR[x]" becomes "FO" and a red x. "[[" opens teal, yet each "]" closes on its own, so
// "[[x]]" ends with two closing tags. Snippets go in before colours are resolved: "R[[>Chef]]!"
// turns into "R[Panda]!" and then into red text. A reference without its "]" falls back to a plain
// green bracket.
INSTANTIATE_TEST_SUITE_P(
    SLMarkup, MarkupTable,
    ::testing::Values(
        MarkupCase{"Empty", "", ""},
        MarkupCase{"PlainTextUntouched", "Yes", "Yes"},
        MarkupCase{"Green", "Move the [pan]", "Move the " + G + "pan" + C},
        MarkupCase{"Red", "R[hot]", R + "hot" + C},
        MarkupCase{"Blue", "B[cold] side", B + "cold" + C + " side"},
        MarkupCase{"TealInsideSentence", "Flip [[twice]!", "Flip " + T + "twice" + C + "!"},
        MarkupCase{"DoubleOpenDoubleClose", "[[x]]", T + "x" + C + C},
        MarkupCase{"WordEndingInRTurnsRed", "FOR[x]", "FO" + R + "x" + C},
        MarkupCase{"WordEndingInBTurnsBlue", "CLUB[x]", "CLU" + B + "x" + C},
        MarkupCase{"LowerCaseLetterIsNotMarkup", "for[x]", "for" + G + "x" + C},
        MarkupCase{"LoneCloseBracket", "a]b", "a" + C + "b"},
        MarkupCase{"LineFeedRemoved", "Drag to\nmove", "Drag tomove"},
        MarkupCase{"CrLfRemoved", "one\r\ntwo\rthree", "onetwothree"},
        MarkupCase{"LineBreakInsideMarkup", "[gre\nen]", G + "green" + C},
        MarkupCase{"BackslashNKeptUntilFetch", "a\\nb", "a\\nb"},
        MarkupCase{"SnippetWithItsOwnColour", "Move the [>Pan].", "Move the " + B + "frying pan" + C + "."},
        MarkupCase{"SnippetInsideColour", "R[[>Chef]]!", R + "Panda" + C + "!"},
        MarkupCase{"TwoSnippets", "[>Chef] and [>Chef]", "Panda and Panda"},
        MarkupCase{"EmptySnippet", "a[>Empty]b", "ab"},
        MarkupCase{"UnclosedReferenceIsColourMarkup", "[>Pan", G + ">Pan"}),
    [](const ::testing::TestParamInfo<MarkupCase>& info) { return info.param.name; });

TEST(SLMarkup, SnippetFollowsTheLanguageBeingConverted) {
    auto english = SLMarkup::Convert("Use the [>Pan]", Snippets({{"Pan", "pan"}}));
    auto japanese = SLMarkup::Convert("[>Pan]を使おう", Snippets({{"Pan", "フライパン"}}));
    EXPECT_EQ(english.text, "Use the pan");
    EXPECT_EQ(japanese.text, "フライパンを使おう");
}

// The bad reference comes first and a good one follows, so the result must keep the failure and
// name the snippet exactly as it was written.
TEST(SLMarkup, MissingSnippetFailsNamingIt) {
    SLMarkup::Converted converted = SLMarkup::Convert("Use the [>Pann] and [>Pan]", Snippets({{"Pan", "pan"}}));
    ASSERT_FALSE(converted.ok());
    EXPECT_EQ(*converted.missingSnippet, "Pann");
}

// Only backslash-n is an escape; backslash-t stays as two characters.
TEST(SLMarkup, ExpandLineFeedsTurnsBackslashNIntoLineFeed) {
    EXPECT_EQ(SLMarkup::ExpandLineFeeds("one\\ntwo\\n"), "one\ntwo\n");
    EXPECT_EQ(SLMarkup::ExpandLineFeeds("no break\\t"), "no break\\t");
}

// Matching has to stop at the nearest ">". A greedy match would run from the first "<" to the last
// ">" and swallow the words between.
TEST(SLMarkup, RemoveTagsStripsEveryShortestTag) {
    EXPECT_EQ(SLMarkup::RemoveTags(G + "Flip" + C + " it " + T + "twice" + C + "!"), "Flip it twice!");
    EXPECT_EQ(SLMarkup::RemoveTags("a < b"), "a < b");
    // A tag does not run across a line break.
    EXPECT_EQ(SLMarkup::RemoveTags("<a\nb>"), "<a\nb>");
}

}  // namespace
