/*
 * Turns pointer events into guarded clicks and animates the result. A press or a release leads to
 * InvokeClick, depending on invokeOnDown, and it either queues or runs onClick, then fills
 * bounceEnergy. Update spends that energy frame by frame, and isPointerDown overrides the wobble
 * while the button is held.
 */
#include "game/UI/Common/UI_Button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/GeneralAsset/Basics/Mathp.h"
#include "game/GeneralScripts/SE.h"

void UI_Button::SetInteractable(bool value) {
    _interactable = value;
    if (engine::Image* bg = img_bg.get()) {
        const auto& sprite = value ? sprite_normal : sprite_disabled;
        // A missing sprite leaves the current picture in place.
        if (sprite) bg->sprite = sprite;
    }
}

bool UI_Button::IsInteractable() const {
    return _interactable && engine::CanvasGroup::IsInteractable(gameObject());
}

void UI_Button::OnPointerDown(engine::PointerEventData&) {
    isPointerDown = true;
    if (invokeOnDown) InvokeClick();
}

void UI_Button::OnPointerUp(engine::PointerEventData&) {
    isPointerDown = false;
}

void UI_Button::OnPointerClick(engine::PointerEventData&) {
    if (ignoreClick || invokeOnDown) return;
    InvokeClick();
}

void UI_Button::InvokeClick() {
    const double now = world().time.time;
    // Ignored taps don't restart the guard: after a tap at 1.00 s, one at 1.15 is dropped and one
    // at 1.25 is accepted. Taps on a disabled button count too.
    if (!allowMashing && now - lastClickTime < kGuardSeconds) return;
    lastClickTime = now;
    const bool active = IsInteractable();
    if (allowSoundEffect) SE::Play(active ? "Button" : "Disabled");
    if (active) {
        if (delayInvoke) {
            // With mashing allowed, a tap inside the delay replaces the pending call, so onClick
            // runs once, counted from the last tap.
            CancelInvoke("DeplayedInvoke");
            Invoke("DeplayedInvoke", kDelaySeconds, [this] { DeplayedInvoke(); });
        } else {
            onClick.Invoke();
        }
    }
    // A disabled button bounces too: the player sees the tap landed.
    if (allowBounce) Bounce();
}

void UI_Button::ShowBlinker(bool visible) {
    if (engine::Image* blinker = img_blinker.get()) blinker->gameObject().SetActive(visible);
}

void UI_Button::Update() {
    engine::RectTransform* bg = img_bg ? &engine::RectOf(img_bg->gameObject()) : nullptr;
    engine::Transform* fg = img_fg ? &img_fg->transform() : nullptr;
    // Energy doesn't decay while held, so a bounce begun by invokeOnDown plays after the release.
    if (isPointerDown) {
        float grow = allowBounce ? bounceThickness : 1;
        if (bg) bg->sizeDelta = {grow, grow};
        if (fg) fg->SetLocalScale(glm::vec3(1));
    } else if (allowBounce) {
        if (bounceEnergy > 0) bounceEnergy = std::max(0.0f, bounceEnergy - 3 * world().time.deltaTime);
        // A wobble of four half-waves that dies out over a third of a second.
        float b = Mathp::BounceFade(1 - bounceEnergy, 4);
        if (bounceEnergy <= 0) b = 0;
        // Written every frame even at rest, so a size delta set elsewhere on the background is
        // lost.
        if (bg) bg->sizeDelta = {bounceThickness * b, bounceThickness * b};
        if (fg) fg->SetLocalScale(glm::vec3(1 + 0.2f * b));
    }
    if (engine::Image* blinker = img_blinker.get(); blinker && blinker->gameObject().activeInHierarchy()) {
        // Alpha is a triangle wave with a one-second period: 0 at 0 s, 0.5 at 0.25 s, 1 at 0.5 s.
        float x = float(std::fmod(2 * world().time.time, 2.0));
        blinker->color = {1, 1, 1, 1 - std::fabs(x - 1)};
    }
}

void UI_Button::OnCloned(const engine::CloneMap& map) {
    targetGraphic = map.Map(targetGraphic);
    img_bg = map.Map(img_bg);
    img_fg = map.Map(img_fg);
    img_blinker = map.Map(img_blinker);
    text = map.Map(text);
}
