/*
 * Runs a message box as nested routines: CR_Enter fills in the title and pictures, then awaits
 * ShowSetMessage for one message after another, which types, holds and fades the pages. Taps
 * arrive through the isClicked flag, polled once a frame, so the moment it is cleared decides what
 * a tap counts for. CR_Blink runs alongside and is stopped by name. The automatic tapper sits in
 * the World's registry, not in the box.
 */
#include "game/UI/UI_Dialogue/UI_MessageSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/GeneralAsset/Basics/CNS.h"
#include "game/GeneralAsset/Basics/GameEvents.h"
#include "game/GeneralAsset/Panels/UI_Togglable.h"

namespace {

void SetShown(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

struct AutoClickState {
    UI_MessageSystem::AutoClick autoClick;
};

// Does nothing without a World or with no tapper set; the page then waits for a Click from
// elsewhere.
void AutoClickPage(const std::function<void()>& click) {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return;
    if (const UI_MessageSystem::AutoClick& autoClick = world->registry.Get<AutoClickState>().autoClick) autoClick(click);
}

}  // namespace

void UI_MessageSystem::SetAutoClick(AutoClick autoClick) {
    engine::World::Current().registry.Get<AutoClickState>().autoClick = std::move(autoClick);
}

// Searches on from just past the last separator and drops empty pieces: "a$$b$$$$c" gives a, b, c.
// A text of separators alone gives no pages, so ShowSetMessage ends without waiting for a tap.
std::vector<std::string> UI_MessageSystem::SplitPages(const std::string& message_all) {
    std::vector<std::string> pages;
    const std::string_view separator = kPageBreak;
    size_t from = 0;
    for (;;) {
        size_t at = message_all.find(separator, from);
        std::string page = message_all.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (!page.empty()) pages.push_back(std::move(page));
        if (at == std::string::npos) break;
        from = at + separator.size();
    }
    return pages;
}

engine::RoutineHandle UI_MessageSystem::Enter(MessageProfile value) {
    return StartRoutine("CR_Enter", CR_Enter(std::move(value)));
}

void UI_MessageSystem::SetMessageImmediate(std::string str) {
    TellShown(str);
    if (engine::Text* t = text_message.get()) t->SetText(std::move(str));
    // Both steps are needed: stopping the blink alone could leave the arrow lit, and hiding it
    // alone would last only until the next blink.
    StopRoutine("CR_Blink");
    if (engine::Image* arrow = blinkArrow.get()) arrow->SetEnabled(false);
}

// Leaves running routines alone. CR_Enter does not lower isProcessing when it ends, so the flag
// stays true until this is called.
void UI_MessageSystem::ClearMessage() {
    if (engine::Text* t = text_message.get()) t->SetText("");
    isProcessing = false;
}

engine::Routine UI_MessageSystem::CR_Enter(MessageProfile value) {
    profile = std::move(value);
    isProcessing = true;

    engine::GameObject* title = titleRoot    ? titleRoot.get()
                                : text_title ? &text_title->gameObject()
                                             : nullptr;
    SetShown(title, !profile.title.empty());
    if (engine::Text* t = text_title.get(); t && !profile.title.empty()) t->SetText(profile.title);
    if (engine::Image* small = img_sprite.get()) {
        SetShown(&small->gameObject(), profile.sprite != nullptr);
        small->sprite = profile.sprite;
    }
    if (engine::RawImage* large = img_large.get()) {
        SetShown(&large->gameObject(), profile.sprite_large != nullptr);
        large->texture = profile.sprite_large;
        FitLargePicture();
    }
    if (engine::Text* t = text_message.get()) t->alignment = profile.alignment;

    // A copy: the profile may be replaced while its messages are shown.
    const std::vector<std::string> messages = profile.messages;
    for (const std::string& message : messages) co_await ShowSetMessage(message);
}

engine::Routine UI_MessageSystem::ShowSetMessage(std::string message_all) {
    // The tapper may keep the click and call it later, so the click holds a Ref and looks the box
    // up again instead of using a bare this.
    engine::Ref<UI_MessageSystem> self(this);
    auto click = [self] {
        if (UI_MessageSystem* box = self.get()) box->Click();
    };
    for (const std::string& page : SplitPages(message_all)) {
        if (engine::CanvasGroup* group = canvasGroup.get()) group->alpha = 1;
        if (engine::Image* arrow = blinkArrow.get()) {
            arrow->gameObject().SetActive(true);
            arrow->SetEnabled(false);
        }
        StopRoutine("CR_Blink");

        // Typing; a tap (when the profile allows it) shows the rest at the end of the pause.
        TextTypeBehaviour* typist = textTypeBehaviour.get();
        if (typist) typist->SetText(page);
        TellShown(page);
        // Cleared before the tapper is called: one that taps at once would otherwise have its tap
        // wiped.
        isClicked = false;
        AutoClickPage(click);
        // Looked up again after each frame, since the typist may be gone by then; without one the
        // page goes straight to waiting for the tap.
        while ((typist = textTypeBehaviour.get()) && typist->isTyping) {
            if ((profile.allowSkip && isClicked) || CNS::debugSkip) typist->End();
            co_await engine::NextFrame();
        }

        // Typed: the arrow blinks until the tap that closes the page (not the one that skipped).
        StartRoutine("CR_Blink", CR_Blink());
        isClicked = false;
        AutoClickPage(click);
        while (!isClicked && !CNS::fastforward) co_await engine::NextFrame();

        float f = 0;
        // At 0.1 s a frame f goes 0.4, 0.8, 1 and alpha 0.6, 0.2, 0; the clamp keeps alpha from
        // dropping below 0. The test comes last, so even debugSkip spends one frame here.
        do {
            f = CNS::debugSkip ? 1 : std::min(1.0f, f + kFadeSpeed * engine::Time::Current().deltaTime);
            if (engine::CanvasGroup* group = canvasGroup.get()) group->alpha = 1 - f;
            co_await engine::NextFrame();
        } while (f < 1);
    }
}

// Has no end of its own: it goes on through the fade until the next page or SetMessageImmediate
// stops it.
engine::Routine UI_MessageSystem::CR_Blink() {
    for (;;) {
        if (engine::Image* arrow = blinkArrow.get()) arrow->SetEnabled(true);
        co_await engine::Seconds(kBlinkOnSeconds);
        if (engine::Image* arrow = blinkArrow.get()) arrow->SetEnabled(false);
        co_await engine::Seconds(kBlinkOffSeconds);
    }
}

void UI_MessageSystem::TellShown(const std::string& text) {
    if (!GameEvents::Listening()) return;
    UI_Togglable* panel = gameObject().GetComponentInParent<UI_Togglable>();
    GameEvents::Emit(GameEvent("Message")
                         .With("panel", panel ? panel->gameObject().name : gameObject().name)
                         .With("text", text));
}

void UI_MessageSystem::LateUpdate() {
    FitLargePicture();
}

// The large picture keeps its proportion, as big as its area allows.
void UI_MessageSystem::FitLargePicture() {
    engine::RawImage* large = img_large.get();
    if (!large || !large->texture || !large->gameObject().activeInHierarchy()) return;
    engine::RectTransform& rect = engine::RectOf(large->gameObject());
    engine::RectTransform* area = rect.parentRect();
    if (!area) return;
    glm::vec2 room = area->size();
    float w = float(large->texture->width()), h = float(large->texture->height());
    if (w <= 0 || h <= 0 || room.x <= 0 || room.y <= 0) return;
    // The smaller ratio fits both sides: 800 x 400 in a room of 400 x 300 gives min(0.5, 0.75) =
    // 0.5, so 400 x 200. Small pictures are enlarged the same way.
    float scale = std::min(room.x / w, room.y / h);
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {0, 0};
    rect.sizeDelta = {w * scale, h * scale};
}
