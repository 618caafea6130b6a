#pragma once
// The message box of a dialogue panel: types each message page by page with the typist, waits
// for a tap after each page (the "tap to continue" arrow blinking) and fades the page out
// before the next one.
//
// Per page: typing (a tap ends it early when the profile allows skipping; that tap does not
// also close the page) -> waiting for a tap, arrow blinking -> fading out over 0.25 s. In the
// automatic mode every page taps itself 0.5 s after it starts and again after it is typed (the
// mode connects itself through SetAutoClick).
// Every page shown is told as the event "Message" (panel, text) of the panel it belongs to.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GeneralAsset/Text/TextTypeBehaviour.h"
#include "game/UI/UI_Dialogue/MessageProfile.h"

class UI_MessageSystem : public engine::Component {
public:
    // Seconds of a blink: the arrow on, then off.
    static constexpr float kBlinkOnSeconds = 0.6f;
    static constexpr float kBlinkOffSeconds = 0.4f;
    // Fade-out speed of a finished page (alpha per second).
    static constexpr float kFadeSpeed = 4;
    // What separates the pages of one message.
    static constexpr const char* kPageBreak = "$$";

    // What may tap a page by itself: called with the tap when a page starts and again when it has
    // been typed. The automatic mode sets it when it is built (AutoPlay::Build). Per World; empty
    // (nobody taps but the player) until set.
    using AutoClick = std::function<void(std::function<void()> click)>;
    static void SetAutoClick(AutoClick autoClick);

    engine::Ref<engine::Text> text_title;
    // What an empty title hides (the title text's object when not set).
    engine::Ref<engine::GameObject> titleRoot;
    engine::Ref<engine::Text> text_message;
    engine::Ref<engine::Image> img_sprite;
    engine::Ref<engine::RawImage> img_large;
    // The box's transparency (the fade between pages).
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<TextTypeBehaviour> textTypeBehaviour;
    // The "tap to continue" arrow: its object stays on, the image blinks.
    engine::Ref<engine::Image> blinkArrow;

    // A tap arrived.
    bool isClicked = false;
    // The profile being shown.
    MessageProfile profile;
    // Set when a profile starts (ClearMessage clears it).
    bool isProcessing = false;

    // Starts CR_Enter on the box; the handle ends when every message has been shown.
    engine::RoutineHandle Enter(MessageProfile profile);
    void Click() { isClicked = true; }
    // Shows `str` at once, without typing; the arrow hidden and still.
    void SetMessageImmediate(std::string str);
    // Empties the message; isProcessing false.
    void ClearMessage();

    // Shows the profile: title, pictures and alignment, then each message in order.
    engine::Routine CR_Enter(MessageProfile profile);
    // One message, split into its pages at "$$" (empty pages dropped).
    engine::Routine ShowSetMessage(std::string message_all);

    // The pages of a message.
    static std::vector<std::string> SplitPages(const std::string& message_all);

    void LateUpdate() override;

private:
    engine::Routine CR_Blink();
    void TellShown(const std::string& text);
    void FitLargePicture();
};
