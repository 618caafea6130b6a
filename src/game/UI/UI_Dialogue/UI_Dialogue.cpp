/*
 * Builds the dialogue panel and its centred variant, and runs messages through them. BuildPanel
 * and Furnish make one tree for both, differing only in where the box and its large picture lie.
 * Enter shows the panel and starts a routine that hands the profile to the message box, waits for
 * it to finish and hides the panel again. Meanwhile a tap anywhere on the screen goes through
 * Click to the box. Each variant has its own slot in the scene's services, so the two can exist
 * side by side.
 */
#include "game/UI/UI_Dialogue/UI_Dialogue.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/Lib/Lib.h"
#include "game/Services/Instance.h"
#include "game/UI/Common/OrientedRect.h"
#include "game/UI/Common/UIBuild.h"

namespace {

constexpr float kTitleHeight = 58;

}  // namespace

UI_Dialogue* UI_Dialogue::instance() { return RequiredInstance(&SceneServices::dialogue, "UI_Dialogue"); }

UI_Note* UI_Note::instance() { return RequiredInstance(&SceneServices::note, "UI_Note"); }

UI_Dialogue* UI_Dialogue::Build(engine::GameObject* canvas) {
    UI_Dialogue* panel = BuildPanel<UI_Dialogue>(canvas, "UI_Dialogue", false);
    SceneServices::Current().dialogue = panel;
    return panel;
}

UI_Note* UI_Note::Build(engine::GameObject* canvas) {
    UI_Note* panel = BuildPanel<UI_Note>(canvas, "UI_Note", true);
    SceneServices::Current().note = panel;
    return panel;
}

// Adds the component as T, so the note is a real UI_Note, while Furnish needs only the base type.
// Registering is left to the callers, as each uses a different slot.
template <class T>
T* UI_Dialogue::BuildPanel(engine::GameObject* canvas, const char* name, bool centred) {
    engine::GameObject* root = UIBuild::Node(name, canvas);
    engine::RectOf(*root).StretchToParent();
    root->AddComponent<Togglable>();
    T* panel = root->AddComponent<T>();
    Furnish(panel, centred);
    return panel;
}

//   <root>          Togglable, the panel
//     Shade         a faint veil over the game
//     SafeArea      the screen above the banner advertisement (the panel's ad-space target)
//       LargeArea   the room above the box; Picture (the large picture) fitted inside
//       Box         the message box: Panel, CanvasGroup, UI_MessageSystem
//         Title     a tab over the box's top-left corner, its Text
//         Content   Sprite (the small picture) and Message (the typed text)
//         Arrow     "tap to continue"
//     click         the tap area over everything
void UI_Dialogue::Furnish(UI_Dialogue* panel, bool centred) {
    using namespace UIBuild;
    engine::GameObject* root = &panel->gameObject();

    engine::GameObject* shade = Node("Shade", root);
    engine::RectOf(*shade).StretchToParent();
    auto* veil = shade->AddComponent<engine::Image>();
    veil->color = {0.16f, 0.09f, 0.05f, 0.18f};
    // The veil, the box and the pictures let taps through; the "click" area made at the end is the
    // one meant to receive them.
    veil->raycastTarget = false;

    // The box and its picture stay above the banner: the banner shortens this area from below.
    engine::GameObject* safeArea = Node("SafeArea", root);
    engine::RectOf(*safeArea).StretchToParent();
    panel->adSpaceTargets.emplace_back(&engine::RectOf(*safeArea));

    // Portrait: a 500 x 260 box 36 above the bottom edge; landscape: 780 x 210, 20 above it.
    // The note's box sits in the middle instead; its picture above it.
    const glm::vec2 portraitBox{500, 260}, landscapeBox{780, 210};
    engine::GameObject* largeArea = Node("LargeArea", safeArea);
    engine::GameObject* boxObject = Node("Box", safeArea);
    if (centred) {
        // The bottom inset has to clear the centred box. In an area 960 high, the portrait box of
        // 260 moved down by 40 has its top at 480 - 40 + 130 = 570, so an inset of 630 leaves 60
        // between it and the picture. For 540 in landscape it is 395 against 335, again 60.
        OrientRect(largeArea, RectPlacement::Inset(24, 24, 40, 960 * 0.5f + 150),
                   RectPlacement::Inset(120, 120, 20, 540 * 0.5f + 125));
        OrientRect(boxObject, RectPlacement::Centre(portraitBox, {0, -40}),
                   RectPlacement::Centre(landscapeBox, {0, -40}));
    } else {
        // The bottom inset is the box's margin, its height and a gap: 36 + 260 + 36 = 332 in
        // portrait and 20 + 210 + 28 = 258 in landscape. A change to the box's size carries over,
        // but its margin is repeated in the placement below and must be changed in both.
        OrientRect(largeArea, RectPlacement::Inset(24, 24, 48, 36 + portraitBox.y + 36),
                   RectPlacement::Inset(120, 120, 20, 20 + landscapeBox.y + 28));
        OrientRect(boxObject, RectPlacement::Bottom(portraitBox, 36),
                   RectPlacement::Bottom(landscapeBox, 20));
    }
    engine::GameObject* pictureObject = Node("Picture", largeArea);
    auto* picture = pictureObject->AddComponent<engine::RawImage>();
    picture->raycastTarget = false;
    // Off until a profile brings a large picture, as are the title and the small picture below.
    pictureObject->SetActive(false);

    Picture(boxObject, "Panel")->raycastTarget = false;
    auto* box = boxObject->AddComponent<UI_MessageSystem>();
    box->canvasGroup = boxObject->AddComponent<engine::CanvasGroup>();
    box->img_large = picture;

    // The title: a butter tab as wide as its text.
    engine::GameObject* title = Node("Title", boxObject);
    auto& titleRect = engine::RectOf(*title);
    // Anchored to the box's top left corner with the pivot halfway up, so the tab straddles the
    // edge: at a height of 58 and an offset of 4 it reaches from 25 below the edge to 33 above it.
    titleRect.anchorMin = titleRect.anchorMax = {0, 1};
    titleRect.pivot = {0, 0.5f};
    titleRect.anchoredPosition = {26, 4};
    titleRect.sizeDelta = {160, kTitleHeight};
    Picture(title, "Button_Yellow")->raycastTarget = false;
    auto* titleRow = title->AddComponent<engine::HorizontalLayoutGroup>();
    titleRow->padding = {26, 26, 4, 10};
    titleRow->childAlignment = engine::TextAnchor::MiddleCenter;
    auto* titleFit = title->AddComponent<engine::ContentSizeFitter>();
    // Only the width follows the text; the height stays at kTitleHeight. Wrapping is turned off
    // below so that the width is that of a single line.
    titleFit->fitHorizontal = true;
    titleFit->fitVertical = false;
    engine::Text* titleText = Label(title, "", 24, kCocoa, engine::TextAnchor::MiddleCenter);
    titleText->wrap = false;
    box->text_title = titleText;
    box->titleRoot = title;
    title->SetActive(false);

    engine::GameObject* content = Node("Content", boxObject);
    RectPlacement::Inset(32, 32, 34, 38).ApplyTo(engine::RectOf(*content));
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 18;
    row->childAlignment = engine::TextAnchor::MiddleLeft;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = true;
    engine::GameObject* sprite = Node("Sprite", content);
    auto* small = sprite->AddComponent<engine::Image>();
    small->preserveAspect = true;
    small->raycastTarget = false;
    Size(sprite, 110, -1, 110);
    sprite->SetActive(false);
    box->img_sprite = small;

    engine::Text* message = Label(content, "", 28, kCocoa, engine::TextAnchor::MiddleCenter, "Message");
    message->lineSpacing = 1.1f;
    Size(&message->gameObject(), 1, 1, 1, 1);
    box->text_message = message;
    auto* typist = message->gameObject().AddComponent<TextTypeBehaviour>();
    typist->text = message;
    auto* sound = message->gameObject().AddComponent<engine::AudioSource>();
    sound->SetLoop(true);
    // Without a library the source has no clip, but the typist still gets the source.
    if (Lib* lib = Lib::instance()) sound->SetClip(lib->audioClip().GetByID("Typing"));
    typist->audioSource = sound;
    typist->volume = 0.5f;
    box->textTypeBehaviour = typist;

    engine::GameObject* arrowObject = Node("Arrow", boxObject);
    auto& arrowRect = engine::RectOf(*arrowObject);
    arrowRect.anchorMin = arrowRect.anchorMax = arrowRect.pivot = {1, 0};
    arrowRect.anchoredPosition = {-16, 12};
    arrowRect.sizeDelta = {40, 40};
    engine::Image* arrow = Picture(arrowObject, "Arrow_Down", false);
    arrow->raycastTarget = false;
    // Only the image is disabled and its object stays active, so whoever shows the arrow must
    // enable the image.
    arrow->SetEnabled(false);
    box->blinkArrow = arrow;
    panel->messageSystem = box;

    // Taps anywhere mark the box as clicked.
    engine::GameObject* click = Node("click", root);
    engine::RectOf(*click).StretchToParent();
    auto* catcher = click->AddComponent<engine::Image>();
    // Fully transparent: the image is there to give the button an area to hit, not to be seen.
    catcher->color = {1, 1, 1, 0};
    auto* button = click->AddComponent<engine::Button>();
    button->targetGraphic = catcher;
    engine::Ref<UI_Dialogue> self(panel);
    // Holds a Ref, so a tap that comes after the panel is destroyed does nothing.
    button->onClick.AddListener([self] {
        if (UI_Dialogue* p = self.get()) p->Click();
    });
}

engine::RoutineHandle UI_Dialogue::Enter(std::vector<std::string> messages) {
    return Enter(MessageProfile(std::move(messages)));
}

engine::RoutineHandle UI_Dialogue::EnterNoSkip(std::vector<std::string> messages) {
    MessageProfile noSkip(std::move(messages));
    noSkip.allowSkip = false;
    return Enter(std::move(noSkip));
}

engine::RoutineHandle UI_Dialogue::Enter(MessageProfile value) {
    Show();
    // The profile is moved into the routine, which takes it by value and so owns it after this
    // call has returned. The caller's messages need not outlive Enter.
    return StartRoutine("CR_RunMessage", CR_RunMessage(std::move(value)));
}

void UI_Dialogue::Click() {
    if (UI_MessageSystem* box = messageSystem.get()) box->Click();
}

void UI_Dialogue::Exit() {
    // Ends the wait of anyone watching isProcessing, but not of those waiting on the handle,
    // because the routine is not stopped here.
    isProcessing = false;
    Hide();
}

engine::Routine UI_Dialogue::CR_RunMessage(MessageProfile value) {
    // The copy must come first: `value` is moved into the box below and would be empty afterwards.
    profile = value;
    isProcessing = true;
    // Without a message box there is nothing to wait for, and the run ends at once with the panel
    // hidden again.
    if (UI_MessageSystem* box = messageSystem.get()) co_await box->CR_Enter(std::move(value));
    isProcessing = false;
    Hide();
}
