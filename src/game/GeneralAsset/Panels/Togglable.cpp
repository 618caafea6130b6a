/*
 * Turns the votes on a panel into show and hide transitions. A by-name call finds the panel
 * through TogglableManager, changes its hidePriority and lets the result pick SetVisible or
 * SetInvisible, which return early when isVisible already agrees. Otherwise they record the new
 * state, stop the running transition and start a routine that drives the canvas group, with a
 * BlockerVote covering its waits. The queue lock taken by the show routine is kept after that
 * routine ends and given back when the panel has been hidden.
 */
#include "game/GeneralAsset/Panels/Togglable.h"

#include "game/GeneralAsset/Basics/GameEvents.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/GeneralAsset/Jobs/ModalThread.h"
#include "game/GeneralAsset/Panels/TogglableManager.h"
#include "game/GeneralAsset/Panels/UI_Blocker.h"
#include "game/Services/Instance.h"

namespace {

// StopTransitions and IsTransitioning find the routines by these names, so SetVisible and
// SetInvisible must start them under the same ones.
constexpr const char* kShowRoutine = "CR_SetVisible";
constexpr const char* kHideRoutine = "CR_SetInvisible";

// A transition's level-1 block on the input blocker under the panel's name. It is lifted when
// the transition lifts it or, at the latest, when the transition's routine goes away: a
// transition stopped part-way must not leave the blocker raised (the transition that replaces
// it raises its own).
class BlockerVote {
public:
    explicit BlockerVote(std::string id) : id(std::move(id)) {}
    // A copy would lift the block in its own destructor while the first holder still relied on it.
    BlockerVote(const BlockerVote&) = delete;
    BlockerVote& operator=(const BlockerVote&) = delete;
    ~BlockerVote() {
        engine::World* world = engine::World::CurrentOrNull();
        if (held && world && !world->IsShuttingDown()) Exit();
    }
    void Enter() {
        if (UI_Blocker* b = UI_Blocker::instance()) {
            // Kept so that Exit goes to the blocker that took the vote. With no blocker in the
            // scene, held stays false and Exit does nothing.
            blocker = b;
            b->Enter(1, id);
            held = true;
        }
    }
    void Exit() {
        if (!held) return;
        // Cleared so that the destructor running after an explicit Exit does not remove the id a
        // second time.
        held = false;
        if (UI_Blocker* b = blocker.get()) b->Exit(id);
    }

private:
    std::string id;
    engine::Ref<UI_Blocker> blocker;
    bool held = false;
};

// The step is cut off at `to`, so a fade lands on exactly 1 and its loop ends: 0.9 plus a step of
// 0.2 gives 1, not 1.1.
float MoveTowards(float from, float to, float step) {
    return from < to ? std::min(to, from + step) : std::max(to, from - step);
}

float DeltaTime() {
    return engine::Time::Current().deltaTime;
}

}  // namespace

// --- by name ---

Togglable* Togglable::Find(std::string_view targetName) {
    TogglableManager* manager = TogglableManager::instance();
    return manager ? manager->Find(targetName) : nullptr;
}

void Togglable::Show(std::string_view targetName, std::string_view id, int priority) {
    SetState(targetName, true, id, priority);
}

void Togglable::Hide(std::string_view targetName, std::string_view id, int priority) {
    SetState(targetName, false, id, priority);
}

void Togglable::Cancel(std::string_view targetName, std::string_view id) {
    SetState(targetName, std::nullopt, id, 0);
}

void Togglable::SetState(std::string_view targetName, std::optional<bool> b, std::string_view id,
                         int authority) {
    Togglable* panel = Find(targetName);
    if (!panel) {
        engine::Log::Error(std::string(targetName) + " is not registered.");
        return;
    }
    if (b)
        panel->hidePriority.Add(id, *b, authority);
    else
        panel->hidePriority.Remove(id);
    // The caller's wish is not applied directly, because a vote of higher authority may outweigh
    // it. Withdrawing a vote can likewise turn the panel either way.
    if (panel->hidePriority.GetValue())
        panel->SetVisible();
    else
        panel->SetInvisible();
}

void Togglable::ForceShow(std::string_view targetName) {
    Togglable* panel = Find(targetName);
    if (!panel) return;
    panel->hidePriority.Clear();
    panel->SetVisible();
}

// Reads the votes, while the member IsVisible() reads isVisible. The two can differ, since the
// immediate calls change isVisible without casting a vote.
bool Togglable::IsVisible(std::string_view targetName) {
    Togglable* panel = Find(targetName);
    return panel && panel->hidePriority.GetValue();
}

// --- this panel ---

engine::CanvasGroup& Togglable::canvasGroup() {
    if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) return *group;
    return *gameObject().AddComponent<engine::CanvasGroup>();
}

std::vector<engine::GameObject*> Togglable::GetHideTarget() {
    std::vector<engine::GameObject*> targets;
    for (const auto& target : hideTarget)
        if (target) targets.push_back(target.get());
    // Tests hideTarget and not targets: a list whose objects are all gone yields an empty result
    // and does not fall back to the children.
    if (!hideTarget.empty()) return targets;
    _hideTarget.clear();
    for (engine::Transform* child : transform().children()) _hideTarget.push_back(&child->gameObject());
    return _hideTarget;
}

void Togglable::SetTargetsActive(bool active) {
    // Works on a copy of the list. Switching one target can run code that destroys a later one, so
    // each is checked just before its turn.
    for (engine::GameObject* target : GetHideTarget())
        if (target && !target->IsDestroyed()) target->SetActive(active);
}

bool Togglable::IsTransitioning() const {
    return IsRunning(kShowRoutine) || IsRunning(kHideRoutine);
}

void Togglable::StopTransitions() {
    StopRoutine(kShowRoutine);
    StopRoutine(kHideRoutine);
}

void Togglable::ReleaseQueueLock() {
    if (!pauseModalThread) return;
    // Only a queue that exists: hiding a panel is no reason to make one.
    if (ModalThread* queue = OptionalInstance(&SceneServices::modalThread))
        queue->lockPriority.Remove(panelName());
}

void Togglable::Mark(bool visible) {
    if (isVisible == visible) return;
    // Set before the event goes out, so a listener that asks the panel sees the new state.
    isVisible = visible;
    if (GameEvents::Listening())
        GameEvents::Emit(GameEvent("Panel").With("name", panelName()).With("shown", visible));
}

void Togglable::SetVisible() {
    if (isVisible) return;
    Mark(true);
    SetTargetsActive(true);
    // A hide still under way would go on to switch the targets off and release the queue lock.
    StopTransitions();
    StartRoutine(kShowRoutine, CR_SetVisible());
}

void Togglable::SetInvisible() {
    if (!isVisible) return;
    Mark(false);
    // Stopping a show does not release its queue lock; CR_SetInvisible does that at its end.
    StopTransitions();
    StartRoutine(kHideRoutine, CR_SetInvisible());
}

void Togglable::SetVisibleImmediate() {
    Mark(true);
    engine::CanvasGroup& group = canvasGroup();
    group.alpha = 1;
    group.blocksRaycasts = true;
    SetTargetsActive(true);
}

void Togglable::SetInvisibleImmediate() {
    // A transition left running would write its own alpha over the values set below.
    StopTransitions();
    Mark(false);
    SetTargetsActive(false);
    engine::CanvasGroup& group = canvasGroup();
    group.alpha = 0;
    group.blocksRaycasts = false;
    ReleaseQueueLock();
}

engine::Routine Togglable::CR_SetVisible() {
    if (ModalThread* queue = pauseModalThread ? ModalThread::instance() : nullptr) queue->Lock(panelName());
    canvasGroup().blocksRaycasts = true;
    canvasGroup().interactable = false;
    // With noAnimation set and delayShowing off, nothing below waits, so the routine finishes in
    // one step and needs no block.
    const bool useBlocker = delayShowing || !noAnimation;
    BlockerVote blocker(panelName());
    if (useBlocker) blocker.Enter();
    if (delayShowing) co_await engine::NextFrame();
    if (!noAnimation) co_await CR_FadeIn();
    // Matters when noAnimation skipped the fade; after CR_FadeIn the alpha is already 1.
    canvasGroup().alpha = 1;
    canvasGroup().interactable = true;
    blocker.Exit();
}

engine::Routine Togglable::CR_FadeIn() {
    canvasGroup().alpha = 0;
    canvasGroup().interactable = false;
    co_await engine::NextFrame();
    float f = 0;
    do {
        // A frame of 0.025 s adds 0.025 / 0.125 = 0.2, so the fade takes about five such frames. A
        // frame of 0.125 s or longer completes it in one step.
        f = MoveTowards(f, 1, DeltaTime() / kFadeSeconds);
        canvasGroup().alpha = f;
        co_await engine::NextFrame();
    } while (f < 1);
    canvasGroup().interactable = true;
}

engine::Routine Togglable::CR_SetInvisible() {
    isVisible = false;
    BlockerVote blocker(panelName());
    if (!noAnimation) {
        blocker.Enter();
        co_await CR_FadeOut();
    }
    // Comes after the fade, since targets switched off earlier would vanish at once. The queue
    // lock goes later still, so that queued jobs wait until the panel is off.
    SetTargetsActive(false);
    canvasGroup().alpha = 0;
    canvasGroup().blocksRaycasts = false;
    ReleaseQueueLock();
    blocker.Exit();
}

engine::Routine Togglable::CR_FadeOut() {
    // Stays false after the hide; CR_SetVisible turns it back on when the panel is next shown.
    canvasGroup().interactable = false;
    float f = 0;
    do {
        f = MoveTowards(f, 1, DeltaTime() / kFadeSeconds);
        // Always from full opacity, whatever the alpha was when the hide came.
        canvasGroup().alpha = 1 - f;
        co_await engine::NextFrame();
    } while (f < 1);
}
