/*
 * Shows a question with a column of answer buttons and reports through isProcessing when it is
 * over. Build makes the window once, with a single switched-off button as the template. Each Enter
 * takes copies of it from a pool, gives them their actions, and sets their places and the column's
 * height by hand. An answer, an allowed cancel and a missing template all end in Exit, which
 * clears isProcessing and hides the panel. AllowCancel has to follow Enter, because Enter forbids
 * cancelling again.
 */
#include "game/UI/UI_Choices/UI_Choices.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GeneralAsset/Basics/GameEvents.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/Services/Instance.h"
#include "game/UI/Common/UIBuild.h"
#include "game/UI/Common/UI_Button.h"

namespace {

constexpr float kWindowWidth = 460;
constexpr float kButtonHeight = 66;
constexpr float kIconSize = 44;
constexpr float kCloseSize = 60;

}  // namespace

UI_Choices* UI_Choices::instance() { return RequiredInstance(&SceneServices::choices, "UI_Choices"); }

//   UI_Choices      Togglable, the panel
//     Veil          over the game; a tap on it cancels (when allowed)
//     Window        a paper column in the middle, as tall as what it holds
//       Message     the question, its Text
//       Buttons     the button column: Template (off) and its copies "0", "1", ...
//       cancel      the close button on the window's corner (while cancelling is allowed)
UI_Choices* UI_Choices::Build(engine::GameObject* canvas) {
    using namespace UIBuild;
    engine::GameObject* root = Node("UI_Choices", canvas);
    engine::RectOf(*root).StretchToParent();
    root->AddComponent<Togglable>();
    auto* panel = root->AddComponent<UI_Choices>();
    SceneServices::Current().choices = panel;
    engine::Ref<UI_Choices> self(panel);

    engine::GameObject* cancel = Node("Veil", root);
    engine::RectOf(*cancel).StretchToParent();
    auto* veil = cancel->AddComponent<engine::Image>();
    veil->color = {0.16f, 0.09f, 0.05f, 0.35f};
    auto* cancelButton = cancel->AddComponent<engine::Button>();
    cancelButton->targetGraphic = veil;
    // The tap is passed on even while cancelling is forbidden; Cancel itself tests allowCancel.
    cancelButton->onClick.AddListener([self] {
        if (UI_Choices* p = self.get()) p->Cancel();
    });

    engine::GameObject* window = Node("Window", root);
    engine::RectOf(*window).sizeDelta = {kWindowWidth, 200};
    Picture(window, "Panel");  // catches taps, so a tap on the window does not cancel
    auto* column = window->AddComponent<engine::VerticalLayoutGroup>();
    column->padding = {30, 30, 34, 38};
    column->spacing = 20;
    column->childControlHeight = true;
    column->childForceExpandHeight = false;
    auto* fit = window->AddComponent<engine::ContentSizeFitter>();
    fit->fitVertical = true;

    engine::GameObject* message = Node("Message", window);
    auto* messageLayout = message->AddComponent<engine::VerticalLayoutGroup>();
    messageLayout->childControlHeight = true;
    messageLayout->padding = {4, 4, 0, 0};
    engine::Text* question = Label(message, "", 28, kCocoa, engine::TextAnchor::MiddleCenter);
    question->lineSpacing = 1.1f;
    panel->messageText = message;

    engine::GameObject* buttons = Node("Buttons", window);
    // Enter looks for the LayoutElement on this object to set the column's height. Without it the
    // window would not grow with the number of answers.
    Size(buttons, 0);
    panel->parent = &buttons->transform();

    // The template: a cream button with an icon slot left of its title.
    UI_Button* button = MakeButton(buttons, "", kCreamButton, "Star");
    engine::GameObject* templ = &button->gameObject();
    templ->name = "Template";
    auto& r = engine::RectOf(*templ);
    // Stretched across the column and hung from its top edge: a width delta of 0 means the full
    // width, and with the pivot at the top a lower button simply has a more negative y. Enter
    // copies this height and position to the answers.
    r.anchorMin = {0, 1};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 1};
    r.sizeDelta = {0, kButtonHeight};
    r.anchoredPosition = {0, 0};
    // The row lives in the child "fg" when the button has one, otherwise on the button itself, so
    // icon and label are put where the layout is.
    engine::GameObject* face =
        templ->transform().Find("fg") ? &templ->transform().Find("fg")->gameObject() : templ;
    if (auto* row = face->GetComponent<engine::HorizontalLayoutGroup>()) {
        row->padding = {22, 22, 4, 8};
        row->spacing = 12;
        row->childForceExpandWidth = false;
        row->childControlWidth = true;
    }
    // Stays null when the button has no "icon" child, and the answer component is then given no
    // image.
    engine::Image* icon = nullptr;
    if (engine::Transform* i = face->transform().Find("icon")) {
        icon = i->gameObject().GetComponent<engine::Image>();
        Size(&i->gameObject(), kIconSize, -1, kIconSize);
    }
    engine::Text* label = Label(face, "", 25, kCocoa, engine::TextAnchor::MiddleCenter);
    Size(&label->gameObject(), -1, -1, 1, 1);
    button->text = label;
    engine::GameObject* close = Node("cancel", window);
    // Left out of the window's column, so the anchors below keep it on the top right corner
    // instead of it being stacked under the buttons.
    Size(close, kCloseSize, -1, kCloseSize)->ignore = true;
    auto& closeRect = engine::RectOf(*close);
    closeRect.anchorMin = closeRect.anchorMax = {1, 1};
    closeRect.sizeDelta = {kCloseSize, kCloseSize};
    closeRect.anchoredPosition = {-12, -12};
    engine::Image* cross = Picture(close, "Close", false);
    auto* closeButton = close->AddComponent<UI_Button>();
    closeButton->img_fg = cross;
    closeButton->targetGraphic = cross;
    closeButton->onClick.AddListener([self] {
        if (UI_Choices* p = self.get()) p->Cancel();
    });
    close->SetActive(false);
    panel->cancelControl = close;

    // Switched off before the answer component joins, so the template never wakes: each copy
    // wires its own button when it is first switched on.
    templ->SetActive(false);
    auto* choice = templ->AddComponent<UI_Choices_Button>();
    choice->button = button;
    choice->img_icon = icon;
    panel->p_btn = choice;
    return panel;
}

void UI_Choices::Enter(const std::string& message, const std::vector<Entry>& entries) {
    Show();
    // Permission to cancel does not carry over from the previous question.
    allowCancel = false;
    if (engine::GameObject* close = cancelControl.get()) close->SetActive(false);
    // Set before the template is checked, so that the Exit on failure has the last word and a
    // waiting caller goes on at once.
    isProcessing = true;

    UI_Choices_Button* templ = p_btn.get();
    if (!templ) {
        // Nothing could be chosen: close again rather than leave a caller waiting for ever.
        engine::Log::Error("UI_Choices: no button template.");
        Exit();
        return;
    }
    // Made at the first question and kept for later ones. The template is switched off first, so
    // it does not show up as an answer itself.
    if (!pool) {
        templ->gameObject().SetActive(false);
        pool.emplace(templ, parent.get());
    }
    // Only marks the buttons of the last question as free. They are handed out again below, and
    // those left over are switched off at the end.
    pool->MarkAllActive(false);

    const bool listening = GameEvents::Listening();
    if (listening && !message.empty())
        GameEvents::Emit(GameEvent("Message").With("panel", gameObject().name).With("text", message));
    engine::Ref<UI_Choices> self(this);
    std::vector<UI_Choices_Button*> shown;
    for (size_t k = 0; k < entries.size(); ++k) {
        UI_Choices_Button* button = pool->GetAndActivate();
        // If the pool has no button to give, the remaining entries are dropped and the layout
        // counts only those in `shown`.
        if (!button) break;
        button->gameObject().name = std::to_string(k);
        // The action is copied, since `entries` may be gone by the time of the click. It runs
        // before Exit, so its result is in place when isProcessing turns false; the Ref is read
        // afterwards because the action may have destroyed the panel. An action that calls Enter
        // on this same panel would see the new question closed by this Exit.
        button->onSelected = [self, action = entries[k].onSelected] {
            if (action) action();
            if (UI_Choices* choices = self.get()) choices->Exit();
        };
        button->SetEntry(entries[k]);
        shown.push_back(button);
        if (listening)
            GameEvents::Emit(GameEvent("Message")
                                 .With("panel", gameObject().name)
                                 .With("text", entries[k].title)
                                 .With("choice", int(k)));
    }

    if (engine::GameObject* question = messageText.get()) {
        // An empty question is switched off as a whole, so it takes no room above the buttons.
        question->SetActive(!message.empty());
        if (engine::Text* t = question->GetComponentInChildren<engine::Text>(true); t && !message.empty())
            t->SetText(message);
    }

    // The column: each button the template's height, the k-th k * (h + 5) below the first.
    const engine::RectTransform& model = engine::RectOf(templ->gameObject());
    // Taken from the template, so a change of its height carries over to the spacing and to the
    // column. With a height of 66 and a gap of 5 the buttons sit at 0, -71 and -142.
    const float h = model.sizeDelta.y;
    for (size_t k = 0; k < shown.size(); ++k) {
        engine::RectTransform& r = engine::RectOf(shown[k]->gameObject());
        r.sizeDelta = {0, h};
        r.anchoredPosition = {model.anchoredPosition.x,
                              model.anchoredPosition.y - float(k) * (h + kButtonGap)};
    }
    // The buttons are placed by hand, so the column has to be told its height. The last gap is
    // taken off: three buttons of 66 give 3 * 71 - 5 = 208, and one gives 66. No buttons give 0,
    // where the formula alone would give -5.
    if (engine::Transform* column = parent.get())
        if (auto* size = column->gameObject().GetComponent<engine::LayoutElement>())
            size->minH = size->preferredH =
                shown.empty() ? 0 : float(shown.size()) * (h + kButtonGap) - kButtonGap;

    pool->DeactivateAllInactive();
    // Spare buttons lose their number. After a question with three answers, one with two would
    // otherwise leave a switched-off "2" that a search by name could find.
    for (const engine::Ref<UI_Choices_Button>& spare : pool->inactives())
        spare->gameObject().name = templ->gameObject().name;
}

void UI_Choices::AllowCancel() {
    allowCancel = true;
    if (engine::GameObject* close = cancelControl.get()) close->SetActive(true);
}

void UI_Choices::Cancel() {
    if (allowCancel) Exit();
}

void UI_Choices::Exit() {
    isProcessing = false;
    // There is no pool before the first Enter, and Exit may be called by then.
    if (pool)
        for (const engine::Ref<UI_Choices_Button>& button : pool->actives())
            if (UI_Choices_Button* b = button.get()) b->gameObject().SetActive(false);
    Hide();
}
