#pragma once
// The main scene's set-up, run once per launch when the scene starts: the advertising service
// and the preference tree first, then the set-up steps one a frame while the loading bar fills in
// elevenths (flags, language, panels, options, game time, sound effects, effects, stage records,
// the ignition of the scene's IIgnite components), then the hand-over: the logo goes, the play
// controller and the pan are reset and the stage select opens. On the very first launch the
// tutorial "First" starts. Only from then on does leaving the game save the tree.
//
// A run that cannot save is told so once: at the end of the set-up when the store could not be
// opened for writing, or after the first flush that fails later in the run.
//
// When the stage select has shown its first frame, the log gets "Ready in N ms": the wall time
// since the process started in the window (launchClock set), the game's unscaled time headless.
#include <chrono>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class ForceRenderRate;

class Initializer : public engine::Component {
public:
    // When the process started (the window sets it; headless runs leave it empty).
    static inline std::optional<std::chrono::steady_clock::time_point> launchClock;

    // The yields the set-up counted (10 plus one per ignited component), once it has run.
    float count = 0;
    // The set-up has handed over to the stage select.
    bool done = false;
    // Given by the scene's builder: the frame pacer (held off while the set-up runs), and
    // whether the developers' free play takes the scene over (then no tutorial starts).
    engine::Ref<ForceRenderRate> pacer;
    bool sandbox = false;

    void Start() override;
    // After the set-up: a flush that failed later in the run (the disk filled during play) is
    // told once, with the words told at launch, as soon as the dialogue is free.
    void Update() override;

private:
    engine::Routine CR_Setup();
    engine::Routine CR_ReportReady();
};
