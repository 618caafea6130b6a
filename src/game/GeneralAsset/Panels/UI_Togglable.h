#pragma once
// Base of every panel's logic (UI_Result, UI_StageSelect, UI_Option ...): sits on the panel's
// object beside its Togglable and reaches it through the registry by its own object name.
// Derived panels call Show and Hide from their Enter and Exit.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

class Togglable;

class UI_Togglable : public engine::Component {
public:
    // Show and Hide play "OpenWindow" and "CloseWindow".
    bool allowSoundEffect = true;
    // MakeSpaceForAds moves `adSpaceTargets`.
    bool reserveAdSpace = true;
    // Areas shortened to leave room for the banner advertisement at the bottom edge.
    std::vector<engine::Ref<engine::RectTransform>> adSpaceTargets;

    // Withdraws the panel's own "Default" hide vote (it shows unless another vote outranks it)
    // and plays "OpenWindow", also when it was shown already.
    void Show();
    // Puts the "Default" hide vote back and plays "CloseWindow".
    void Hide();
    // The panel's isVisible (false, with an error, for an unregistered panel).
    bool IsShowing() const;
    // Drops every vote on the panel and shows it.
    void ForceShow();
    // Shortens every ad-space target by `height` (the banner's height in screen pixels) and lifts
    // it by half of that, leaving a free strip of `height` pixels at the bottom: size delta (own
    // width delta, -h), anchored position (own x, h / 2), where h is `height` in the target's own
    // units (the pixels divided by the scale its canvas and parents draw it at).
    void MakeSpaceForAds(float height);

    // The panel's own rectangle.
    engine::RectTransform& rectTransform() const;
    // The registered Togglable of this panel, or nullptr.
    Togglable* togglable() const;
};
