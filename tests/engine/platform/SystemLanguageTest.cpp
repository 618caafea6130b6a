/*
 * Checks how a language code is derived from a locale name, from environment variables and from an
 * override. A table of locale strings drives CodeFromLocale, and small maps posing as the
 * environment drive FromEnvironment, so those cases do not depend on how the test process was
 * started. The last test sets an override inside one world and expects it to be gone in the next.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/platform/SystemLanguage.h"
#include "support/TestWorld.h"

using engine::SystemLanguage;
using testing_support::TestWorld;

namespace {

struct LocaleCase {
    const char* locale;
    const char* code;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failing case would show the bytes of two pointers instead of the locale.
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << '"' << c.locale << '"'; }

class LocaleNames : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleNames, GiveTheirLanguage) {
    EXPECT_EQ(SystemLanguage::CodeFromLocale(GetParam().locale), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(SystemLanguage, LocaleNames,
                         ::testing::Values(LocaleCase{"ja_JP.UTF-8", "ja"}, LocaleCase{"ja", "ja"},
                                           LocaleCase{"id_ID", "id"}, LocaleCase{"id-ID", "id"},
                                           LocaleCase{"EN_us.utf8", "en"}, LocaleCase{"de_DE@euro", "de"},
                                           LocaleCase{"C", ""}, LocaleCase{"C.UTF-8", ""},
                                           LocaleCase{"POSIX", ""}, LocaleCase{"", ""}));

SystemLanguage::EnvironmentReader Environment(std::map<std::string, std::string> variables) {
    // The closure owns the map, so the pointers it hands out stay valid only while the reader
    // lives. A missing name gives null, which keeps it distinct from a variable set to "".
    return [variables = std::move(variables)](const char* name) -> const char* {
        auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
}

TEST(SystemLanguage, EnvironmentFollowsLocalePrecedence) {
    EXPECT_EQ(SystemLanguage::FromEnvironment(Environment({{"LANG", "id_ID.UTF-8"}})), "id");
    EXPECT_EQ(SystemLanguage::FromEnvironment(Environment({{"LANG", "en_US"}, {"LC_MESSAGES", "ja_JP"}})), "ja");
    EXPECT_EQ(SystemLanguage::FromEnvironment(
                  Environment({{"LANG", "en_US"}, {"LC_MESSAGES", "id_ID"}, {"LC_ALL", "ja_JP"}})),
              "ja");
    // An empty variable is unset; a set "C" locale names no language.
    EXPECT_EQ(SystemLanguage::FromEnvironment(Environment({{"LC_ALL", ""}, {"LANG", "ja_JP"}})), "ja");
    EXPECT_EQ(SystemLanguage::FromEnvironment(Environment({{"LC_ALL", "C"}, {"LANG", "ja_JP"}})), "");
    EXPECT_EQ(SystemLanguage::FromEnvironment(Environment({})), "");
}

TEST(SystemLanguage, OverrideBelongsToItsWorld) {
    {
        TestWorld world;
        SystemLanguage::Override("ja");
        EXPECT_EQ(SystemLanguage::Code(), "ja");
        SystemLanguage::Override("");
        EXPECT_EQ(SystemLanguage::Code(), "");
    }
    // The inner scope has destroyed the first world by now. The expected value is asked of the
    // platform because it differs between machines.
    TestWorld fresh;
    EXPECT_EQ(SystemLanguage::Code(), SystemLanguage::QueryPlatform());
}

}  // namespace
