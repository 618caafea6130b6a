/*
 * Gives a window its show, hide and layout calls, passing visibility on to the Togglable
 * registered under its object's name. Show only withdraws the "Default" vote, so a vote under
 * another id can keep the window hidden.
 */
#include "game/GeneralAsset/Panels/UI_Togglable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/GeneralScripts/SE.h"

engine::RectTransform& UI_Togglable::rectTransform() const {
    return engine::RectOf(gameObject());
}

Togglable* UI_Togglable::togglable() const {
    return Togglable::Find(gameObject().name);
}

void UI_Togglable::Show() {
    Togglable::Cancel(gameObject().name, "Default");
    if (allowSoundEffect) SE::Play("OpenWindow");
}

void UI_Togglable::Hide() {
    Togglable::Hide(gameObject().name, "Default", 0);
    if (allowSoundEffect) SE::Play("CloseWindow");
}

bool UI_Togglable::IsShowing() const {
    Togglable* panel = togglable();
    if (!panel) {
        engine::Log::Error(gameObject().name + " is not registered.");
        return false;
    }
    // Turns false as soon as a hide starts, while the window is still fading out.
    return panel->IsVisible();
}

void UI_Togglable::ForceShow() {
    Togglable::ForceShow(gameObject().name);
}

void UI_Togglable::MakeSpaceForAds(float height) {
    if (!reserveAdSpace) return;
    const engine::RectTransform& own = rectTransform();
    for (const auto& target : adSpaceTargets) {
        engine::RectTransform* area = target.get();
        if (!area) continue;
        // The banner is measured in pixels; the area is laid out in its canvas's units, which
        // are pixels only where the canvas draws at scale 1 (a 540x960 screen).
        const engine::Transform* parent = area->transform().parent();
        const float scale = parent ? parent->lossyScale().y : 1.0f;
        // A banner of 100 pixels at scale 2 takes 50 units. A scale of 0 would divide by zero, so
        // the height is then used as it is.
        const float units = scale > 0 ? height / scale : height;
        // For an area stretched over its parent's height with a centred pivot, 50 units shorten it
        // by 50 and move its centre up 25: the top edge stays and the bottom rises by 50.
        area->sizeDelta = {own.sizeDelta.x, -units};
        area->anchoredPosition = {own.anchoredPosition.x, units * 0.5f};
    }
}
