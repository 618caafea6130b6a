// The options screen's object tree: a dimmed backdrop, and a paper card fitted to the screen
// with a gear badge, the settings' rows and the buttons. Upright, the rows fill the card and the
// buttons run along its bottom; lying, the rows take the left and the buttons stand in a column
// on the right.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/Scripts/Tweet.h"
#include "game/Services/SceneServices.h"
#include "game/UI/Common/Link.h"
#include "game/UI/Common/PressHandler.h"
#include "game/UI/Common/UIBuild.h"
#include "game/UI/Common/UI_Button.h"
#include "game/UI/Common/UI_TwitterButton.h"
#include "game/UI/Common/UISprite.h"
#include "game/UI/UI_Lib/OrientationLayout.h"
#include "game/UI/UI_Lib/ScaleFitter.h"
#include "game/UI/UI_Option/UI_Option.h"
#include "game/UI/UI_Option/UI_Option_Core.h"
#include "game/UI/UI_Option/UI_OptionInstance.h"

namespace {

using engine::GameObject;
using engine::TextAnchor;
using namespace UIBuild;

// The card's design sizes (canvas units) for an upright and a lying screen.
constexpr glm::vec2 kPortraitCard{500, 690};
constexpr glm::vec2 kLandscapeCard{900, 490};
// One row: its height, the arrows' width and the value box's width.
constexpr float kRowHeight = 54, kRowSpacing = 6, kArrowWidth = 46, kValueWidth = 150;
// What the share button posts: the game's own tag, the same in every language.
constexpr const char* kShareText = "#Tosspan";

// A stretched placement inset from the parent's edges.
Place Inset(float left, float right, float top, float bottom) {
    return Place{{0, 0}, {1, 1}, {0.5f, 0.5f}, {(left - right) * 0.5f, (bottom - top) * 0.5f},
                 {-(left + right), -(top + bottom)}};
}

// A step arrow of a row: the red triangle, which catches the taps.
PressHandler* Arrow(GameObject* row, const char* name, const char* icon) {
    GameObject* o = Node(name, row);
    Picture(o, icon, false);
    Size(o, kRowHeight, 0, kArrowWidth, 0);
    return o->AddComponent<PressHandler>();
}

// The row template: the setting's title on the left, then the arrows around the entry's title.
// Switched off at once, so only its copies ever wake and wire their arrows.
UI_OptionInstance* RowTemplate(GameObject* list) {
    GameObject* o = Node("Row", list);
    o->SetActive(false);
    Size(o, kRowHeight, 0);
    auto* row = o->AddComponent<UI_OptionInstance>();
    auto* layout = o->AddComponent<engine::HorizontalLayoutGroup>();
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = true;
    layout->childAlignment = TextAnchor::MiddleLeft;
    layout->spacing = 4;
    layout->padding = {14, 2, 0, 0};

    row->titleText = Label(o, "", 22, kCocoa, TextAnchor::MiddleLeft, "title");
    row->titleText->wrap = false;
    Size(&row->titleText->gameObject(), kRowHeight, 0, 100, 1);

    row->prev = Arrow(o, "prev", "Arrow_Left");
    GameObject* box = Node("value", o);
    Picture(box, "Panel_Inset")->raycastTarget = false;
    Size(box, kRowHeight, 0, kValueWidth, 0);
    row->valueText = Label(box, "", 22, kCocoa, TextAnchor::MiddleCenter, "text");
    row->valueText->wrap = false;
    Apply(&row->valueText->gameObject(), Inset(6, 6, 0, 4));
    row->next = Arrow(o, "next", "Arrow_Right");
    return row;
}

// A candy button named `id` with an icon only; a tap sends `id` to the panel.
UI_Button* PanelButton(GameObject* parent, const char* id, const ButtonLook& look, const char* icon, UI_Option* panel) {
    UI_Button* button = MakeButton(parent, "", look, icon);
    button->gameObject().name = id;
    for (engine::Image* image : button->gameObject().GetComponentsInChildren<engine::Image>(true))
        if (image->gameObject().name == "icon") Size(&image->gameObject(), 46, -1, 46);
    Size(&button->gameObject(), 70, 0, 100, 1);
    engine::Ref<UI_Option> target(panel);
    std::string sent = id;
    button->onClick.AddListener([target, sent] {
        if (UI_Option* p = target.get()) p->ButtonIsPressed(sent);
    });
    return button;
}

// The share button: the butter candy with the share icon, opening the network's intent for a
// new post with the game's tag.
GameObject* ShareButton(GameObject* parent) {
    GameObject* o = Node("share", parent);
    Picture(o, "Button_Yellow");
    GameObject* icon = Node("icon", o);
    Picture(icon, "Share", false)->raycastTarget = false;
    Apply(icon, At({0.5f, 0.5f}, {0, 2}, {46, 46}));
    Size(o, 70, 0, 100, 1);
    o->AddComponent<UI_TwitterButton>()->address = Tweet::ShareAddress(Tweet::endpoint(), kShareText);
    o->AddComponent<Link>();
    return o;
}

}  // namespace

UI_Option* UI_Option::Build(GameObject* canvas) {
    GameObject* root = Node("UI_Option", canvas);
    engine::RectOf(*root).StretchToParent();
    root->AddComponent<Togglable>();
    auto* panel = root->AddComponent<UI_Option>();
    SceneServices::Current().option = panel;
    auto* core = root->AddComponent<UI_Option_Core>();
    panel->core = core;
    // The share publisher lives with the screen, which is always in the scene.
    SceneServices::Current().tweet = root->AddComponent<Tweet>();

    // The game behind stays in view, dimmed, and out of reach of taps.
    GameObject* backdrop = Node("Backdrop", root);
    engine::RectOf(*backdrop).StretchToParent();
    backdrop->AddComponent<engine::Image>()->color = {0.23f, 0.14f, 0.09f, 0.45f};

    // The area the banner advertisement may shorten from below.
    GameObject* safe = Node("Safe", root);
    engine::RectOf(*safe).StretchToParent();
    panel->adSpaceTargets.emplace_back(&engine::RectOf(*safe));

    GameObject* card = Node("Card", safe);
    Picture(card, "Panel");
    auto* fitter = card->AddComponent<ScaleFitter>();
    fitter->m_AspectMode = ScaleFitter::AspectMode::FitInParent;
    fitter->m_size = kPortraitCard;
    fitter->overrideForVertical = true;
    fitter->m_size_v = kPortraitCard;
    fitter->m_padding_v = {24, 48};
    fitter->overrideForHorizontal = true;
    fitter->m_size_h = kLandscapeCard;
    fitter->m_padding_h = {48, 24};
    fitter->UpdateRect();
    GameObject* layouts = Node("Layouts", card);
    layouts->SetActive(false);

    // The gear badge at the top (lying: over the button column).
    GameObject* badge = Node("badge", card);
    Picture(badge, "Option", false)->raycastTarget = false;
    PlaceByShape(badge, layouts, At({1, 1}, {-92, -26}, {84, 84}), At({0.5f, 1}, {0, -20}, {84, 84}));

    // The rows, one under the other, kept at the top by the filler after them.
    GameObject* list = Node("List", card);
    PlaceByShape(list, layouts, Inset(26, 268, 26, 26), Inset(26, 26, 112, 120));
    auto* column = list->AddComponent<engine::VerticalLayoutGroup>();
    column->childForceExpandHeight = false;
    column->childForceExpandWidth = true;
    column->spacing = kRowSpacing;
    core->optionParent = &engine::RectOf(*list);
    core->p_prefab = RowTemplate(list);
    GameObject* filler = Node("bottom", list);
    Size(filler, 0, 1);
    core->rt_bottom = &engine::RectOf(*filler);

    // The buttons: a row along the bottom, a column on the right when lying.
    GameObject* bar = Node("Buttons", card);
    PlaceByShape(bar, layouts, Place{{1, 0}, {1, 1}, {1, 0.5f}, {-24, -50}, {220, -160}},
                 Place{{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-60, 76}});
    auto* buttons = bar->AddComponent<OrientationLayout>();
    buttons->spacing = 14;
    buttons->childForceExpandWidth = true;
    buttons->childForceExpandHeight = false;
    buttons->childAlignment = TextAnchor::MiddleCenter;
    PanelButton(bar, "exit", kCreamButton, "Close", panel);
    ShareButton(bar);
    PanelButton(bar, "apply", kGreenButton, "Valid", panel);
    return panel;
}
