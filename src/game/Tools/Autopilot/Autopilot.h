#pragma once
// The autopilot: plays the game through the pointer alone, as a player does. From the stage
// select it plays every unlocked stage in order (paging with "UI_StageSelect/right" and
// "/left", starting with "/start"), taps through messages, albums and advertisements, plays
// each attempt with the AttemptPilot, lets a failed stage start again (up to a number of
// attempts, then leaves it with "UI_Game/exit"), and after a clear closes the result screen
// ("UI_Result/exit") and goes on with the next stage. When the next stage stays locked for
// want of stars it plays a cleared stage again for more. It watches the game as a player
// watches the screen and moves nothing but the pointer; every decision goes to its log.
//
// Tick() once per frame before the frame runs (it feeds engine::Input). The automatic mode
// runs it as its driving loop:
//
//     AutoPlay::instance()->driver = Autopilot::Driver({});
//     AutoPlay::instance()->Enter();
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/Tools/Autopilot/AttemptPilot.h"
#include "game/Tools/Autopilot/HumanEyes.h"
#include "game/Tools/Autopilot/HumanLimits.h"
#include "game/Tools/Autopilot/PointerHand.h"

class AutoPlay;
class Stage;

class Autopilot {
public:
    enum class Goal {
        Attempt,  // the attempt running (or about to start; at the stage select: the stage shown)
                  // to its end
        All,      // every stage from the stage select
    };
    struct Options {
        Goal goal = Goal::All;
        int maxAttempts = 5;  // per stage, then it is left uncleared
        int maxReplays = 2;   // per stage, replays of a cleared stage for more stars
        // Only these stages (by name), in this order, each when it is open; empty: every stage
        // in the stage select's order.
        std::vector<std::string> stages;
        HumanLimits human;    // a person's limits (off by default)
    };
    // One stage as the autopilot left it.
    struct StageReport {
        std::string stage;
        int attempts = 0;     // attempts it played on the stage
        bool cleared = false;  // it cleared the stage (in this run)
        int score = 0;        // the stage's best score
        int stars = 0;        // ...and its stars
    };
    // Tells the report as the "Autopilot" game event (stage, attempts, cleared, score, stars),
    // the line that tosspan-sim and the browser's event log print.
    static void EmitReport(const StageReport& report);
    struct Summary {
        int cleared = 0;   // stages cleared in this run
        int stages = 0;    // stages of the game
        int stars = 0;     // stars over every stage, as the stage select counts them
        int maxStars = 0;  // three per stage
    };

    explicit Autopilot(Options options);

    // Looks at the screen and moves the pointer for this frame (writes engine::Input).
    void Tick();
    bool Done() const { return done; }
    // Every stage in the stage select's order (those it never played: no attempts).
    std::vector<StageReport> Reports() const;
    Summary Summarize() const;

    // Each decision, as a line for the log.
    std::function<void(const std::string&)> log;
    // A stage it is done with (cleared, or given up).
    std::function<void(const StageReport&)> onStage;

    // A driving loop for the automatic mode: runs an Autopilot once per frame (before the frame)
    // until it is done, logging to the mode's panel and the engine's log; `onStage` hears of
    // each stage it is done with, `onDone` gets the autopilot at the end.
    static std::function<engine::Routine(AutoPlay&)> Driver(Options options,
                                                            std::function<void(Autopilot&)> onDone = {},
                                                            std::function<void(const StageReport&)> onStage = {});

private:
    struct Record {
        Stage* stage = nullptr;
        int attempts = 0;       // over the whole run
        int visitAttempts = 0;  // since it last chose the stage
        int replays = 0;
        int bestRun = 0;        // the best score it reached
        bool cleared = false;
        bool givenUp = false;
        bool reported = false;
    };

    void Say(const std::string& text);
    void WatchAttempts();
    bool Tap(const std::string& control);
    bool TapIfThere(const std::string& control);
    bool HandleScreens();
    void ChooseStage();
    Record* RecordOf(Stage* stage);
    void Report(Record& r);
    void Finish(const std::string& why);

    Options options;
    PointerHand hand;
    AttemptPilot pilot;
    HumanEyes eyes;
    std::vector<Record> records;
    bool done = false;
    // What the game did last frame.
    bool wasInGame = false, wasFailing = false;
    Stage* playing = nullptr;     // the stage of the attempt running or last run
    bool attemptSeen = false;     // Goal::Attempt: an attempt has run
    bool leaving = false;         // it gave up the stage: leave at the next chance
    float waitSeconds = 0;        // a pause before the next tap (screens fading in)
    float idleSeconds = 0;        // nothing to do for this long
    float attemptSeconds = 0;     // game time the attempt running has taken
    int target = -1;              // the stage select's index it is heading for
    float resultSeconds = 0;      // the result screen has been readable this long
};
