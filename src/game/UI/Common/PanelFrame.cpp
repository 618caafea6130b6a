/*
 * Assembles a pop-up's object tree from UIBuild nodes. A caller makes the root first, then passes
 * it to MakeCard, which adds the backdrop and the safe area as siblings, so shortening the safe
 * area refits the card while the dimming still covers the canvas. Content belongs in the returned
 * body. Inset does the margin arithmetic for both body and title.
 */
#include "game/UI/Common/PanelFrame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/GeneralScripts/sShadow.h"
#include "game/SL/SL.h"
#include "game/SL/SLText.h"
#include "game/UI/Common/UIBuild.h"
#include "game/UI/UI_Lib/ScaleFitter.h"

namespace PanelFrame {

using namespace UIBuild;

engine::GameObject* Root(const char* name, engine::GameObject* canvas) {
    engine::GameObject* root = Node(name, canvas);
    engine::RectOf(*root).StretchToParent();
    root->AddComponent<Togglable>();
    return root;
}

engine::GameObject* Backdrop(engine::GameObject* root, glm::vec4 color) {
    engine::GameObject* o = Node("Backdrop", root);
    engine::RectOf(*o).StretchToParent();
    o->AddComponent<engine::Image>()->color = color;
    return o;
}

// With stretched anchors the size delta is relative to the parent, so margins go in negated, and
// half their difference recentres the element. The title's (70, 70, 0, 8) in a 380 x 64 ribbon
// gives delta (-140, -8) and position (0, 4): 240 x 56, raised by 4.
void Inset(engine::GameObject* o, float left, float right, float top, float bottom) {
    engine::RectTransform& r = engine::RectOf(*o);
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 0.5f};
    r.sizeDelta = {-(left + right), -(top + bottom)};
    r.anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

engine::Text* SLLabel(engine::GameObject* parent, const std::string& id, int size, glm::vec4 color,
                      engine::TextAnchor alignment, const char* name) {
    engine::Text* text = Label(parent, SL::Get(id), size, color, alignment, name);
    // The text is already filled in; the component keeps the id so it can be looked up again.
    text->gameObject().AddComponent<SLText>()->slID = id;
    return text;
}

Card MakeCard(engine::GameObject* root, glm::vec2 portraitSize, glm::vec2 landscapeSize, const std::string& titleID) {
    Card c;
    Backdrop(root, {0.23f, 0.14f, 0.09f, 0.45f});
    engine::GameObject* safe = Node("Safe", root);
    engine::RectOf(*safe).StretchToParent();
    c.safeArea = &engine::RectOf(*safe);

    c.card = Node("Card", safe);
    Picture(c.card, "Panel");
    auto* fitter = c.card->AddComponent<ScaleFitter>();
    fitter->m_AspectMode = ScaleFitter::AspectMode::FitInParent;
    fitter->m_size = portraitSize;
    fitter->overrideForVertical = true;
    fitter->m_size_v = portraitSize;
    fitter->m_padding_v = {2 * kCardMargin, 2 * kCardMargin + 24};
    fitter->overrideForHorizontal = true;
    fitter->m_size_h = landscapeSize;
    fitter->m_padding_h = {2 * kCardMargin + 24, 2 * kCardMargin};
    // Fits the card at once, so it must come after all the settings above.
    fitter->UpdateRect();

    c.body = Node("Body", c.card);
    const bool titled = !titleID.empty();
    Inset(c.body, kCardMargin, kCardMargin, titled ? kRibbonSpace : kCardMargin, kCardMargin);

    if (titled) {
        engine::GameObject* ribbon = Node("Ribbon", c.card);
        engine::RectTransform& r = engine::RectOf(*ribbon);
        r.anchorMin = r.anchorMax = {0.5f, 1};
        r.pivot = {0.5f, 0.5f};
        r.sizeDelta = {380, 64};
        // Centred 6 below the card's top edge, the 64-high ribbon reaches 26 above it and 38
        // below, leaving 24 of kRibbonSpace clear above the body.
        r.anchoredPosition = {0, -6};
        Picture(ribbon, "Ribbon")->raycastTarget = false;
        c.title = SLLabel(ribbon, titleID, 28, kWhite, engine::TextAnchor::MiddleCenter, "Title");
        c.title->wrap = false;
        Inset(&c.title->gameObject(), 70, 70, 0, 8);
        auto* shadow = c.title->gameObject().AddComponent<sShadow>();
        shadow->effectColor = {0.45f, 0.12f, 0.08f, 0.6f};
        shadow->effectDistance = {0, -2};
    }
    return c;
}

}  // namespace PanelFrame
