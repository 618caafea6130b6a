#pragma once
// The automatic mode, a developer mode: while it is on the screen never dims, the game keeps
// running unfocused, every message clicks itself through 0.5 s after it starts and after it has
// been typed (RunDelayed), and a log panel (UI_AutoPlay) shows what the mode does. The developer
// tools switch it on and off; the panel's buttons leave it and toggle the fast flag.
//
// The driving loop: Enter() (re)starts BaseLoop, which runs `driver` when one is set and ends
// at once otherwise. A driver plays the game through the player's own input, with these
// building blocks:
//
//     autoPlay->driver = [](AutoPlay& self) -> engine::Routine {
//         co_await self.WaitForIdle();                 // the game is free for 0.5 s
//         AutoPlay::Log("Choosing a stage", {0, 0.6f, 1, 1});
//         ...                                          // taps and drags
//         co_await self.WaitForRefresh();              // a refresher pass, then idle again
//         co_await self.SaveData("Auto");              // a save folder of the progress
//     };
//
// One in the scene (AutoPlay::Build makes it); isActive and isFast are per World. Main thread.
#include <functional>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}
class UI_AutoPlay;

class AutoPlay : public engine::Component {
public:
    // Seconds of game time before a delayed action runs, and the rest WaitForIdle asks for.
    static constexpr float kDelaySeconds = 0.5f;
    static constexpr float kIdleSeconds = 0.5f;

    // The mode is on (per World).
    static bool isActive();
    // The fast flag, toggled by the panel; cleared on every Exit (per World).
    static bool isFast();
    static void SetFast(bool value);

    // Makes a fresh log panel: the panel's template. Build sets it to UI_AutoPlay::Build under
    // the canvas it was given.
    std::function<UI_AutoPlay*()> p_ui;
    // The panel while the mode is on, else empty.
    engine::Ref<UI_AutoPlay> ui;
    // The driving loop BaseLoop runs (none: BaseLoop ends at once). Called with this component;
    // the routine it returns runs nested in BaseLoop and is stopped with it.
    std::function<engine::Routine(AutoPlay&)> driver;

    // The service object "AutoPlay" (a root of the active scene) with its panel template making
    // panels under `canvas`.
    static AutoPlay* Build(engine::GameObject* canvas);
    // The scene's AutoPlay, or nullptr (with the error "AutoPlay not found.").
    static AutoPlay* instance();

    // Switches the mode on: screen awake, running unfocused, the panel (made when there is
    // none), "AutoPlay activated." in the log, BaseLoop restarted. Returns BaseLoop's handle.
    engine::RoutineHandle Enter();
    // Switches the mode off: BaseLoop stopped, the panel destroyed, isActive and isFast
    // cleared, the screen and the focus left to the system again.
    void Exit();

    // The driving loop: `driver` when set.
    engine::Routine BaseLoop();
    // Ends once the game has been free (IsBlocked false) for 0.5 s of game time running; while
    // it is busy, looks again every 0.5 s. Logs "Waiting...".
    engine::Routine WaitForIdle();
    // WaitForIdle, then until the refresher's next pass has ended, then WaitForIdle again.
    // (Without a running refresher it waits for ever.)
    engine::Routine WaitForRefresh();
    // The game is busy: the input blocker or the screen fader blocks, or the job queue has
    // jobs, runs one or is held.
    static bool IsBlocked();
    // One step: saves the progress as the save folder `id` (SaveDataUtility::Save).
    engine::Routine SaveData(std::string id);

    // While the mode is on: `onDelayed` 0.5 s of game time later, on the shared routine host
    // (it runs even if the mode is switched off meanwhile). While off: nothing.
    static void RunDelayed(std::function<void()> onDelayed);
    // Appends a line to the panel; nothing while the mode is off (there is no panel).
    static void Log(const std::string& message);
    // The same in colour: "<color=#RRGGBBAA>" + message + "</color>" (hex digits upper case).
    static void Log(const std::string& message, const glm::vec4& color);

private:
    static engine::Routine CR_Delayed(std::function<void()> onDelayed);
};
