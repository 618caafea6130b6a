/*
 * Assembles interface elements from engine components, with Node as the common first step. Picture
 * and Label add one graphic each, and MakeButton combines them into a background and a foreground
 * row under a UI_Button. Size gives layout groups the numbers they read, while Apply and
 * PlaceByShape set rectangles directly. The caller wires the click of a returned button.
 */
#include "game/UI/Common/UIBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GeneralScripts/sShadow.h"
#include "game/UI/Common/UISprite.h"
#include "game/UI/Common/UI_Button.h"
#include "game/UI/UI_Lib/RectSwitcher.h"

namespace UIBuild {

engine::GameObject* Node(const char* name, engine::GameObject* parent) {
    return engine::CreateUIObject(name, parent);
}

engine::LayoutElement* Size(engine::GameObject* o, float preferredH, float flexibleH, float preferredW, float flexibleW) {
    auto* e = o->GetComponent<engine::LayoutElement>();
    // An existing element is reused, and a second call overwrites all six values: a width left at
    // its default goes back to -1.
    if (!e) e = o->AddComponent<engine::LayoutElement>();
    // What a row asks for it keeps: a crowded column squeezes the flexible parts only.
    e->minH = e->preferredH = preferredH;
    e->flexibleH = flexibleH;
    e->minW = e->preferredW = preferredW;
    e->flexibleW = flexibleW;
    return e;
}

// A picture from the library, 9-sliced at half its pixel size (the art is drawn at 2x).
engine::Image* Picture(engine::GameObject* o, const char* id, bool sliced) {
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = UISprite(id);
    if (sliced) {
        image->type = engine::Image::Type::Sliced;
        // Only sliced pictures have borders to scale; the others keep their proportions inside
        // whatever rectangle they get.
        image->pixelsPerUnitMultiplier = 0.5f;
    } else {
        image->preserveAspect = true;
    }
    return image;
}

engine::Text* Label(engine::GameObject* parent, const std::string& content, int size, glm::vec4 color, engine::TextAnchor alignment,
            const char* name) {
    engine::GameObject* o = Node(name, parent);
    auto* text = o->AddComponent<engine::Text>(content);
    text->fontSize = size;
    text->color = color;
    text->alignment = alignment;
    text->raycastTarget = false;
    return text;
}

// A UI_Button: a stretched background and a foreground holding an icon and/or a label.
UI_Button* MakeButton(engine::GameObject* parent, const std::string& caption, const ButtonLook& look,
                      const char* icon, bool pressed, bool enabled) {
    engine::GameObject* o = Node("Button", parent);
    auto* button = o->AddComponent<UI_Button>();
    engine::GameObject* bg = Node("bg", o);
    engine::RectOf(*bg).StretchToParent();
    // `pressed` changes only this first picture and the foreground's offset. The button's normal
    // sprite stays the unpressed one, so a later SetInteractable(true) shows that.
    button->img_bg = Picture(bg, pressed ? look.pressedSprite : look.sprite);
    button->sprite_normal = UISprite(look.sprite);
    button->sprite_disabled = UISprite("Button_Disabled");
    engine::GameObject* fg = Node("fg", o);
    engine::RectOf(*fg).StretchToParent();
    // The face sits above the lip; pressed, it has sunk onto it.
    engine::RectOf(*fg).anchoredPosition = {0, pressed ? -1.0f : 2.0f};
    auto* row = fg->AddComponent<engine::HorizontalLayoutGroup>();
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    // Without forced expansion the icon and label keep their own sizes and sit together in the
    // middle, 6 units apart.
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    row->spacing = 6;
    row->padding = {8, 8, 4, 8};
    if (icon) {
        engine::GameObject* i = Node("icon", fg);
        // The icon lets the pointer through, as Label does for the caption, so neither gets in the
        // way of the button's background.
        Picture(i, icon, false)->raycastTarget = false;
        // Minimum and preferred size are both 34 by 34, so a long caption does not squeeze the
        // icon.
        Size(i, 34, -1, 34);
    }
    if (!caption.empty()) {
        glm::vec4 color = enabled ? look.textColor : glm::vec4(0.55f, 0.5f, 0.45f, 1);
        engine::Text* text = Label(fg, caption, 23, color, engine::TextAnchor::MiddleCenter);
        text->wrap = false;
        // The shadow is for white captions, which the red and green looks have; cocoa captions and
        // disabled buttons go without.
        if (enabled && look.textColor == kWhite) {
            auto* shadow = text->gameObject().AddComponent<sShadow>();
            shadow->effectColor = {0.35f, 0.15f, 0.1f, 0.45f};
            shadow->effectDistance = {0, -2};
        }
        // An icon-only button never gets here and leaves `text` unset, so code that relabels
        // buttons must check for it.
        button->text = text;
    }
    // Must follow the setting of img_bg and sprite_disabled, since SetInteractable swaps the
    // background's sprite at once.
    if (!enabled) button->SetInteractable(false);
    return button;
}

void Apply(engine::GameObject* o, const Place& place) {
    engine::RectTransform& r = engine::RectOf(*o);
    r.anchorMin = place.anchorMin;
    r.anchorMax = place.anchorMax;
    r.pivot = place.pivot;
    r.anchoredPosition = place.position;
    r.sizeDelta = place.size;
}

void PlaceByShape(engine::GameObject* o, engine::GameObject* templates, const Place& landscape,
                  const Place& portrait) {
    auto* switcher = o->AddComponent<RectSwitcher>();
    // The templates take their names from `o`, so name it before calling this.
    engine::GameObject* l = Node((o->name + "_landscape").c_str(), templates);
    engine::GameObject* p = Node((o->name + "_portrait").c_str(), templates);
    Apply(l, landscape);
    Apply(p, portrait);
    // The switcher is given the template rectangles themselves, not the Place values, so they have
    // to stay around as long as it switches.
    switcher->landscape = &engine::RectOf(*l);
    switcher->portrait = &engine::RectOf(*p);
    // Needs both templates set; it gives `o` its placement now instead of at a later change of
    // shape.
    switcher->Apply();
}

}  // namespace UIBuild
