#pragma once
// The visibility machinery of one panel (an object on the canvas that comes and goes: stage
// select, result, dialogue, options ...). A panel is addressed by its object's name once
// TogglableManager has registered it. Whether it is shown is resolved from keyed votes of
// different authority (`hidePriority`, true = shown), so several parts of the game can want it
// hidden or shown at once without undoing each other:
//
//     Togglable::Hide("UI_Result", "Tutorial", 5);   // wins over the panel's own "Default"
//     Togglable::Cancel("UI_Result", "Tutorial");
//
// Showing fades the panel in over kFadeSeconds after a one-frame delay, hiding fades it out;
// during both the input blocker is raised under the panel's name, and while the panel is
// visible it holds the job queue (a lock vote under its name), so queued jobs wait until it is
// gone. The panel's CanvasGroup (added when missing) carries its alpha, whether it catches
// pointer rays and whether its controls are interactable.
//
// A transition that is cut short by the next one hands the blocker back: however a transition
// ends, its blocker vote does not outlive it (the next transition raises its own).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GeneralAsset/Priority/PriorityBool.h"

class Togglable : public engine::Component {
public:
    // Seconds of a fade in or out (after the fade's own first frame).
    static constexpr float kFadeSeconds = 0.125f;

    // While visible, hold a lock vote named after the panel on the job queue.
    bool pauseModalThread = true;
    // Objects switched on and off with the panel; empty: the panel's direct children.
    std::vector<engine::Ref<engine::GameObject>> hideTarget;
    // The votes; true means shown, and no votes mean shown.
    PriorityBool hidePriority{true};
    // Registration shows the panel at once instead of hiding it.
    bool showFromStart = false;
    // Show and hide without fades and without the blocker.
    bool noAnimation = false;
    // Showing waits one frame before fading in (and raises the blocker even with noAnimation).
    bool delayShowing = true;
    // The state last asked for (set when a transition starts, not when it ends).
    bool isVisible = false;

    // --- by panel name ---
    static void Show(std::string_view targetName, std::string_view id, int priority);
    static void Hide(std::string_view targetName, std::string_view id, int priority);
    // Withdraws the vote `id`.
    static void Cancel(std::string_view targetName, std::string_view id);
    // Casts (b set) or withdraws (b empty) the vote `id`, then shows or hides the panel as the
    // votes now say. An unregistered name logs "<name> is not registered." and does nothing.
    static void SetState(std::string_view targetName, std::optional<bool> b, std::string_view id,
                         int authority);
    // Drops every vote (so the panel resolves to shown) and shows it. Unregistered: nothing.
    static void ForceShow(std::string_view targetName);
    // What the votes say for a registered panel; false for an unregistered name.
    static bool IsVisible(std::string_view targetName);
    // The registered panel of that name, or nullptr.
    static Togglable* Find(std::string_view targetName);

    // --- this panel ---
    bool IsVisible() const { return isVisible; }
    // Starts the show transition unless already visible.
    void SetVisible();
    // Starts the hide transition unless already hidden; the targets stay on until it ends.
    void SetInvisible();
    // Shown at once: visible, opaque, catching rays, targets on (interactability untouched).
    void SetVisibleImmediate();
    // Hidden at once: transitions stopped, targets off, transparent, not catching rays, and the
    // job-queue lock of the panel released.
    void SetInvisibleImmediate();
    void SetTargetsActive(bool active);
    // `hideTarget` when it has entries, else the panel's direct children (collected anew).
    std::vector<engine::GameObject*> GetHideTarget();
    // The panel's group (added on first use when the object has none).
    engine::CanvasGroup& canvasGroup();
    // A show or hide transition is running.
    bool IsTransitioning() const;

private:
    // Sets isVisible; a change is told to the game's event listener ("Panel").
    void Mark(bool visible);
    engine::Routine CR_SetVisible();
    engine::Routine CR_SetInvisible();
    engine::Routine CR_FadeIn();
    engine::Routine CR_FadeOut();
    void StopTransitions();
    void ReleaseQueueLock();
    const std::string& panelName() const { return gameObject().name; }

    std::vector<engine::GameObject*> _hideTarget;
};
