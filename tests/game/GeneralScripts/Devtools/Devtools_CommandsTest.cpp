/*
 * Runs the developer command that unlocks stages, once with a loaded library and once without. The
 * library is a global instance, so the first test installs it before building the tool and clears
 * it at the end; the second relies on none being set.
 */
#include "game/GeneralScripts/Devtools/Devtools_Commands.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/Lib/Lib.h"
#include "game/Scripts/Stage.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

TEST(Devtools_Commands, UnlockAllOpensEveryStageOfTheLibraryInAnyCase) {
    testing_support::TestWorld world;
    Lib::SetInstance(Lib::LoadManifest(TOSSPAN_ASSET_DIR "/lib.json", {TOSSPAN_BUILD_ASSET_DIR}));
    Devtools_Commands* devtools = Devtools_Commands::Build();
    world.Frames(1);
    EXPECT_EQ(devtools->gameObject().name, "Devtools");
    const auto& stages = Lib::instance()->stage().GetList();
    ASSERT_GT(stages.size(), 2u);
    // The last stage must start locked, otherwise the check after the command would prove nothing.
    ASSERT_FALSE(stages.back()->IsUnlocked());

    devtools->command = "unlockALL";
    devtools->RunCommandLine();
    EXPECT_EQ(devtools->errorMessage, "");
    for (const auto& stage : stages) EXPECT_TRUE(stage->forceUnlock && stage->IsUnlocked()) << stage->name;
    Lib::SetInstance(nullptr);
}

TEST(Devtools_Commands, UnlockAllWithoutALibraryIsAnError) {
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    Devtools_Commands* devtools = Devtools_Commands::Build();
    world.Frames(1);
    devtools->command = "UnlockAll";
    devtools->RunCommandLine();
    // Searching backwards from position 0 can only match at the very start, so this tests for the
    // prefix.
    EXPECT_EQ(devtools->errorMessage.rfind("ERROR\n", 0), 0u) << devtools->errorMessage;
}

}  // namespace
