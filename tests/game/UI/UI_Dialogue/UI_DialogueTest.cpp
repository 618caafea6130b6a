#include "game/UI/UI_Dialogue/UI_Dialogue.h"

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "game/AutoPlay/AutoPlay.h"
#include "game/GeneralAsset/Text/TextTypeEffect.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/GeneralAsset/Basics/CNS.h"
#include "support/game/TalkScene.h"

using talk_test::TalkScene;

namespace {

const std::string kSentence = "But the spatula flew away!";

// The text element once `page` has been typed out.
std::string Whole(const std::string& page) {
    // Typing moves the border between the visible letters and a transparent tag around the rest.
    // At the end the tag is still there but empty, so a finished page does not equal its plain
    // string.
    return page + "<color=#00000000></color>";
}

class DialogueTest : public ::testing::Test {
protected:
    DialogueTest() {
        dialogue = UI_Dialogue::Build(scene.canvas);
        scene.Register();
        box = dialogue->messageSystem.get();
        typist = box->textTypeBehaviour.get();
    }
    std::string Shown() { return box->text_message->text(); }
    float BoxAlpha() { return box->canvasGroup->alpha; }
    bool ArrowOn() { return box->blinkArrow->isEnabled(); }
    // Returns how many frames the typing took, which the no-skip test uses as its baseline.
    int TypeOut() {
        return scene.FramesUntil([&] { return !typist->isTyping; });
    }

    TalkScene scene;
    UI_Dialogue* dialogue;
    UI_MessageSystem* box;
    TextTypeBehaviour* typist;
};

TEST_F(DialogueTest, TwoPagesAreTypedAndTappedOneAfterTheOther) {
    // The $$ splits one string into two pages. Enter runs the first step of the routine before it
    // returns, so the checks below hold with no frame passed.
    engine::RoutineHandle run = dialogue->Enter({"One.$$Two."});
    EXPECT_TRUE(dialogue->isProcessing);
    EXPECT_TRUE(Togglable::IsVisible("UI_Dialogue"));
    EXPECT_TRUE(typist->isTyping);
    // The arrow's object is active from the start; while the page is being typed it is the
    // component that is disabled.
    EXPECT_TRUE(box->blinkArrow->gameObject().activeSelf());
    EXPECT_FALSE(ArrowOn());
    TypeOut();
    EXPECT_EQ(Shown(), Whole("One."));
    EXPECT_EQ(scene.Messages("UI_Dialogue"), std::vector<std::string>{"One."});

    // The page waits for its tap as long as it takes, the arrow blinking 0.6 s on, 0.4 s off.
    scene.Frames(1);
    EXPECT_TRUE(ArrowOn());
    scene.Frames(39);  // 0.61 s
    EXPECT_FALSE(ArrowOn());
    scene.Frames(26);  // 1.02 s
    EXPECT_TRUE(ArrowOn());
    // Two more seconds, eight times the length of a fade, must change neither the opacity nor the
    // message log.
    scene.Frames(128);
    EXPECT_EQ(BoxAlpha(), 1);
    EXPECT_EQ(scene.Messages("UI_Dialogue").size(), 1u);

    // The tap fades the page out over a quarter second; the second page starts opaque.
    dialogue->Click();
    scene.Frames(1);
    // One frame takes 4/64 off the opacity and leaves 0.9375; the next 15 bring it to 0.
    EXPECT_FLOAT_EQ(BoxAlpha(), 1 - 4 * float(talk_test::kStep));
    scene.Frames(15);
    EXPECT_EQ(BoxAlpha(), 0);
    // The faded page keeps its text. The new text and the full opacity arrive together one frame
    // later.
    EXPECT_EQ(Shown(), Whole("One."));
    scene.Frames(1);
    EXPECT_EQ(BoxAlpha(), 1);
    EXPECT_TRUE(typist->isTyping);
    EXPECT_EQ(Shown(), "T<color=#00000000>wo.</color>");
    // A message is logged when its page starts, not when it is typed out: one letter of the second
    // page is visible here.
    EXPECT_EQ(scene.Messages("UI_Dialogue"), (std::vector<std::string>{"One.", "Two."}));
    EXPECT_FALSE(ArrowOn());

    TypeOut();
    scene.Frames(64);
    EXPECT_TRUE(run.IsRunning());
    dialogue->Click();
    scene.Frames(16);
    EXPECT_TRUE(dialogue->isProcessing);
    scene.Frames(1);  // the last page has faded: the run ends and hides the panel
    EXPECT_FALSE(run.IsRunning());
    EXPECT_FALSE(dialogue->isProcessing);
    EXPECT_FALSE(Togglable::IsVisible("UI_Dialogue"));
}

TEST_F(DialogueTest, ATapWhileTypingShowsTheWholeTextAndASecondTapClosesThePage) {
    engine::RoutineHandle run = dialogue->Enter({kSentence});
    scene.Frames(6);
    // The tap below tests skipping if it lands in the middle of the typing, so the test stops here
    // when the sentence is already complete.
    ASSERT_TRUE(typist->isTyping);
    ASSERT_NE(Shown(), Whole(kSentence));
    dialogue->Click();
    scene.Frames(3);  // the current pause ends: every remaining step at once
    EXPECT_EQ(Shown(), Whole(kSentence));
    EXPECT_FALSE(typist->isTyping);
    EXPECT_TRUE(ArrowOn());
    scene.Frames(64);  // the skipping tap does not close the page
    EXPECT_EQ(BoxAlpha(), 1);
    EXPECT_TRUE(run.IsRunning());
    dialogue->Click();
    // 16 frames of fading and one for the routine to end.
    scene.Frames(17);
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(DialogueTest, EnterNoSkipTypesToTheEndWhateverTheTaps) {
    engine::RoutineHandle first = dialogue->Enter({kSentence});
    // The untouched run gives the typing time to compare with. It is then tapped away so that the
    // second run starts with no other in progress.
    const int plain = TypeOut();
    scene.Frames(1);
    dialogue->Click();
    scene.FramesUntil([&] { return !first.IsRunning(); }, 100);

    engine::RoutineHandle run = dialogue->EnterNoSkip({kSentence});
    int frames = 0;
    // The cap ends the loop should typing never finish.
    while (typist->isTyping && frames < 2000) {
        dialogue->Click();
        scene.Frames(1);
        ++frames;
    }
    // A tap in every frame must not shorten the typing; one frame of difference is tolerated.
    EXPECT_GE(frames, plain - 1);
    EXPECT_EQ(Shown(), Whole(kSentence));
    // The taps made while typing do not close the page either.
    scene.Frames(32);
    // Half a second is twice the fade, so a tap remembered from the typing would have shown in the
    // opacity by now.
    EXPECT_EQ(BoxAlpha(), 1);
    EXPECT_TRUE(run.IsRunning());
}

TEST_F(DialogueTest, TitleAndPicturesShowOnlyWhenTheProfileHasThem) {
    MessageProfile plain({"Hi"});
    dialogue->Enter(plain);
    EXPECT_FALSE(box->titleRoot->activeSelf());
    EXPECT_FALSE(box->img_sprite->gameObject().activeSelf());
    EXPECT_FALSE(box->img_large->gameObject().activeSelf());
    EXPECT_EQ(box->text_message->alignment, engine::TextAnchor::MiddleCenter);

    MessageProfile full({"Hi"});
    full.title = "Chef";
    full.sprite = std::make_shared<engine::Sprite>();
    full.sprite_large = std::make_shared<engine::Texture2D>(40, 20);
    full.alignment = engine::TextAnchor::UpperLeft;
    // Entered while the plain page is still up, so this also checks that a new profile switches
    // the hidden parts back on.
    dialogue->Enter(full);
    EXPECT_TRUE(box->titleRoot->activeSelf());
    EXPECT_EQ(box->text_title->text(), "Chef");
    EXPECT_TRUE(box->img_sprite->gameObject().activeSelf());
    EXPECT_EQ(box->img_sprite->sprite, full.sprite);
    EXPECT_TRUE(box->img_large->gameObject().activeSelf());
    EXPECT_EQ(box->text_message->alignment, engine::TextAnchor::UpperLeft);
    // The large picture keeps its 2:1 proportion inside its area.
    scene.Frames(1);
    glm::vec2 size = engine::RectOf(box->img_large->gameObject()).size();
    glm::vec2 area = engine::RectOf(box->img_large->gameObject().transform().parent()->gameObject()).size();
    EXPECT_NEAR(size.x, 2 * size.y, 0.01f);
    // Touching the area in at least one direction while exceeding it in neither is what fitting
    // inside means.
    EXPECT_TRUE(std::abs(size.x - area.x) < 0.01f || std::abs(size.y - area.y) < 0.01f);
    EXPECT_LE(size.x, area.x + 0.01f);
    EXPECT_LE(size.y, area.y + 0.01f);
}

TEST_F(DialogueTest, TheAutomaticModeTapsThroughAndOffItWaitsForThePlayer) {
    engine::RoutineHandle waiting = dialogue->Enter({"Hi.$$Bye."});
    scene.Frames(192);  // 3 s
    EXPECT_TRUE(waiting.IsRunning());
    EXPECT_EQ(scene.Messages("UI_Dialogue").size(), 1u);
    dialogue->Click();
    scene.Frames(17);
    dialogue->Click();
    scene.FramesUntil([&] { return !waiting.IsRunning(); }, 200);

    AutoPlay::Build(scene.canvas)->Enter();
    engine::RoutineHandle run = dialogue->Enter({"Hi.$$Bye."});
    // The limit of 400 lies well above the 160 allowed below, so a run that hangs fails both
    // checks.
    const int frames = scene.FramesUntil([&] { return !run.IsRunning(); }, 400);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_LE(frames, 160);  // each page taps itself 0.5 s after it started
    // Two pages from each of the two runs: the log is not cleared between them.
    EXPECT_EQ(scene.Messages("UI_Dialogue").size(), 4u);
}

// A page that types for longer than the automatic tap's delay: the tap during typing cannot close
// it (and, without skipping, cannot shorten it); the tap after the typing does.
TEST_F(DialogueTest, TheAutomaticModeTapsAgainAfterAPageHasTypedOut) {
    AutoPlay::Build(scene.canvas)->Enter();
    const std::string page(80, 'a');  // 1.6 s of typing
    engine::RoutineHandle run = dialogue->EnterNoSkip({page});
    TypeOut();
    EXPECT_TRUE(run.IsRunning());
    const int frames = scene.FramesUntil([&] { return !run.IsRunning(); }, 200);
    EXPECT_FALSE(run.IsRunning()) << "no second tap: the page waits for ever";
    EXPECT_LE(frames, 32 + 18) << "0.5 s after typing, then the fade";
}

// The arrow of a page that was waiting stops blinking when the next page begins: it stays off
// while that page types.
TEST_F(DialogueTest, TheArrowStaysOffWhileTheNextPageTypes) {
    const std::string second(80, 'a');  // 1.6 s of typing
    dialogue->Enter({"One.$$" + second});
    TypeOut();
    scene.Frames(20);
    ASSERT_TRUE(ArrowOn()) << "0.3 s into the first page's blink";
    dialogue->Click();
    ASSERT_GT(scene.FramesUntil([&] { return typist->isTyping; }, 100), 0);
    int framesOn = 0, frames = 0;
    for (; typist->isTyping && frames < 400; ++frames) {
        framesOn += ArrowOn();
        scene.Frames(1);
    }
    EXPECT_GT(frames, 64);
    EXPECT_EQ(framesOn, 0);
}

TEST_F(DialogueTest, DeveloperSwitchesSkipTypingAndFadingOrCloseThePages) {
    // These switches are shared by the whole program, so each is put back to false before the test
    // ends.
    CNS::debugSkip = true;
    engine::RoutineHandle run = dialogue->Enter({kSentence});
    scene.Frames(3);
    // Without the switch the same sentence is still being typed after 6 frames, as the skipping
    // test requires.
    EXPECT_EQ(Shown(), Whole(kSentence));
    CNS::debugSkip = false;
    CNS::fastforward = true;
    // No tap is made: fast-forwarding alone has to close the page.
    scene.Frames(30);
    CNS::fastforward = false;
    EXPECT_FALSE(run.IsRunning());
}

TEST(NoteTest, IsADialoguePanelOfItsOwn) {
    TalkScene scene;
    UI_Dialogue* dialogue = UI_Dialogue::Build(scene.canvas);
    UI_Note* note = UI_Note::Build(scene.canvas);
    // Both panels are built before the scene registers them, which is why this test does without
    // the fixture.
    scene.Register();
    EXPECT_EQ(UI_Dialogue::instance(), dialogue);
    EXPECT_EQ(UI_Note::instance(), note);
    note->Enter({"Psst"});
    EXPECT_TRUE(Togglable::IsVisible("UI_Note"));
    // The two share a canvas, yet each has its own instance, visibility and message log.
    EXPECT_FALSE(Togglable::IsVisible("UI_Dialogue"));
    EXPECT_EQ(scene.Messages("UI_Note"), std::vector<std::string>{"Psst"});
}

}  // namespace
