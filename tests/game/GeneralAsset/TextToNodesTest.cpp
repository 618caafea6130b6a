/*
 * Exercises Prefs::TextToNodes, which turns tagged text into preference nodes, and TextGenerator,
 * which writes such text from nodes. The parsing tests feed literal text and compare the nodes
 * through plain copies; they cover the value types, the limits of the tag matching and numbers
 * that cannot be read. The last test goes the other way round, from nodes to text and back, and
 * expects equal nodes in the same order.
 */
#include <gtest/gtest.h>

#include "game/GeneralAsset/Save/Prefs.h"
#include "game/GeneralAsset/Save/TextGenerator.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

using testing_support::LogCapture;

namespace {

// Plain copy of the parts of a node that the tests compare. A value lands in the field for its
// type, and the others keep their defaults.
struct Read {
    std::string path, type;
    int32_t value_int = 0;
    float value_float = 0;
    std::optional<std::string> value_string;
};

// Keeps the order of the nodes in the text, which the tests rely on when they index the result.
std::vector<Read> Parse(std::string_view text) {
    std::vector<Read> out;
    for (const Prefs::Node& node : Prefs::TextToNodes(text))
        out.push_back({std::string(node.Path()), std::string(node.Type()), node.value_int, node.value_float, node.value_string});
    return out;
}

}  // namespace

TEST(TextToNodes, ReadsEachNodeOnItsLine) {
    testing_support::TestWorld world;
    const std::string text =
        "<nodes>\n"
        "<node><path>local/a</path><type>int</type><value>-7</value></node>\n"
        "<node><path>local/b</path><type>bool</type><value> 1 </value></node>\n"
        "<node><path>local/f</path><type>float</type><value>-3.5E-07</value></node>\n"
        "<node><path>local/s</path><type>string</type><value>日本語 <b></value></node>\n"
        "<node><path>local/v</path><type>vector4</type><value>0.1,0.2,0.3,1</value></node>\n"
        "<node><path>local/o</path><type>other</type><value>ignored</value></node>\n"
        "</nodes>";
    std::vector<Read> nodes = Parse(text);
    ASSERT_EQ(nodes.size(), 6u);
    EXPECT_EQ(nodes[0].value_int, -7);
    // A bool is stored in value_int, and the spaces around the 1 in the text do no harm.
    EXPECT_EQ(nodes[1].value_int, 1);
    // Compared exactly, so the exponent form must parse to the very float the literal gives.
    EXPECT_EQ(nodes[2].value_float, -3.5e-7f);
    EXPECT_EQ(nodes[3].value_string, "日本語 <b>");
    EXPECT_EQ(nodes[4].value_string, "0.1,0.2,0.3,1");
    EXPECT_EQ(nodes[5].type, "other");
    EXPECT_FALSE(nodes[5].value_string) << "an unknown tag stores nothing";
    // Parsed nodes start with all three flags clear, whatever their type.
    for (const Prefs::Node& node : Prefs::TextToNodes(text)) {
        EXPECT_FALSE(node.isUsed);
        EXPECT_FALSE(node.isPending);
        EXPECT_FALSE(node.isDeleted);
    }
}

// The patterns match the shortest run on one line between the tags; these are the cases where
// that differs from what a reader might expect.
TEST(TextToNodes, MatchesShortestRunsOnOneLine) {
    testing_support::TestWorld world;
    // An empty pathAndValue means that the text yields no node at all, which differs from one node
    // with an empty path and value.
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::pair<std::string, std::string>> pathAndValue;
    };
    // Shortest matching splits two nodes that share a line, and it ends a value at the first
    // closing tag: "x</value>y</value>" reads as "x". A node whose text crosses a line feed is not
    // found, while a carriage return is an ordinary character and stays in the value.
    const Case cases[] = {
        {"two nodes on one line", "<node><path>a</path><type>string</type><value>1</value></node><node><path>b</path><type>string</type><value>2</value></node>",
         {{"a", "1"}, {"b", "2"}}},
        {"line break inside a node", "<node><path>a</path><type>string</type><value>x\ny</value></node>", {}},
        {"closing value tag inside the value", "<node><path>a</path><type>string</type><value>x</value>y</value></node>",
         {{"a", "x"}}},
        {"missing elements read as empty", "<node><type>string</type></node>", {{"", ""}}},
        {"empty node", "<node></node>", {{"", ""}}},
        {"no closing node tag", "<node><path>a</path><type>string</type><value>1</value>", {}},
        {"text around the nodes", "junk<node><path>p</path><type>string</type><value>v</value></node>junk", {{"p", "v"}}},
        {"carriage return kept", "<node><path>p</path><type>string</type><value>v\r</value></node>\r\n", {{"p", "v\r"}}},
        {"empty input", "", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, std::string>> got;
        // value_or folds an absent value into "", so these rows treat absent and empty alike.
        for (const Read& node : Parse(c.text)) got.emplace_back(node.path, node.value_string.value_or(""));
        EXPECT_EQ(got, c.pathAndValue) << c.name;
    }
}

// Three ways for a number to fail: trailing letters, no digits, and a value above the int32 limit
// of 2147483647. Each one logs an error and drops its own node, and parsing goes on to the next.
TEST(TextToNodes, AnUnparsableNumberLosesOnlyItsNode) {
    testing_support::TestWorld world;
    LogCapture log;
    std::vector<Read> nodes = Parse(
        "<node><path>bad</path><type>int</type><value>12x</value></node>\n"
        "<node><path>empty</path><type>float</type><value></value></node>\n"
        "<node><path>huge</path><type>int</type><value>99999999999</value></node>\n"
        "<node><path>good</path><type>int</type><value>12</value></node>\n");
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0].path, "good");
    EXPECT_EQ(log.ErrorCount(), 3u) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bad"));
}

TEST(TextToNodes, TheTextEncodingRoundTripsEveryTag) {
    testing_support::TestWorld world;
    std::vector<Prefs::Node> nodes;
    // The argument's type selects the SetValue overload, which is why the calls below spell out
    // int32_t, float, glm::vec4 and std::string.
    auto add = [&](const std::string& path, auto value) {
        Prefs::Node node(path);
        node.SetValue(value);
        node.isUsed = true;
        nodes.push_back(node);
    };
    // The lowest int32. It is written as a subtraction because 2147483648 does not fit an int
    // before the minus sign is applied.
    add("local/i", int32_t(-2147483647 - 1));
    add("local/b", false);
    add("local/f", 0.1f);
    add("local/v", glm::vec4(1e-7f, 2, -3, 4.25f));
    add("local/s", std::string("a,b=c|d"));
    Prefs::Node generic("local/g");
    // A generic value is serialized to a string first and stored in that form; this one is the
    // sixth node, read again as back[5] at the end.
    generic.SetGenericValue(Prefs::Serialize(LanguageType::Id));
    generic.isUsed = true;
    nodes.push_back(generic);

    std::string text = TextGenerator(nodes).ToText();
    std::vector<Prefs::Node> back = Prefs::TextToNodes(text);
    ASSERT_EQ(back.size(), nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        // Parsing leaves isUsed false while the originals have it set, so it is aligned before the
        // nodes are compared.
        back[i].isUsed = true;
        EXPECT_EQ(back[i], nodes[i]) << nodes[i].Path();
    }
    EXPECT_EQ(Prefs::Deserialize<LanguageType>(*back[5].value_string), LanguageType::Id);
}
