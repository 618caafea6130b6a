/*
 * Assembles a panel button: the shared builder makes the body with an empty caption, then a
 * caption found by its id is added to the face, and the size and click action follow. An empty
 * captionID adds no label, and an empty onClick adds no listener.
 */
#include "game/UI/Common/PanelButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/GeneralScripts/sShadow.h"
#include "game/UI/Common/PanelFrame.h"
#include "game/UI/Common/UI_Button.h"

UI_Button* PanelButton(engine::GameObject* parent, const std::string& id, const std::string& captionID,
                       const UIBuild::ButtonLook& look, const char* icon, std::function<void()> onClick, float height) {
    UI_Button* button = UIBuild::MakeButton(parent, "", look, icon);
    button->gameObject().name = id;
    // The face is taken as the second child, so this depends on the order in which MakeButton
    // creates the children.
    if (!captionID.empty()) {
        // The button's face ("fg") lays out its icon and caption in a row.
        engine::GameObject* face = &button->gameObject().transform().GetChild(1)->gameObject();
        engine::Text* caption =
            PanelFrame::SLLabel(face, captionID, 23, look.textColor, engine::TextAnchor::MiddleCenter);
        caption->wrap = false;
        // Just white captions get the soft shadow, offset by 2 downwards.
        if (look.textColor == UIBuild::kWhite) {
            auto* shadow = caption->gameObject().AddComponent<sShadow>();
            shadow->effectColor = {0.35f, 0.15f, 0.1f, 0.45f};
            shadow->effectDistance = {0, -2};
        }
        button->text = caption;
    }
    UIBuild::Size(&button->gameObject(), height, height > 0 ? 0 : -1, 100, 1);
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}
