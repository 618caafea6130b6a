// The stages' music in the game itself: the main scene loads the music table at start-up (the
// tracks streamed from their files), a stage starts its track, the volume option turns it down,
// and the end of the attempt fades it out.
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "game/Game/Game.h"
#include "game/GeneralAsset/Settings/AudioManager.h"
#include "game/GeneralScripts/BGM.h"
#include "game/GeneralScripts/BGMInstance.h"
#include "support/game/MainSceneWorld.h"

namespace {

TEST(GameMusic, AStagePlaysItsStreamedTrackAtTheOptionsVolume) {
    MainSceneWorld main;
    ASSERT_TRUE(main.Ready());
    BGM* bgm = BGM::instance();
    ASSERT_TRUE(bgm);
    for (const char* id : {"CookingTime", "FryMe"}) {
        ASSERT_TRUE(BGM::GetClip(id)) << id << ": the music table was not loaded";
        EXPECT_TRUE(BGM::GetClip(id)->IsStreamed()) << id;
        EXPECT_EQ(BGM::GetClip(id)->Samples(), nullptr) << id;  // no decoded copy is kept
    }
    EXPECT_FALSE(bgm->currentInstance);  // the stage select is silent

    auto stage = main.MakeStage({{"Egg", 1}});
    main.game->StartGame(stage.get());
    main.world.Frames(30);
    ASSERT_TRUE(bgm->currentInstance);
    BGMInstance* track = bgm->currentInstance.get();
    EXPECT_EQ(track->id, "CookingTime");
    EXPECT_TRUE(track->current()->isPlaying());
    const float at = track->current()->time();
    main.world.Frames(30);  // half a second on, read from the file as it plays
    EXPECT_NEAR(track->current()->time() - at, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(track->current()->volume(), bgm->volume);

    auto& mixer = engine::AudioSystem::Current().Mixer();
    AudioManager::SetOption(0.25f);
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 0.25f);
    AudioManager::SetOption(1);

    BGM::Stop("");  // as at the end of an attempt
    main.world.Frames(20);
    EXPECT_FALSE(bgm->currentInstance);
}

TEST(GameMusic, TheFryMeStagePlaysItsOwnTrack) {
    MainSceneWorld main;
    auto stage = main.MakeStage({{"Egg", 1}}, "fryMe");
    main.game->StartGame(stage.get());
    main.world.Frames(30);
    ASSERT_TRUE(BGM::instance()->currentInstance);
    EXPECT_EQ(BGM::instance()->currentInstance->id, "FryMe");
}

}  // namespace
