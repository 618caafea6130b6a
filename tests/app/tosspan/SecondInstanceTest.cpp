// A second window on a data folder a running game holds: it does not open, and the player sees
// why in a message box, not only on stderr (a game started from a menu has no terminal).
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "SecondInstance.h"
#include "engine/platform/ErrorBox.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/storage/DataFolderLock.h"
#include "support/TestWorld.h"

namespace {

struct Box {
    std::string title, text;
};

std::vector<Box>& Boxes() {
    static std::vector<Box> shown;
    return shown;
}

void CatchBoxes() {
    Boxes().clear();
    engine::ErrorBox::Override([](const std::string& title, const std::string& text) {
        Boxes().push_back({title, text});
        return true;
    });
}

}  // namespace

TEST(SecondInstance, TheReasonIsShownInAMessageBox) {
    testing_support::TestWorld world;
    CatchBoxes();
    engine::DataFolderLock first(world.dataDir().string());  // the game already running
    ASSERT_TRUE(first.IsHeld());
    EXPECT_TRUE(RefusedAsSecondInstance(*world));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].title, "Tosspan");
    EXPECT_EQ(Boxes()[0].text.rfind("Tosspan is already running.", 0), 0u) << Boxes()[0].text;
    EXPECT_NE(Boxes()[0].text.find(world.dataDir().string() + " is in use by another running instance (process " +
                                   std::to_string(::getpid()) + ")"),
              std::string::npos)
        << Boxes()[0].text;
}

TEST(SecondInstance, TheBoxSpeaksTheDevicesLanguage) {
    testing_support::TestWorld world;
    CatchBoxes();
    engine::SystemLanguage::Override("ja");
    engine::DataFolderLock first(world.dataDir().string());
    EXPECT_TRUE(RefusedAsSecondInstance(*world));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find("すでに起動しています"), std::string::npos) << Boxes()[0].text;
}

TEST(SecondInstance, TheOnlyGameOnItsFolderOpensWithoutABox) {
    testing_support::TestWorld world;
    CatchBoxes();
    EXPECT_FALSE(RefusedAsSecondInstance(*world));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(engine::DataFolderLock::Of(*world).IsHeld());
}
