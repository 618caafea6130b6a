#pragma once
// The game's button: a tap runs `onClick` (0.2 s later by default, so the bounce is seen first),
// with a guard against double taps, the "Button" / "Disabled" sounds and a springy bounce of its
// background and foreground. Panels wire `onClick` to their ButtonIsPressed(id).
//
// The background image is expected to stretch over the button (anchors 0..1): the bounce grows
// it through its size delta. The foreground pops through its scale.
#include <limits>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class UI_Button : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IPointerClickHandler {
public:
    // Canvas units the background grows by while pressed.
    static constexpr float bounceThickness = 5;
    // Seconds of game time: taps closer than this to the last accepted one are ignored, and
    // the delayed click runs this long after the tap.
    static constexpr float kGuardSeconds = 0.2f;
    static constexpr float kDelaySeconds = 0.2f;

    engine::Event<> onClick;
    bool invokeOnDown = false;  // the click fires on the press instead of the release
    bool delayInvoke = true;    // run onClick kDelaySeconds after the tap
    bool allowBounce = true;
    bool allowMashing = false;  // accept taps closer than kGuardSeconds
    bool allowSoundEffect = true;
    engine::Ref<engine::Graphic> targetGraphic;
    engine::Ref<engine::Image> img_bg;
    std::shared_ptr<engine::Sprite> sprite_normal;
    std::shared_ptr<engine::Sprite> sprite_disabled;
    engine::Ref<engine::Image> img_fg;
    engine::Ref<engine::Image> img_blinker;  // optional attention blinker
    engine::Ref<engine::Text> text;

    // Runtime state.
    bool isPointerDown = false;
    bool ignoreClick = false;                                         // the next release does not click
    float bounceEnergy = 0;                                           // 0..1, decays at 3 per second
    double lastClickTime = -std::numeric_limits<double>::infinity();  // game time of the last accepted tap

    bool interactable() const { return _interactable; }
    // Also shows sprite_normal or sprite_disabled on the background.
    void SetInteractable(bool value);
    // Its own flag and the CanvasGroups above (a panel mid-fade is not interactable).
    bool IsInteractable() const;

    // A tap: the guard, the sound, the (delayed) click and the bounce.
    void InvokeClick();
    // Runs onClick (the delayed call's target).
    void DeplayedInvoke() { onClick.Invoke(); }
    void Bounce() { bounceEnergy = 1; }
    void ShowBlinker(bool visible);

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void Update() override;
    // A copy (a pooled row, say) animates and labels its own images and text.
    void OnCloned(const engine::CloneMap& map) override;

private:
    bool _interactable = true;
};
