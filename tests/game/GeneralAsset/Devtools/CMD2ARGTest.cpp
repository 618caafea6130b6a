#include "game/GeneralAsset/Devtools/CMD2ARG.h"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

TEST(CMD2ARG, SplitsACommandLineIntoWordsDroppingEmptyOnes) {
    struct Case {
        const char* line;
        Words words;
    };
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"ShowFPS", {"ShowFPS"}},
        {"  UnlockAll  now ", {"UnlockAll", "now"}},
        {"a|b=c d", {"a|b=c", "d"}},
    };
    for (const Case& c : cases) EXPECT_EQ(CMD2ARG::ArgArray(c.line), c.words) << '"' << c.line << '"';
}

TEST(CMD2ARG, ReadsAndWritesTheInfoTextOfSaveFolders) {
    // One part is a key with no value, three parts keep the key alone, empty pieces go.
    const auto dic = CMD2ARG::ArgDic("|time=42||PreServe|x=1=2|=|AutoSave=|time=7");
    ASSERT_EQ(dic.Count(), 5u);
    EXPECT_EQ(dic.Read("time"), "42");  // a repeated key: the first wins
    EXPECT_TRUE(dic.ContainsKey("PreServe"));
    EXPECT_EQ(dic.Read("PreServe"), "");
    EXPECT_EQ(dic.Read("x"), "");
    EXPECT_EQ(dic.Read("AutoSave"), "");
    EXPECT_EQ(CMD2ARG::DicToArg(dic), "|time=42|PreServe=|x=|AutoSave=|time=42");
    EXPECT_EQ(CMD2ARG::DicToArg(CMD2ARG::ArgDic("")), "");
}

}  // namespace
