/*
 * Runs the automatic mode as one component plus two flags kept in the current World, so the static
 * calls work without holding the component. Enter raises the flag, keeps the app awake, makes a
 * panel if needed and starts BaseLoop, which hands control to the driver. The driver paces itself
 * with the wait routines, which poll the blocker, the fader and the job queue. Exit takes
 * everything down again in the opposite spirit: loop first, then panel, flags and policy.
 */
#include "game/AutoPlay/AutoPlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/AppPolicy.h"
#include "game/AutoPlay/UI_AutoPlay.h"
#include "game/GeneralAsset/Jobs/ModalThread.h"
#include "game/GeneralAsset/Jobs/Refresher.h"
#include "game/GeneralAsset/Jobs/Routine.h"
#include "game/GeneralAsset/Save/SaveDataUtility.h"
#include "game/GeneralAsset/Panels/UI_Blocker.h"
#include "game/GeneralAsset/Panels/UI_Fader.h"
#include "game/Services/Instance.h"
#include "game/UI/UI_Dialogue/UI_MessageSystem.h"

namespace {

struct AutoPlayState {
    bool isActive = false;
    bool isFast = false;
};

AutoPlayState* State() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? &world->registry.Get<AutoPlayState>() : nullptr;
}

void SetPolicy(bool on) {
    if (engine::World* world = engine::World::CurrentOrNull()) {
        engine::AppPolicy& policy = engine::AppPolicy::Of(*world);
        policy.neverSleep = on;
        policy.runInBackground = on;
    }
}

// Two upper-case hex digits for a colour channel: 0.6 gives 153, so "99". The clamp keeps the
// value within 255, which is what makes three chars (two digits and the terminator) enough.
std::string HexByte(float channel) {
    int value = int(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", value);
    return digits;
}

}  // namespace

bool AutoPlay::isActive() {
    AutoPlayState* state = State();
    return state && state->isActive;
}

bool AutoPlay::isFast() {
    AutoPlayState* state = State();
    return state && state->isFast;
}

void AutoPlay::SetFast(bool value) {
    if (AutoPlayState* state = State()) state->isFast = value;
}

AutoPlay* AutoPlay::Build(engine::GameObject* canvas) {
    AutoPlay* autoPlay = engine::GameObject::Create("AutoPlay")->AddComponent<AutoPlay>();
    SceneServices::Current().autoPlay = autoPlay;
    // Every message of the dialogues clicks itself through while the mode is on.
    UI_MessageSystem::SetAutoClick([](std::function<void()> click) { RunDelayed(std::move(click)); });
    // The canvas is looked up again whenever a panel is wanted; if it is gone by then, no panel is
    // made and Enter logs the error.
    engine::Ref<engine::GameObject> parent(canvas);
    autoPlay->p_ui = [parent]() -> UI_AutoPlay* {
        engine::GameObject* at = parent.get();
        return at ? UI_AutoPlay::Build(at) : nullptr;
    };
    return autoPlay;
}

AutoPlay* AutoPlay::instance() { return RequiredInstance(&SceneServices::autoPlay, "AutoPlay"); }

engine::RoutineHandle AutoPlay::Enter() {
    // The flag goes up before BaseLoop starts, because Log and RunDelayed drop whatever they are
    // given while it is down.
    if (AutoPlayState* state = State()) state->isActive = true;
    SetPolicy(true);
    if (!ui) {
        if (p_ui) ui = p_ui();
        if (!ui) engine::Log::Error("AutoPlay: no log panel could be made.");
    }
    if (UI_AutoPlay* panel = ui.get()) panel->Log("AutoPlay activated.");
    // Entering twice keeps the panel but replaces the loop, so two drivers never play at once.
    StopRoutine("BaseLoop");
    return StartRoutine("BaseLoop", BaseLoop());
}

void AutoPlay::Exit() {
    StopRoutine("BaseLoop");
    if (UI_AutoPlay* panel = ui.get()) engine::Destroy(&panel->gameObject());
    ui.reset();
    // Assigning a fresh state clears both flags together.
    if (AutoPlayState* state = State()) *state = AutoPlayState{};
    SetPolicy(false);
}

engine::Routine AutoPlay::BaseLoop() {
    if (driver) co_await driver(*this);
}

// A missing blocker, fader or job thread counts as not blocking.
bool AutoPlay::IsBlocked() {
    if (UI_Blocker* blocker = UI_Blocker::instance(); blocker && blocker->IsBlocked()) return true;
    if (UI_Fader* fader = UI_Fader::instance(); fader && fader->IsBlocked()) return true;
    ModalThread* thread = ModalThread::instance();
    if (!thread) return false;
    return thread->QueueCount() > 0 || thread->isProcessing || !thread->IsClear();
}

engine::Routine AutoPlay::WaitForIdle() {
    Log("Waiting...");
    for (;;) {
        while (IsBlocked()) co_await engine::Seconds(kIdleSeconds);
        // Free: count the game time that passes while it stays free.
        double free = 0;
        // Any block ends the count, and the outer loop starts it again from zero. The time must
        // exceed 0.5 s: with frames of 0.2 s it ends after the third, at 0.6.
        while (!IsBlocked() && free <= kIdleSeconds) {
            co_await engine::NextFrame();
            free += engine::Time::Current().deltaTime;
        }
        // The count also stops when a block begins, even on its last frame, so the state is
        // checked once more before returning.
        if (!IsBlocked()) co_return;
    }
}

engine::Routine AutoPlay::WaitForRefresh() {
    co_await WaitForIdle();
    // Noted only after the first idle wait, so a pass that ran during that wait does not count as
    // the next one.
    float noted = Refresher::instance() ? Refresher::instance()->lastRefreshTime : 0.0f;
    for (;;) {
        // Fetched anew each frame, since the refresher may appear or go away between frames.
        Refresher* refresher = Refresher::instance();
        if (refresher && refresher->lastRefreshTime != noted) break;
        co_await engine::NextFrame();
    }
    co_await WaitForIdle();
}

// The save happens in one go without waiting. A failure is only logged: the routine ends normally,
// and the awaiting driver is not told.
engine::Routine AutoPlay::SaveData(std::string id) {
    SaveStatus status = SaveDataUtility::Save(id);
    if (!status) engine::Log::Error("AutoPlay: could not save " + id + ": " + status.error);
    co_return;
}

void AutoPlay::RunDelayed(std::function<void()> onDelayed) {
    if (!isActive()) return;
    // A static method has no component to start the routine on, so the shared host runs it.
    Routine::Run(CR_Delayed(std::move(onDelayed)));
}

engine::Routine AutoPlay::CR_Delayed(std::function<void()> onDelayed) {
    co_await engine::Seconds(kDelaySeconds);
    if (onDelayed) onDelayed();
}

void AutoPlay::Log(const std::string& message) {
    if (!isActive()) return;
    AutoPlay* self = OptionalInstance(&SceneServices::autoPlay);
    if (UI_AutoPlay* panel = self ? self->ui.get() : nullptr) panel->Log(message);
}

// Wraps the message in a colour tag: {0, 0.6, 1, 1} gives "<color=#0099FFFF>".
void AutoPlay::Log(const std::string& message, const glm::vec4& color) {
    Log("<color=#" + HexByte(color.x) + HexByte(color.y) + HexByte(color.z) + HexByte(color.w) + ">" +
        message + "</color>");
}
