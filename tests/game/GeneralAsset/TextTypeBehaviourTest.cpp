/*
 * Runs TextTypeBehaviour on a real UI object with a Text and an AudioSource beside it, and checks
 * what is shown and heard as frames pass. SetText shows the first step within the call, and later
 * steps follow when the pause of the current one has run out. The tests cover a full run, an early
 * End, a replaced text and a deactivated object.
 */
#include "game/GeneralAsset/Text/TextTypeBehaviour.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace {

// A power of two, so sums of frames are exact. Two frames make 0.03125 s, just enough for either a
// letter's 0.02 s or a space's 0.03 s.
constexpr double kStep = 1.0 / 64.0;

class TypistTest : public ::testing::Test {
protected:
    TypistTest() {
        engine::GameObject* o = engine::CreateUIObject("Message");
        text = o->AddComponent<engine::Text>();
        sound = o->AddComponent<engine::AudioSource>();
        // A tenth of a second of silence (4800 samples at 48000 Hz), looped so that it is still
        // playing when typing takes longer.
        sound->SetClip(
            std::make_shared<engine::AudioClip>("Typing", 48000, 1, std::vector<float>(4800, 0.0f)));
        sound->SetLoop(true);
        typist = o->AddComponent<TextTypeBehaviour>();
        typist->audioSource = sound;
        // The step's own volume scales this one: a letter plays at 1 * 0.5, a space at 0.
        typist->volume = 0.5f;
    }
    void Frames(int n) { world.Frames(n, kStep); }

    testing_support::TestWorld world;
    engine::Text* text;
    engine::AudioSource* sound;
    TextTypeBehaviour* typist;
};

TEST_F(TypistTest, TypesStepByStepWithTheSoundAtEachStepsVolume) {
    EXPECT_EQ(typist->text.get(), text);  // found beside it
    typist->SetText("a b");
    EXPECT_TRUE(typist->isTyping);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_EQ(text->text(), "a<color=#00000000> b</color>");
    EXPECT_EQ(sound->volume(), 0.5f);
    Frames(2);  // 0.02 s
    EXPECT_EQ(text->text(), "a <color=#00000000>b</color>");
    EXPECT_EQ(sound->volume(), 0);  // a space is silent
    Frames(2);                      // 0.03 s
    EXPECT_EQ(text->text(), "a b<color=#00000000></color>");
    EXPECT_EQ(sound->volume(), 0.5f);
    EXPECT_TRUE(typist->isTyping);  // the last step's pause
    Frames(2);
    EXPECT_FALSE(typist->isTyping);
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(TypistTest, EndShowsTheRestAtTheEndOfTheCurrentPause) {
    typist->SetText("Wait*, then the rest.");
    // Four letters at two frames each use up the eight frames, so the asterisk's pause has just
    // begun.
    Frames(8);  // into the asterisk's half-second pause
    ASSERT_EQ(text->text(), "Wait<color=#00000000>, then the rest.</color>");
    typist->End();
    // End clears isTyping at once, but the text waits: 0.5 s is 32 frames, so nothing changes
    // after 30.
    EXPECT_FALSE(typist->isTyping);
    Frames(30);
    EXPECT_EQ(text->text(), "Wait<color=#00000000>, then the rest.</color>");
    Frames(2);  // 0.5 s
    EXPECT_EQ(text->text(), "Wait, then the rest.<color=#00000000></color>");
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(TypistTest, ANewTextReplacesTheTypingAndSwitchingOffEndsIt) {
    typist->SetText("first text");
    Frames(4);
    typist->SetText("second");
    EXPECT_EQ(text->text(), "s<color=#00000000>econd</color>");
    EXPECT_TRUE(typist->isTyping);
    EXPECT_TRUE(sound->isPlaying());
    Frames(2);
    EXPECT_EQ(text->text(), "se<color=#00000000>cond</color>");

    // Cut off with its object: nobody is left waiting on it, and the sound is quiet.
    typist->gameObject().SetActive(false);
    EXPECT_FALSE(typist->isTyping);
    EXPECT_FALSE(sound->isPlaying());
    typist->gameObject().SetActive(true);
    // Reactivating the object does not bring the cut-off typing back.
    Frames(10);
    EXPECT_FALSE(sound->isPlaying());
}

}  // namespace
