/*
 * Builds the stage select panel and runs its paging. Build makes the tree, keeps the controls that
 * change later in members and ties the buttons to ButtonIsPressed by id. LoadData has to run
 * before Enter, because it fills stagesInOrder and restores the saved index. Enter sets the star
 * total and the slider's range, then calls OpenPage, where the arrows and the slider end up too.
 * OpenPage brings title, stars, lock, play button, preview and slider into line with one index and
 * saves it.
 */
#include "game/UI/UI_StageSelect/UI_StageSelect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Game/Game.h"
#include "game/GeneralAsset/Basics/CNS.h"
#include "game/GeneralAsset/Basics/GameEvents.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/GeneralScripts/sButton.h"
#include "game/GeneralScripts/sShadow.h"
#include "game/Lib/Lib.h"
#include "game/Scripts/FoodController.h"
#include "game/Scripts/Stage.h"
#include "game/Services/Instance.h"
#include "game/UI/Common/UIBuild.h"
#include "game/UI/Common/UISprite.h"

// The star row of the result screen shows the stage's best result here too. Until it is part of
// the game, the row's three pictures are set directly from the stars the score earns.
#include "game/UI/UI_LinkList/UI_LinkList.h"
#include "game/UI/UI_Result/UI_Stars.h"

namespace {

using engine::GameObject;
using engine::TextAnchor;
using namespace UIBuild;

constexpr const char* kLockedTitle = "? ? ?";

// A button of the engine's kind with the game's double-tap guard (sButton): a candy background
// (its target graphic) and a face with an icon and/or a label. Named `id`, it sends `id`.
sButton* MakeSButton(GameObject* parent, const char* id, const std::string& caption, const char* sprite,
                     glm::vec4 textColor, const char* icon, float iconSize) {
    GameObject* o = Node(id, parent);
    auto* button = o->AddComponent<sButton>();
    engine::Image* bg = nullptr;
    if (sprite) {
        bg = Picture(o, sprite);
    } else {
        // An icon alone: the icon catches the taps and takes the state tints.
        bg = o->AddComponent<engine::Image>();
        // Alpha 0 draws nothing, yet the object keeps an image of its own; the icon made below has
        // raycastTarget off and takes over only the state tints.
        bg->color = {1, 1, 1, 0};
    }
    button->targetGraphic = bg;
    GameObject* fg = Node("fg", o);
    engine::RectOf(*fg).StretchToParent();
    // On a background the face sits 2 units above the middle; an icon alone is centred.
    engine::RectOf(*fg).anchoredPosition = {0, sprite ? 2.0f : 0.0f};
    auto* row = fg->AddComponent<engine::HorizontalLayoutGroup>();
    row->childAlignment = TextAnchor::MiddleCenter;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    row->spacing = 8;
    row->padding = {10, 10, 4, 8};
    if (icon) {
        GameObject* i = Node("icon", fg);
        engine::Image* image = Picture(i, icon, false);
        image->raycastTarget = false;
        Size(i, iconSize, -1, iconSize);
        // A tint on the transparent background would not be seen, so the icon becomes the target
        // graphic.
        if (!sprite) button->targetGraphic = image;
    }
    if (!caption.empty()) {
        engine::Text* text = Label(fg, caption, 28, textColor, TextAnchor::MiddleCenter);
        text->wrap = false;
        if (textColor == kWhite) {
            auto* shadow = text->gameObject().AddComponent<sShadow>();
            shadow->effectColor = {0.35f, 0.15f, 0.1f, 0.45f};
            shadow->effectDistance = {0, -2};
        }
    }
    return button;
}

}  // namespace

UI_StageSelect* UI_StageSelect::instance() { return RequiredInstance(&SceneServices::stageSelect, "UI_StageSelect"); }

// --- the panel's tree ---------------------------------------------------------------------

UI_StageSelect* UI_StageSelect::Build(GameObject* canvas) {
    GameObject* root = Node("UI_StageSelect", canvas);
    engine::RectOf(*root).StretchToParent();
    root->AddComponent<Togglable>();
    auto* select = root->AddComponent<UI_StageSelect>();
    // Fills the field that instance() looks up, so the panel can be found from here on.
    SceneServices::Current().stageSelect = select;

    // Everything sits in one area that the banner advertisement may shorten from below.
    GameObject* area = Node("Area", root);
    engine::RectOf(*area).StretchToParent();
    select->adSpaceTargets.emplace_back(&engine::RectOf(*area));
    GameObject* layouts = Node("Layouts", area);
    // The holder stays inactive, so the layout templates placed under it are not drawn as part of
    // the panel.
    layouts->SetActive(false);

    // Made in this order: the order of the area's children, which drawing and updates follow.
    select->BuildCard(area, layouts);
    select->BuildCornerButtons(area, layouts);
    select->BuildTotalStars(area, layouts);
    select->BuildTitle(area, layouts);
    select->BuildBestStars(area, layouts);
    select->BuildLock(area, layouts);
    select->BuildPaging(area, layouts);
    select->BuildSlider(area, layouts);
    return select;
}

sButton* UI_StageSelect::Wire(sButton* button, const char* id) {
    engine::Ref<UI_StageSelect> self(this);
    std::string sent = id;
    // The listener may outlast the panel and the caller's string. It therefore holds a reference
    // it checks on each click and its own copy of the id.
    button->onClick.AddListener([self, sent] {
        if (UI_StageSelect* s = self.get()) s->ButtonIsPressed(sent);
    });
    return button;
}

void UI_StageSelect::BuildCard(GameObject* area, GameObject* layouts) {
    // A card under the stage's details and controls: a tray along the bottom when upright, a
    // column on the left when lying.
    GameObject* card = Node("Card", area);
    Picture(card, "Panel")->raycastTarget = false;
    // The first place is for the lying shape, the second for the upright one; the other calls of
    // PlaceByShape keep this order. On a stretched axis the size is relative to the parent: the
    // column is 360 wide and 124 shorter than the area, which leaves 106 units free above it and
    // 18 below.
    PlaceByShape(card, layouts, Place{{0, 0}, {0, 1}, {0, 0.5f}, {4, -44}, {360, -124}},
                 Place{{0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {-16, 228}});
}

void UI_StageSelect::BuildCornerButtons(GameObject* area, GameObject* layouts) {
    // Settings and links in the top corners.
    sButton* option = Wire(MakeSButton(area, "option", "", "Button_Cream", kCocoa, "Option", 44), "option");
    PlaceByShape(&option->gameObject(), layouts, At({0, 1}, {14, -14}, {76, 76}), At({0, 1}, {14, -14}, {76, 76}));
    sButton* link = Wire(MakeSButton(area, "link", "", "Button_Cream", kCocoa, "Link", 44), "link");
    PlaceByShape(&link->gameObject(), layouts, At({1, 1}, {-14, -14}, {76, 76}), At({1, 1}, {-14, -14}, {76, 76}));
}

void UI_StageSelect::BuildTotalStars(GameObject* area, GameObject* layouts) {
    // The player's stars against the maximum, in a capsule at the top.
    GameObject* total = Node("TotalStars", area);
    Picture(total, "Pill");
    // When lying, x = 104 puts the capsule to the right of the option button, which ends at 14 +
    // 76 = 90.
    PlaceByShape(total, layouts, At({0, 1}, {104, -24}, {170, 56}), At({0.5f, 1}, {0, -24}, {170, 56}));
    auto* totalRow = total->AddComponent<engine::HorizontalLayoutGroup>();
    totalRow->childAlignment = TextAnchor::MiddleCenter;
    totalRow->childForceExpandWidth = false;
    totalRow->childForceExpandHeight = false;
    totalRow->spacing = 6;
    totalRow->padding = {14, 18, 4, 6};
    GameObject* totalStar = Node("star", total);
    Picture(totalStar, "Star", false)->raycastTarget = false;
    Size(totalStar, 38, -1, 38);
    text_totalStars = Label(total, "0/0", 28, kCocoa, TextAnchor::MiddleLeft, "text_totalStars");
    text_totalStars->wrap = false;
}

void UI_StageSelect::BuildTitle(GameObject* area, GameObject* layouts) {
    // The stage's title on a ribbon.
    GameObject* plate = Node("TitlePlate", area);
    Picture(plate, "Title_Plate");
    PlaceByShape(plate, layouts, At({0, 1}, {8, -110}, {356, 64}), At({0.5f, 1}, {0, -94}, {440, 64}));
    text_title = Label(plate, "", 32, kWhite, TextAnchor::MiddleCenter, "text_title");
    engine::RectOf(text_title->gameObject()).StretchToParent();
    // Stretched to the plate but 120 narrower, so the text keeps 60 units clear of each end of the
    // ribbon.
    engine::RectOf(text_title->gameObject()).sizeDelta = {-120, -8};
    engine::RectOf(text_title->gameObject()).anchoredPosition = {0, 4};
    text_title->wrap = false;
    auto* titleShadow = text_title->gameObject().AddComponent<sShadow>();
    titleShadow->effectColor = {0.35f, 0.1f, 0.05f, 0.5f};
    titleShadow->effectDistance = {0, -2};
}

void UI_StageSelect::BuildBestStars(GameObject* area, GameObject* layouts) {
    // The stage's best stars, below its title.
    GameObject* starRow = Node("stars", area);
    PlaceByShape(starRow, layouts, At({0, 1}, {76, -180}, {216, 64}), At({0.5f, 1}, {0, -166}, {216, 64}));
    auto* starLayout = starRow->AddComponent<engine::HorizontalLayoutGroup>();
    starLayout->childAlignment = TextAnchor::MiddleCenter;
    // The stars get no size of their own here, unlike the icons of the other rows; the layout
    // spreads them over the row's width.
    starLayout->childForceExpandWidth = true;
    starLayout->spacing = 4;
    std::vector<engine::Image*> starImages;
    for (int i = 0; i < 3; ++i) {
        engine::Image* star = Picture(Node(("star" + std::to_string(i)).c_str(), starRow), "Star_Empty", false);
        star->raycastTarget = false;
        starImages.push_back(star);
    }
    auto* row = starRow->AddComponent<UI_Stars>();
    // The order matters: UI_Stars fills by index, so index 0 has to be the leftmost image.
    for (engine::Image* star : starImages) row->img_stars.emplace_back(star);
    // The first star then appears after one frame and the others 0.05 s apart, so all three are up
    // after about a tenth of a second.
    row->isFast = true;
    stars = row;
}

void UI_StageSelect::BuildLock(GameObject* area, GameObject* layouts) {
    // The lock over a locked stage's cloaked foods: the padlock and the stars that open it.
    GameObject* lock = Node("lockUI", area);
    Picture(lock, "Lock_Plate", false)->raycastTarget = false;
    PlaceByShape(lock, layouts, At({0.5f, 0.5f}, {0, 10}, {176, 176}), At({0.5f, 0.5f}, {0, 20}, {196, 196}));
    GameObject* padlock = Node("padlock", lock);
    Picture(padlock, "Lock", false)->raycastTarget = false;
    Apply(padlock, At({0.5f, 0.5f}, {0, 22}, {96, 96}));
    GameObject* need = Node("required", lock);
    Apply(need, At({0.5f, 0.5f}, {0, -46}, {140, 44}));
    auto* needRow = need->AddComponent<engine::HorizontalLayoutGroup>();
    needRow->childAlignment = TextAnchor::MiddleCenter;
    needRow->childForceExpandWidth = false;
    needRow->childForceExpandHeight = false;
    needRow->spacing = 4;
    GameObject* needStar = Node("star", need);
    Picture(needStar, "Star", false)->raycastTarget = false;
    Size(needStar, 38, -1, 38);
    text_lock = Label(need, "0", 34, kWhite, TextAnchor::MiddleLeft, "text_lock");
    text_lock->wrap = false;
    auto* lockShadow = text_lock->gameObject().AddComponent<sShadow>();
    lockShadow->effectColor = {0.2f, 0.1f, 0.05f, 0.6f};
    lockShadow->effectDistance = {0, -2};
    lockUI = lock;
    // Hidden until OpenPage meets a locked stage.
    lock->SetActive(false);
}

void UI_StageSelect::BuildPaging(GameObject* area, GameObject* layouts) {
    // Paging and play along the bottom (landscape: the arrows at the sides).
    sButton* left = Wire(MakeSButton(area, "left", "", nullptr, kCocoa, "Arrow_Left", 84), "left");
    // When lying, the three buttons share one row inside the card, which spans x 4 to 364: left
    // takes 14 to 98, play 102 to 262 and right 266 to 350. A change to one width or position has
    // to leave room for the neighbours.
    PlaceByShape(&left->gameObject(), layouts, At({0, 0}, {14, 100}, {84, 84}), At({0, 0}, {18, 124}, {92, 92}));
    sButton* right = Wire(MakeSButton(area, "right", "", nullptr, kCocoa, "Arrow_Right", 84), "right");
    PlaceByShape(&right->gameObject(), layouts, At({0, 0}, {266, 100}, {84, 84}), At({1, 0}, {-18, 124}, {92, 92}));
    sButton* play = Wire(MakeSButton(area, "start", "", "Button_Green", kWhite, "Play", 64), "start");
    PlaceByShape(&play->gameObject(), layouts, At({0, 0}, {102, 98}, {160, 88}), At({0.5f, 0}, {0, 124}, {260, 92}));
    btn_Left = left;
    btn_Right = right;
    btn_Play = play;
    // Kept, together with the icon found below, because ShowPlayable swaps the pictures of both.
    playBackground = dynamic_cast<engine::Image*>(play->targetGraphic.get());
    // The background is an Image as well, so the name "icon" given in MakeSButton tells the two
    // apart.
    for (engine::Image* i : play->gameObject().GetComponentsInChildren<engine::Image>(true))
        if (i->gameObject().name == "icon") playIcon = i;
    // The disabled look is its own picture; no extra tint over it.
    play->disabledColor = {1, 1, 1, 1};
}

void UI_StageSelect::BuildSlider(GameObject* area, GameObject* layouts) {
    // The slider: one step per stage.
    GameObject* sliderObject = Node("slider", area);
    PlaceByShape(sliderObject, layouts, At({0, 0}, {24, 42}, {316, 34}), At({0.5f, 0}, {0, 52}, {440, 34}));
    Picture(sliderObject, "Slider_Track");
    auto* sliderControl = sliderObject->AddComponent<engine::Slider>();
    GameObject* fillArea = Node("Fill Area", sliderObject);
    engine::RectOf(*fillArea).StretchToParent();
    // Leaves 14 units free at each end of the track; the fill's own extra width of 28 makes up for
    // them. The handle's area has the same inset, so handle and fill edge run over the same
    // stretch. Change these values together.
    engine::RectOf(*fillArea).sizeDelta = {-28, 0};
    GameObject* fill = Node("Fill", fillArea);
    engine::RectOf(*fill).sizeDelta = {28, 0};
    Picture(fill, "Slider_Fill")->raycastTarget = false;
    GameObject* handleArea = Node("Handle Area", sliderObject);
    engine::RectOf(*handleArea).StretchToParent();
    engine::RectOf(*handleArea).sizeDelta = {-28, 0};
    GameObject* handle = Node("Handle", handleArea);
    engine::RectOf(*handle).sizeDelta = {46, 12};
    Picture(handle, "Slider_Handle", false)->raycastTarget = false;
    sliderControl->fillRect = &engine::RectOf(*fill);
    sliderControl->handleRect = &engine::RectOf(*handle);
    slider = sliderControl;
}

// --- data and paging ----------------------------------------------------------------------

void UI_StageSelect::LoadData() {
    // The flag is set before the library is asked, so the list is built on the first call only,
    // even if it comes out empty. Empty library entries are left out, which lets the other methods
    // use the pointers without a check. Later calls just read the stored index again.
    if (!ordered) {
        ordered = true;
        stagesInOrder.clear();
        if (Lib* lib = Lib::instance())
            for (const auto& stage : lib->stage().GetList())
                if (stage) stagesInOrder.push_back(stage.get());
        // Equal requirements keep the library's order.
        std::stable_sort(stagesInOrder.begin(), stagesInOrder.end(),
                         [](const Stage* a, const Stage* b) { return a->requiredStars < b->requiredStars; });
        if (stagesInOrder.empty()) engine::Log::Error("UI_StageSelect: the stage library has no stages.");
    }
    int32_t stored = 0;
    prefs.LoadData("currentStageIndex", stored, 0);
    // The stored index may come from a longer list: 12 with ten stages becomes 9.
    currentStageIndex = ClampIndex(stored);
}

int UI_StageSelect::ClampIndex(int index) const {
    // With no stages the upper bound is max(0, -1) = 0, which keeps the range valid for
    // std::clamp. The result is then 0 although no such entry exists, so a caller has to test for
    // an empty list before using it as an index.
    return std::clamp(index, 0, std::max(0, int(stagesInOrder.size()) - 1));
}

void UI_StageSelect::Enter() { Enter(currentStageIndex); }

void UI_StageSelect::Enter(int index) {
    Show();
    // Not clamped yet; OpenPage does that at the end.
    currentStageIndex = index;
    const int count = int(stagesInOrder.size());
    int total = 0;
    if (Game* game = Game::instance()) {
        // Recounted on each entry, as a game played in between may have changed the stars. Without
        // a Game the total shown is 0.
        game->CalculateTotalStars();
        total = game->totalStars;
    }
    // Each stage counts for three stars: 7 earned with ten stages reads "7/30".
    if (engine::Text* t = text_totalStars.get()) t->SetText(std::to_string(total) + "/" + std::to_string(count * 3));
    if (engine::Slider* s = slider.get()) {
        s->minValue = 0;
        s->maxValue = float(std::max(0, count - 1));
        // Enter runs on every visit. Without the removal each visit would add another listener,
        // and one slider move would be handled several times. Listeners added elsewhere are
        // dropped here as well.
        s->onValueChanged.RemoveAllListeners();
        engine::Ref<UI_StageSelect> self(this);
        s->onValueChanged.AddListener([self](float value) {
            if (UI_StageSelect* select = self.get()) select->SliderValueChanged(value);
        });
    }
    // Comes last because OpenPage sets the slider's value, which needs the range set above.
    OpenPage(index);
}

void UI_StageSelect::Exit() { Hide(); }

void UI_StageSelect::OpenPage(int index) {
    const int count = int(stagesInOrder.size());
    // An index from outside (a stored page, a caller) never reaches past the stages.
    index = ClampIndex(index);
    // Has to be set before the slider is moved further down. If that move reports back through
    // SliderValueChanged, the index found there is already the current one and the page is not
    // opened a second time.
    currentStageIndex = index;
    // With five stages "right" goes dead at index 4 and "left" at index 0. With one stage or none
    // both are dead.
    if (sButton* b = btn_Right.get()) b->SetInteractable(index < count - 1);
    if (sButton* b = btn_Left.get()) b->SetInteractable(index > 0);
    // Nothing to show: currentStage becomes null, which makes "start" do nothing, and the return
    // comes before the save, so the stored index is kept as it was.
    if (count == 0) {
        currentStage = nullptr;
        ShowPlayable(false);
        if (engine::Text* t = text_title.get()) t->SetText("");
        return;
    }
    currentStage = stagesInOrder[size_t(index)];
    // Also done for a locked stage, and it restarts the star row's fill on each page.
    ShowStars(currentStage->bestScore);

    const bool unlocked = currentStage->IsUnlocked();
    // Set on every page in both directions, since the page before may have been of the other kind.
    if (GameObject* lock = lockUI.get()) lock->SetActive(!unlocked);
    ShowPlayable(unlocked);
    if (unlocked) {
        if (engine::Text* t = text_title.get()) t->SetText(currentStage->title.value());
    } else {
        if (engine::Text* t = text_lock.get()) t->SetText(std::to_string(currentStage->requiredStars));
        if (engine::Text* t = text_title.get()) t->SetText(kLockedTitle);
    }

    // The second argument asks for the cloaked look, so the foods of a locked stage are not given
    // away.
    if (FoodController* spawner = FoodController::instance())
        spawner->InstantiatePreview(currentStage->foods(), !unlocked);
    if (engine::Slider* s = slider.get()) s->SetValue(float(index));
    // Saved with each page and not on Exit, so the last page is kept however the panel is left.
    prefs.SaveData("currentStageIndex", int32_t(index));

    // The event and its strings are put together only when something listens.
    if (GameEvents::Listening())
        GameEvents::Emit(
            GameEvent("Page").With("index", index).With("stage", currentStage->name).With("locked", !unlocked));
}

// At either end the clamp yields the index already shown, and OpenPage simply runs again for it.
void UI_StageSelect::ShiftIndex(int n) { OpenPage(ClampIndex(currentStageIndex + n)); }

void UI_StageSelect::SliderValueChanged(float value) {
    const int index = CNS::Nearest(value);
    // A drag reports many values within one step. From page 2, a value of 2.4 rounds to 2 and
    // changes nothing, while 2.6 rounds to 3 and opens that page; without the test the stars and
    // the preview would start over on each small move.
    if (index != currentStageIndex) OpenPage(index);
}

void UI_StageSelect::ButtonIsPressed(const std::string& id) {
    if (id == "left") {
        ShiftIndex(-1);
    } else if (id == "right") {
        ShiftIndex(1);
    } else if (id == "start") {
        // Null as long as no page with a stage has been opened. The lock is not asked here: a
        // locked stage is kept from starting by the play button, which ShowPlayable makes
        // non-interactable. Code that sends "start" by itself has to check IsUnlocked first.
        if (!currentStage) return;
        if (Game* game = Game::instance()) game->StartGame(currentStage);
        Hide();
    } else if (id == "option") {
        if (openOption) openOption();
    } else if (id == "link") {
        UI_LinkList* links = UI_LinkList::instance();
        // Leaves before Hide, because without the link list there would be no callback to bring
        // this panel back.
        if (!links) return;
        Hide();
        engine::Ref<UI_StageSelect> self(this);
        // Only Show is called on return, not Enter, so the page stays as it was and the stars are
        // not recounted.
        links->Enter([self] {
            if (UI_StageSelect* select = self.get()) select->Show();
        });
    }
}

void UI_StageSelect::OnLanguageChange(LanguageType) {
    // The title follows the language; a locked stage keeps its "? ? ?".
    if (currentStage && currentStage->IsUnlocked())
        if (engine::Text* t = text_title.get()) t->SetText(currentStage->title.value());
}

void UI_StageSelect::ShowPlayable(bool playable) {
    sButton* play = btn_Play.get();
    if (!play) return;
    // State and pictures change together, because the disabled tint is plain white and the
    // pictures alone show that the button is dead.
    play->SetInteractable(playable);
    if (engine::Image* bg = playBackground.get()) bg->sprite = UISprite(playable ? "Button_Green" : "Button_Disabled");
    if (engine::Image* icon = playIcon.get()) icon->sprite = UISprite(playable ? "Play" : "Lock");
}

void UI_StageSelect::ShowStars(int bestScore) {
    // Passes the raw score; UI_Stars turns it into a number of stars itself. A call during a
    // running fill stops that fill, so quick paging does not mix the stars of two stages.
    if (UI_Stars* row = stars.get()) row->Enter(float(bestScore));
}
