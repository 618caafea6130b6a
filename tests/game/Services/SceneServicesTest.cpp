// The scene's builders fill the general library's services: the main scene all of them, the
// world alone (test scenes, scenarios) the hosts its play objects reach. A field left empty
// here is a host the game would miss.
#include "game/Services/SceneServices.h"

#include <gtest/gtest.h>

#include "support/game/MainSceneWorld.h"
#include "game/GeneralAsset/Display/ForceRenderRate.h"
#include "game/GeneralAsset/Display/Orientation.h"
#include "game/GeneralAsset/Jobs/ModalThread.h"
#include "game/GeneralAsset/Jobs/Refresher.h"
#include "game/GeneralAsset/Jobs/Routine.h"
#include "game/GeneralAsset/Panels/TogglableManager.h"
#include "game/GeneralAsset/Panels/UI_Blocker.h"
#include "game/GeneralAsset/Panels/UI_Fader.h"
#include "game/GeneralAsset/Save/SaveControl.h"
#include "game/GeneralAsset/Settings/AudioManager.h"
#include "game/GeneralScripts/BGM.h"
#include "game/GeneralScripts/FocusManager.h"
#include "game/GeneralScripts/GUILoadingScreen/GUILoadingScreen.h"
#include "game/GeneralScripts/GameLanguage.h"
#include "game/GeneralScripts/MainCanvas.h"
#include "game/GeneralScripts/SE.h"
#include "game/Scripts/Scene/MainWorld.h"
#include "game/Services/Instance.h"
#include "support/TestWorld.h"

namespace {

// The services belong to the scene built by the first line, so each lookup below depends on that
// object staying alive to the end of the test.
TEST(SceneServices, TheMainSceneFillsEveryGeneralService) {
    MainSceneWorld main;
    // An assert, because without a ready scene every check below would fail for the same reason.
    // The checks themselves are expectations, so one run names every host that is absent.
    ASSERT_TRUE(main.Ready());
    EXPECT_NE(SaveControl::instance(), nullptr);
    EXPECT_NE(Routine::instance(), nullptr);
    EXPECT_NE(ModalThread::instance(), nullptr);
    EXPECT_NE(Refresher::instance(), nullptr);
    EXPECT_NE(AudioManager::instance(), nullptr);
    EXPECT_NE(Orientation::instance(), nullptr);
    EXPECT_NE(TogglableManager::instance(), nullptr);
    EXPECT_NE(FocusManager::instance(), nullptr);
    EXPECT_NE(GameLanguage::instance(), nullptr);
    EXPECT_NE(BGM::instance(), nullptr);
    EXPECT_NE(SE::instance(), nullptr) << "the start-up's";
    EXPECT_NE(MainCanvas::instance(), nullptr);
    EXPECT_NE(UI_Blocker::instance(), nullptr);
    EXPECT_NE(UI_Fader::instance(), nullptr);
    EXPECT_NE(GUILoadingScreen::instance(), nullptr);
    // This lookup takes the field itself and may answer null, which suits a service that a scene
    // can do without. Here null is the right result.
    EXPECT_EQ(OptionalInstance(&SceneServices::forceRenderRate), nullptr) << "only the window paces its frames";
}

// The TestWorld comes first, since the hosts are created inside it. Only the asset folder is set;
// every other option keeps its default, so the hosts below must appear without being asked for.
TEST(SceneServices, TheWorldBuiltAloneMakesTheHostsItsPlayObjectsReach) {
    testing_support::TestWorld world;
    MainWorld::Options options;
    options.assetFolder = TOSSPAN_ASSET_DIR;
    // Nothing is kept from the call: the hosts are reached through the services alone, as play
    // code reaches them.
    MainWorld::Build(options);
    EXPECT_NE(SaveControl::instance(), nullptr);
    EXPECT_NE(Routine::instance(), nullptr);
    EXPECT_NE(ModalThread::instance(), nullptr);
    EXPECT_NE(Refresher::instance(), nullptr);
    EXPECT_NE(AudioManager::instance(), nullptr);
    EXPECT_NE(Orientation::instance(), nullptr);
    // The main scene does have this manager, as the test above shows, so it must come from a step
    // outside this build. Code that runs in a world built alone has to cope with its absence.
    EXPECT_EQ(OptionalInstance(&SceneServices::togglableManager), nullptr) << "the panels are the caller's";
}

}  // namespace
