/*
 * Checks that ObjectCopier::Clone returns an equal value for an enum, a date, string lists, node
 * lists and optionals.
 */
#include "game/GeneralAsset/Save/ObjectCopier.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

TEST(ObjectCopier, CopiesEveryEncodableTypeThroughTheEncoding) {
    testing_support::TestWorld world;
    EXPECT_EQ(ObjectCopier::Clone(LanguageType::Jp), LanguageType::Jp);
    DateTime when{638452197020000000, DateTimeKind::Local};
    EXPECT_EQ(ObjectCopier::Clone(when), when);
    std::vector<std::string> strings{"a", "", "日本"};
    EXPECT_EQ(ObjectCopier::Clone(strings), strings);

    Prefs::Node node("local/x");
    node.value_string = std::nullopt;
    node.type = "";
    node.isDeleted = true;
    node.value_float = -0.0f;
    // Pairs a node with altered fields with a default one, so both kinds pass through one list.
    std::vector<Prefs::Node> nodes{node, Prefs::Node()};
    EXPECT_EQ(ObjectCopier::Clone(nodes), nodes) << "null and empty strings stay apart";

    // An empty optional must come back empty, not as an empty list.
    EXPECT_FALSE(ObjectCopier::Clone(std::optional<std::vector<std::string>>()));
    EXPECT_EQ(*ObjectCopier::Clone(std::optional<LanguageType>(LanguageType::Id)), LanguageType::Id);
}
