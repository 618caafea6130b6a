#include "game/GeneralAsset/Panels/UI_Fader.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/GeneralAsset/Save/SaveDataUtility.h"
#include "game/Services/Instance.h"

namespace {
struct FaderState {
    bool isProcessing = false;
};
// Clears the flag when the fade routine goes, however it ends (stopped, object switched off).
struct ProcessingFlag {
    ProcessingFlag() { Set(true); }
    ~ProcessingFlag() { Set(false); }
    static void Set(bool value) {
        if (engine::World* world = engine::World::CurrentOrNull())
            world->registry.Get<FaderState>().isProcessing = value;
    }
};
float MoveTowards(float from, float to, float step) {
    return from < to ? std::min(to, from + step) : std::max(to, from - step);
}
// Loading a save back fades the screen out toward transparent black first.
[[maybe_unused]] const bool kLoadFadeConnected = SaveDataUtility::ConnectFadeOut([] {
    UI_Fader* fader = UI_Fader::instance();
    return fader ? std::optional(fader->FadeOut(false, 1.0f, glm::vec4(0, 0, 0, 0))) : std::nullopt;
});
}  // namespace

UI_Fader* UI_Fader::instance() { return OptionalInstance(&SceneServices::fader); }

bool UI_Fader::isProcessing() {
    engine::World* world = engine::World::CurrentOrNull();
    return world && world->registry.Get<FaderState>().isProcessing;
}

void UI_Fader::SetProcessing(bool value) {
    engine::World::Current().registry.Get<FaderState>().isProcessing = value;
}

void UI_Fader::Awake() {
    if (!image) image = gameObject().GetComponent<engine::Image>();
    // A transparent fader is switched off, so it never covers what lies under it.
    Apply();
}

engine::RoutineHandle UI_Fader::FadeOut(bool force, float fadeSpeed, const glm::vec4& fadeColor) {
    speed = fadeSpeed;
    color = fadeColor;
    target = 1;
    if (force) current = 0;
    StartRoutine("CR_SetFade", CR_SetFade());
    return WaitForEnd();
}

engine::RoutineHandle UI_Fader::FadeIn(bool force, float fadeSpeed) {
    speed = fadeSpeed;
    target = 0;
    if (force) current = 1;
    StartRoutine("CR_SetFade", CR_SetFade());
    return WaitForEnd();
}

void UI_Fader::SetFadeImmediate(float f) {
    current = target = f;
    Apply();
}

void UI_Fader::Apply() {
    color.w = current;
    if (engine::Image* i = image.get()) {
        i->SetEnabled(current > 0);
        i->color = color;
    }
}

void UI_Fader::ForceColor(const glm::vec4& value) {
    Stop();
    color = value;
    current = value.w;
    if (engine::Image* i = image.get()) {
        i->SetEnabled(value.w > 0);
        i->color = value;
    }
}

void UI_Fader::Stop() {
    // Stopping also ends the WaitForEnd routines, which releases their waiters; clearing the
    // flag lets the next fade start a routine of its own instead of handing over to none.
    StopAllRoutines();
    SetProcessing(false);
}

bool UI_Fader::IsBlocked() const {
    engine::Image* i = image.get();
    return i && i->isEnabled();
}

engine::RoutineHandle UI_Fader::WaitForEnd() {
    return StartRoutine("WaitForEnd", CR_WaitForEnd());
}

engine::Routine UI_Fader::CR_WaitForEnd() {
    while (isProcessing()) co_await engine::NextFrame();
}

engine::Routine UI_Fader::CR_SetFade() {
    // The running fade reads target, speed and colour every frame: it takes the new ones.
    if (isProcessing()) co_return;
    ProcessingFlag processing;
    while (current != target) {
        current = MoveTowards(current, target, speed * engine::Time::Current().deltaTime);
        Apply();
        co_await engine::NextFrame();
    }
}
