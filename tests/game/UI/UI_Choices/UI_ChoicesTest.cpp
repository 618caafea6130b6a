/*
 * Exercises a question panel with a column of answer buttons: entering a question fills the
 * column, choosing an answer runs its action and closes the panel, and cancelling works only once
 * it has been allowed for the current question. The fixture builds and registers the panel; each
 * test then calls Enter and, where a click is involved, runs frames until fades and delayed
 * actions are over. Button objects are reused from one question to the next, so a pointer kept
 * from an earlier question may later carry another answer or be switched off.
 */
#include "game/UI/UI_Choices/UI_Choices.h"

#include <gtest/gtest.h>

#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/UI/Common/UI_Button.h"
#include "support/game/TalkScene.h"

using talk_test::TalkScene;

namespace {

class ChoicesTest : public ::testing::Test {
protected:
    ChoicesTest() {
        choices = UI_Choices::Build(scene.canvas);
        scene.Register();
    }
    // The button object named `name` in the column ("0", "1", ...), or nullptr.
    UI_Choices_Button* Button(const std::string& name) {
        engine::Transform* t = choices->parent->Find(name);
        return t ? t->gameObject().GetComponent<UI_Choices_Button>() : nullptr;
    }
    // Keeps the order of the column's children, which the reuse test relies on, and leaves out
    // switched-off buttons and children without the button component.
    std::vector<UI_Choices_Button*> Shown() {
        std::vector<UI_Choices_Button*> out;
        for (engine::Transform* child : choices->parent->children())
            if (auto* b = child->gameObject().GetComponent<UI_Choices_Button>();
                b && child->gameObject().activeSelf())
                out.push_back(b);
        return out;
    }

    TalkScene scene;
    UI_Choices* choices;
};

TEST_F(ChoicesTest, TwoAnswersStackTheirButtonsAndChoosingOneRunsItThenCloses) {
    std::vector<std::string> ran;
    choices->Enter("Watch a video?",
                   {{"Yes", [&] { ran.push_back("yes"); }}, {"No", [&] { ran.push_back("no"); }}});
    EXPECT_TRUE(choices->isProcessing);
    EXPECT_TRUE(Togglable::IsVisible("UI_Choices"));
    ASSERT_EQ(Shown().size(), 2u);
    UI_Choices_Button* yes = Button("0");
    UI_Choices_Button* no = Button("1");
    ASSERT_TRUE(yes && no);
    // The height comes from the template button. The second button sits one height plus a gap of 5
    // lower, so a height of 60 would put it at -65.
    const float h = engine::RectOf(choices->p_btn->gameObject()).sizeDelta.y;
    EXPECT_EQ(engine::RectOf(yes->gameObject()).anchoredPosition, glm::vec2(0, 0));
    EXPECT_EQ(engine::RectOf(no->gameObject()).anchoredPosition, glm::vec2(0, -(h + 5)));
    EXPECT_EQ(engine::RectOf(no->gameObject()).sizeDelta, glm::vec2(0, h));
    EXPECT_EQ(yes->button->text->text(), "Yes");
    EXPECT_EQ(no->button->text->text(), "No");
    EXPECT_TRUE(choices->messageText->activeSelf());
    // Enter reports the question first and then each answer as its own "Message" event.
    EXPECT_EQ(scene.Messages("UI_Choices"), (std::vector<std::string>{"Watch a video?", "Yes", "No"}));

    // A tap on the second button (its own copy of the template's button) after the panel's fade.
    scene.Frames(12);
    no->button->InvokeClick();
    // 13 frames are 0.203 s, just past the delay; 12 would be 0.1875 s and the action would not
    // have run yet.
    scene.Frames(13);  // the button's action runs 0.2 s after the tap
    EXPECT_EQ(ran, std::vector<std::string>{"no"});
    EXPECT_FALSE(choices->isProcessing);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(Togglable::IsVisible("UI_Choices"));
}

TEST_F(ChoicesTest, IconsShowInColourOrAsAShadowWithTheTitleBesideThem) {
    auto icon = std::make_shared<engine::Sprite>();
    // The first answer has no icon, the second shows it in full colour, and the last flag of the
    // third turns it into half-transparent black.
    choices->Enter("", {{"Plain"}, {"Coloured", nullptr, 120, icon}, {"Locked", nullptr, {}, icon, true}});
    // An empty question switches the text object off instead of showing a blank line.
    EXPECT_FALSE(choices->messageText->activeSelf());
    UI_Choices_Button* plain = Button("0");
    UI_Choices_Button* coloured = Button("1");
    UI_Choices_Button* locked = Button("2");
    ASSERT_TRUE(plain && coloured && locked);
    EXPECT_FALSE(plain->img_icon->gameObject().activeSelf());
    EXPECT_EQ(plain->button->text->alignment, engine::TextAnchor::MiddleCenter);
    EXPECT_TRUE(coloured->img_icon->gameObject().activeSelf());
    EXPECT_EQ(coloured->img_icon->sprite, icon);
    EXPECT_EQ(coloured->img_icon->color, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(coloured->button->text->alignment, engine::TextAnchor::MiddleLeft);
    EXPECT_EQ(locked->img_icon->color, glm::vec4(0, 0, 0, 0.5f));
    EXPECT_EQ(locked->button->text->alignment, engine::TextAnchor::MiddleLeft);

    // The next question reuses the buttons; the spare one is switched off.
    choices->Exit();
    choices->Enter("Again?", {{"A"}, {"B"}});
    std::vector<UI_Choices_Button*> shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], plain);
    EXPECT_EQ(shown[1], coloured);
    EXPECT_FALSE(locked->gameObject().activeSelf());
    // The spare button can no longer be found in the column by its number, yet the pool still owns
    // it, so `locked` stays valid and the pool's count remains 3.
    EXPECT_EQ(Button("2"), nullptr);
    // This button had an icon in the previous question, so reuse has to clear it.
    EXPECT_FALSE(coloured->img_icon->gameObject().activeSelf());
    EXPECT_EQ(choices->pool->all().size(), 3u);
}

TEST_F(ChoicesTest, CancelClosesOnlyOnceAllowed) {
    bool chose = false;
    choices->Enter("Sure?", {{"Yes", [&] { chose = true; }}});
    EXPECT_FALSE(choices->cancelControl->activeSelf());
    // Without permission Cancel does nothing and the question stays open.
    choices->Cancel();
    EXPECT_TRUE(choices->isProcessing);
    choices->AllowCancel();
    EXPECT_TRUE(choices->cancelControl->activeSelf());
    scene.Frames(12);
    // Goes through the control's own button, so the same 0.2 s click delay applies.
    choices->cancelControl->GetComponent<UI_Button>()->InvokeClick();
    scene.Frames(13);
    EXPECT_FALSE(choices->isProcessing);
    // Cancelling closes the question without running any answer's action.
    EXPECT_FALSE(chose);
    // Entering again takes the permission back.
    choices->Enter("Sure?", {{"Yes"}});
    EXPECT_FALSE(choices->cancelControl->activeSelf());
    choices->Cancel();
    EXPECT_TRUE(choices->isProcessing);
}

}  // namespace
