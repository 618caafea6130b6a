// The main scene's builder fills every service of the scene: a field of SceneServices left empty
// after the set-up is a service the builder forgot. The panels and the composition reach each
// other through these fields only, so what is missing here would be missing in the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "support/game/MainSceneWorld.h"
#include "game/Services/SceneServices.h"
#include "game/Story/Tutorial.h"
#include "game/UI/UI_Dialogue/UI_Dialogue.h"

namespace {

TEST(MainSceneServices, TheBuiltSceneLeavesNoServiceEmpty) {
    MainSceneWorld main;
    ASSERT_TRUE(main.Ready());
    const SceneServices& services = SceneServices::Current();
    EXPECT_EQ(services.Missing(), std::vector<std::string>{});
    // Optional ones: no free play asked for, no logo (the scene was loaded without the start-up
    // scenes), no central message in this scene.
    EXPECT_FALSE(services.sandboxPlay);
    EXPECT_FALSE(services.logo);
    EXPECT_FALSE(services.centralMessage);
    // The dialogue and the note are two panels, each of its own type (a note is a dialogue too).
    ASSERT_TRUE(services.dialogue && services.note);
    EXPECT_EQ(typeid(*UI_Dialogue::instance()), typeid(UI_Dialogue));
    EXPECT_EQ(UI_Note::instance(), services.note.get());
    EXPECT_EQ(Tutorial::blocker(), services.blocker.get());
}

TEST(MainSceneServices, TheFreePlayIsAServiceOnlyWhenAskedFor) {
    MainSceneWorld main(1, /*sandbox=*/true);
    const SceneServices& services = SceneServices::Current();
    EXPECT_TRUE(services.sandboxPlay);
    EXPECT_EQ(services.Missing(), std::vector<std::string>{});
}

TEST(MainSceneServices, AFreshWorldMissesEveryServiceButTheOptionalOnes) {
    testing_support::TestWorld world;
    const std::vector<std::string> missing = SceneServices::Current().Missing();
    for (const char* name : {"game", "stageSelect", "dialogue", "tutorial", "autoPlay", "initializer"})
        EXPECT_NE(std::find(missing.begin(), missing.end(), name), missing.end()) << name;
    for (const char* name : {"logo", "centralMessage", "sandboxPlay"})
        EXPECT_EQ(std::find(missing.begin(), missing.end(), name), missing.end()) << name;
}

}  // namespace
