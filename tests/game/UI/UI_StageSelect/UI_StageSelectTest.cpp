// The stage select: the order of the stages, the star total, the lock, paging by arrows and
// slider, the stored page, and play.
#include "game/UI/UI_StageSelect/UI_StageSelect.h"

#include <gtest/gtest.h>

#include "game/Game/Game.h"
#include "game/Scripts/Stage.h"
#include "support/game/PanelScene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Food/Food.h"
#include "game/Flags/Flags.h"
#include "game/Food/FoodResources.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/GeneralScripts/GameLanguage.h"
#include "game/GeneralScripts/sButton.h"
#include "game/Scripts/FoodController.h"
#include "support/SceneService.h"

namespace {

// Flattens the paged order to names, so that a failed comparison prints something readable.
std::vector<std::string> Order(const UI_StageSelect& select) {
    std::vector<std::string> names;
    for (const Stage* s : select.stagesInOrder) names.push_back(s->name);
    return names;
}

// Six open stages.
std::vector<StageSpec> Six() {
    std::vector<StageSpec> stages;
    // Only the name is given, so no stars are required. The number in the name equals the page
    // index, since stages with equal requirements keep their order.
    for (int i = 0; i < 6; ++i) stages.push_back({"s" + std::to_string(i)});
    return stages;
}

}  // namespace

TEST(UI_StageSelect, StagesArePagedByRequiredStarsKeepingTheLibraryOrderAmongEquals) {
    // B comes first because it needs no stars. A and C tie at 3 and keep the order they were given
    // in, which a sort that is not stable would not guarantee.
    PanelScene s({{"A", 3}, {"B", 0}, {"C", 3}});
    s.select->LoadData();
    EXPECT_EQ(Order(*s.select), (std::vector<std::string>{"B", "A", "C"}));
    s.select->Enter(0);
    s.Settle();
    s.Tap("UI_StageSelect/right");
    s.Tap("UI_StageSelect/right");
    s.Tap("UI_StageSelect/right");  // past the end: the button is no longer interactable
    // Entering reports one page and the first two taps one each; the third tap must add none.
    ASSERT_EQ(s.pages.size(), 3u);
    EXPECT_EQ(s.pages[0].stage, "B");
    EXPECT_EQ(s.pages[1].stage, "A");
    EXPECT_EQ(s.pages[2].stage, "C");
    EXPECT_EQ(s.pages[2].index, 2);
    EXPECT_FALSE(s.select->btn_Right->interactable());
    EXPECT_TRUE(s.select->btn_Left->interactable());
    // A and C need 3 stars the player does not have.
    EXPECT_FALSE(s.pages[0].locked);
    EXPECT_TRUE(s.pages[1].locked);
}

TEST(UI_StageSelect, StarTotalLockAndHiddenPreview) {
    // 3 + 1 stars earned over five stages; "lock" needs 5, "free" is open whatever the stars.
    PanelScene s({{"three", 0, false, 160},
                  {"one", 0, false, 60},
                  {"plain", 0},
                  {"lock", 5},
                  {"free", 99, true, 0}});
    s.select->LoadData();
    s.select->Enter(0);
    // A score of 160 earns three stars and 60 earns one, and five stages offer three each: 4 of
    // 15. One star short of the 5 that "lock" asks for.
    EXPECT_EQ(s.select->text_totalStars->text(), "4/15");
    EXPECT_EQ(s.scene.game->totalStars, 4);
    EXPECT_EQ(s.select->text_title->text(), "Title three");
    EXPECT_FALSE(s.select->lockUI->activeSelf());
    EXPECT_TRUE(s.select->btn_Play->interactable());

    // Pages follow the required stars, so the three stages that need none take pages 0 to 2,
    // "lock" is page 3 and "free", with 99, is page 4.
    s.select->OpenPage(3);
    EXPECT_EQ(s.select->currentStage->name, "lock");
    EXPECT_EQ(s.select->text_title->text(), "? ? ?");
    EXPECT_TRUE(s.select->lockUI->activeSelf());
    EXPECT_EQ(s.select->text_lock->text(), "5");
    EXPECT_FALSE(s.select->btn_Play->interactable());
    // The preview of the locked stage lies on the pan cloaked.
    s.world.Seconds(0.5);
    FoodController* spawner = s.scene.spawner;
    EXPECT_TRUE(spawner->isHidden);
    ASSERT_TRUE(spawner->currentFoods && spawner->currentFoods->size() == 1u);
    Food* egg = (*spawner->currentFoods)[0].get();
    ASSERT_TRUE(egg && egg->model);
    ASSERT_NE(FoodResources::CloakMaterial(), nullptr);
    // All of it: no yolk in colour on a black silhouette.
    const auto parts = egg->model->GetComponentsInChildren<engine::Renderer>(true);
    EXPECT_GE(parts.size(), 2u) << "the egg and its yolk";
    for (engine::Renderer* r : parts)
        EXPECT_EQ(r->sharedMaterial(), FoodResources::CloakMaterial()) << r->gameObject().name;
    // Tapping the disabled play button starts nothing.
    s.Settle();
    s.Tap("UI_StageSelect/start");
    EXPECT_FALSE(s.scene.game->isInGame);
    EXPECT_TRUE(Togglable::IsVisible("UI_StageSelect"));

    s.select->OpenPage(4);
    EXPECT_EQ(s.select->text_title->text(), "Title free");
    EXPECT_FALSE(s.select->lockUI->activeSelf());
    EXPECT_TRUE(s.select->btn_Play->interactable());
    s.world.Seconds(0.5);
    EXPECT_FALSE(spawner->isHidden);
    Food* open = (*spawner->currentFoods)[0].get();
    EXPECT_NE(open->model->GetComponent<engine::Renderer>()->sharedMaterial(), FoodResources::CloakMaterial());
}

// The preview shows each food from the moment it lies on the pan, never on its way down (nor,
// before its simulation starts, in the template's look).
TEST(UI_StageSelect, ThePreviewShowsTheFoodOnlyOnceItLiesOnThePan) {
    PanelScene s(Six());
    s.select->LoadData();
    s.select->Enter(0);
    FoodController* spawner = s.scene.spawner;
    int shownInAir = 0, framesInAir = 0, framesShown = 0;
    for (int frame = 0; frame < 120; ++frame) {
        s.world.Seconds(1.0 / 60);
        // Until the preview has put a food down there is nothing to judge, so these frames count
        // neither as in the air nor as shown.
        if (!spawner->currentFoods || spawner->currentFoods->empty()) continue;
        Food* egg = (*spawner->currentFoods)[0].get();
        ASSERT_TRUE(egg && egg->model);
        const bool shown = egg->model->activeInHierarchy();
        const bool inAir = egg->state == Food::State::InAir;
        framesInAir += inAir;
        framesShown += shown;
        shownInAir += shown && inAir;
    }
    // The lower bounds on both counts give the zero below its meaning: without a drop that was
    // seen, or a food that was ever shown, it would hold for nothing.
    EXPECT_GT(framesInAir, 5) << "the egg drops onto the pan";
    EXPECT_EQ(shownInAir, 0);
    EXPECT_GT(framesShown, 30) << "and is shown once it lies there";
}

TEST(UI_StageSelect, TheSliderRoundsHalvesToTheEvenPage) {
    PanelScene s(Six());
    s.select->LoadData();
    s.select->Enter(0);
    engine::Slider* slider = s.select->slider.get();
    EXPECT_EQ(slider->maxValue, 5);
    struct Case {
        float value;
        int page;
    };
    // The pages go 0, 2, 4, 0, 5, a change each time. Both 2.5 and 3.5 are ties and go to the even
    // neighbour, so one rounds down and the other up.
    for (Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{0.4f, 0}, Case{4.6f, 5}}) {
        slider->SetValue(c.value);
        EXPECT_EQ(s.select->currentStageIndex, c.page) << c.value;
        // Opening the page puts the handle on it.
        EXPECT_EQ(slider->value(), float(c.page)) << c.value;
    }
    // Putting the handle back on the page sets the slider again, and that must not open the page a
    // second time.
    EXPECT_EQ(s.pages.size(), 5u);  // Enter, then one per page change
}

TEST(UI_StageSelect, AStoredPageBeyondTheStagesOpensTheLastAndTheShownPageIsStored) {
    PanelScene s(Six());
    // Six stages end at index 5, so a stored 9 is brought down to 5 on loading. Enter without an
    // index then opens that page.
    s.select->prefs.SaveData("currentStageIndex", int32_t(9));
    s.select->LoadData();
    EXPECT_EQ(s.select->currentStageIndex, 5);
    s.select->Enter();
    ASSERT_FALSE(s.pages.empty());
    EXPECT_EQ(s.pages.back().index, 5);
    int32_t stored = -1;
    s.select->prefs.LoadData("currentStageIndex", stored, 0);
    EXPECT_EQ(stored, 5);
    s.select->ShiftIndex(-2);
    s.select->prefs.LoadData("currentStageIndex", stored, 0);
    EXPECT_EQ(stored, 3);
    // From page 3 this would lead to -7. The index stops at the first page and does not wrap round
    // to the last.
    s.select->ShiftIndex(-10);
    EXPECT_EQ(s.select->currentStageIndex, 0);
}

TEST(UI_StageSelect, PlayStartsTheShownStageAndTheExitButtonComesBackToIt) {
    PanelScene s(Six());
    ++Flags::First();  // past the first launch: the in-game display has its exit button
    s.select->LoadData();
    s.select->Enter(3);
    s.Settle();
    s.Tap("UI_StageSelect/start");
    EXPECT_EQ(s.scene.game->currentStage, s.StageNamed("s3"));
    EXPECT_FALSE(Togglable::IsVisible("UI_StageSelect"));
    EXPECT_TRUE(Togglable::IsVisible("UI_Game"));
    s.Settle();
    EXPECT_TRUE(s.scene.game->isInGame);

    // Forgets the pages seen so far, so that the single one counted below is the one the exit
    // button opened.
    s.pages.clear();
    s.Tap("UI_Game/exit");
    EXPECT_FALSE(s.scene.game->isInGame);
    EXPECT_TRUE(Togglable::IsVisible("UI_StageSelect"));
    EXPECT_FALSE(Togglable::IsVisible("UI_Game"));
    ASSERT_EQ(s.pages.size(), 1u);
    // Coming back opens the page that was played, not the first one.
    EXPECT_EQ(s.pages[0].index, 3);
    EXPECT_EQ(s.pages[0].stage, "s3");
}

TEST(UI_StageSelect, OptionRunsItsHookAndTheLinkListBringsThePanelBack) {
    PanelScene s(Six());
    s.select->LoadData();
    s.select->Enter(0);
    s.Settle();
    int options = 0;
    UI_StageSelect::openOption = [&] { ++options; };
    s.Tap("UI_StageSelect/option");
    EXPECT_EQ(options, 1);
    EXPECT_TRUE(Togglable::IsVisible("UI_StageSelect"));
    // The hook is static and its lambda refers to a local counter, so it must be cleared before
    // the test ends.
    UI_StageSelect::openOption = nullptr;
    s.Tap("UI_StageSelect/link");
    EXPECT_FALSE(Togglable::IsVisible("UI_StageSelect"));
    EXPECT_TRUE(Togglable::IsVisible("UI_LinkList"));
    s.Settle();
    s.Tap("UI_LinkList/exit");
    s.Settle();
    EXPECT_FALSE(Togglable::IsVisible("UI_LinkList"));
    EXPECT_TRUE(Togglable::IsVisible("UI_StageSelect"));
}

TEST(UI_StageSelect, TheShownTitleFollowsTheLanguageAndALockedOneStaysHidden) {
    PanelScene s({{"A"}, {"B", 7}});
    // The language service is made before the panel loads its data and enters, so it is there for
    // the first title. The test then changes the language through it.
    auto* language = testing_support::MakeService(&SceneServices::gameLanguage, "GameLanguage");
    s.select->LoadData();
    s.select->Enter(0);
    EXPECT_EQ(s.select->text_title->text(), "Title A");
    language->SetLanguage(LanguageType::Jp);
    EXPECT_EQ(s.select->text_title->text(), "題 A");
    s.select->OpenPage(1);
    // A language change writes the shown title again. For a locked stage that must give the
    // question marks once more, or switching languages would reveal its name.
    language->SetLanguage(LanguageType::En);
    EXPECT_EQ(s.select->text_title->text(), "? ? ?");
}
