/*
 * Plays stages by moving the pointer, with decisions made frame by frame. Tick() first compares
 * the game's in-play and failing flags with last frame's, to notice an attempt starting, failing
 * or being cleared. It then takes one path: play on, wait, deal with an open screen, or choose a
 * stage; every path ends in hand.Apply(). The records carry attempts and results from one path to
 * another, and target keeps the chosen stage over the frames spent paging to it. Finish() ends the
 * run, and Driver() wraps the whole in a routine.
 */
#include "game/Tools/Autopilot/Autopilot.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/AutoPlay/AutoPlay.h"
#include "game/Tools/Autopilot/PilotView.h"
#include "game/Game/Game.h"
#include "game/GeneralAsset/Basics/CNS.h"
#include "game/GeneralAsset/Basics/GameEvents.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/Scripts/ControlLookup.h"
#include "game/Scripts/Stage.h"
#include "game/Services/Instance.h"
#include "game/UI/UI_StageSelect/UI_StageSelect.h"

namespace {
// Seconds to let a screen settle after a tap before the next one.
constexpr float kTapPause = 0.3f;
// A result screen is read this long before it is closed.
constexpr float kResultSeconds = 1.0f;
// With nothing to do for this long the autopilot stops.
constexpr float kIdleLimit = 30;
// An attempt that goes on this long (game seconds) without an end is given up: the stage is
// left as uncleared.
constexpr float kAttemptLimit = 240;

// Removes a frame hook when the routine that installed it ends, however it ends.
struct FrameHook {
    FrameHook(engine::World& w, std::function<void()> run) : world(w), id(w.AddHook(engine::FramePhase::Input, std::move(run))) {}
    ~FrameHook() { world.RemoveHook(id); }
    // A copy would remove the same hook a second time.
    FrameHook(const FrameHook&) = delete;
    engine::World& world;
    int id;
};

// Takes its parameters by value because the coroutine goes on using them after the call that
// created it has returned.
engine::Routine RunDriver(Autopilot::Options options, std::function<void(Autopilot&)> onDone,
                          std::function<void(const Autopilot::StageReport&)> onStage) {
    auto pilot = std::make_shared<Autopilot>(options);
    pilot->onStage = std::move(onStage);
    pilot->log = [](const std::string& line) {
        engine::Log::Info("Autopilot: " + line);
        AutoPlay::Log(line);
    };
    // Declared after the pilot, so it is destroyed first. The hook does the playing; the loop
    // below just waits for Done().
    FrameHook hook(engine::World::Current(), [pilot] { pilot->Tick(); });
    while (!pilot->Done()) co_await engine::NextFrame();
    if (onDone) onDone(*pilot);
}

const char* Plural(int n) { return n == 1 ? "" : "s"; }
}  // namespace

std::function<engine::Routine(AutoPlay&)> Autopilot::Driver(Options options, std::function<void(Autopilot&)> onDone,
                                                            std::function<void(const StageReport&)> onStage) {
    // Captures copies, so each call of the driver starts a run of its own with a new Autopilot.
    return [options, onDone, onStage](AutoPlay&) { return RunDriver(options, onDone, onStage); };
}

Autopilot::Autopilot(Options o) : options(o) {
    // The callback keeps `this`, so the Autopilot has to stay at the address it was built at;
    // RunDriver creates it in place behind a shared_ptr.
    pilot.log = [this](const std::string& line) { Say(line); };
    if (options.human.enabled) {
        hand.SetHuman(options.human);
        pilot.SetHuman(options.human);
    }
}

void Autopilot::Say(const std::string& text) {
    if (log) log(text);
}

// Finds the stage's record, or adds an empty one the first time the stage is met; null gives null.
// Adding can move the vector's storage, so a returned pointer holds only until a call that adds
// another record.
Autopilot::Record* Autopilot::RecordOf(Stage* stage) {
    if (!stage) return nullptr;
    for (Record& r : records)
        if (r.stage == stage) return &r;
    records.push_back(Record{stage});
    return &records.back();
}

// Ends the run once; later calls do nothing. Stages played but not yet reported are told first, so
// onStage has heard of them before Done() turns true.
void Autopilot::Finish(const std::string& why) {
    if (done) return;
    Say("done: " + why);
    for (Record& r : records)
        if (r.attempts > 0 && !r.reported) Report(r);
    done = true;
    hand.Release();
}

// Marks the record even when nobody listens, so Finish() passes over it. The report is built
// afresh through Reports(), which gives it the score as it stands now.
void Autopilot::Report(Record& r) {
    r.reported = true;
    if (!onStage) return;
    for (const StageReport& s : Reports())
        if (s.stage == r.stage->name) onStage(s);
}

std::vector<Autopilot::StageReport> Autopilot::Reports() const {
    std::vector<StageReport> list;
    std::vector<Stage*> stages;
    // Stages in the select's order come first, then recorded ones missing from that list. Without
    // a stage select, the records alone make up the list.
    if (UI_StageSelect* select = OptionalInstance(&SceneServices::stageSelect)) stages = select->stagesInOrder;
    for (const Record& r : records)
        if (std::find(stages.begin(), stages.end(), r.stage) == stages.end()) stages.push_back(r.stage);
    for (Stage* stage : stages) {
        StageReport s;
        s.stage = stage->name;
        for (const Record& r : records)
            if (r.stage == stage) {
                s.attempts = r.attempts;
                s.cleared = r.cleared;
            }
        // Asked for by name: what this run scored there; else the stage's best.
        s.score = options.stages.empty() ? stage->bestScore : 0;
        // With a best score of 700 and a best run of 500, the report says 700 for a run over all
        // stages, but 500 when stages were asked for by name.
        for (const Record& r : records)
            if (r.stage == stage) s.score = std::max(s.score, r.bestRun);
        s.stars = CNS::Score2Stars(float(s.score));
        list.push_back(s);
    }
    return list;
}

Autopilot::Summary Autopilot::Summarize() const {
    Summary sum;
    for (const StageReport& s : Reports()) {
        ++sum.stages;
        sum.cleared += s.cleared;
        sum.stars += s.stars;
    }
    sum.maxStars = 3 * sum.stages;
    return sum;
}

// Sets the pause and clears the idle clock only when the hand accepts the tap; a refused tap
// changes neither, and the caller may try again on a later frame.
bool Autopilot::Tap(const std::string& control) {
    std::string why;
    if (!hand.TapControl(control, why)) return false;
    Say("tap " + control);
    waitSeconds = kTapPause;
    idleSeconds = 0;
    return true;
}

bool Autopilot::TapIfThere(const std::string& control) {
    return ControlLookup::IsTappable(control) && Tap(control);
}

void Autopilot::WatchAttempts() {
    Game* game = OptionalInstance(&SceneServices::game);
    if (!game) return;
    const bool inGame = game->isInGame, failing = game->failing;
    // Acts on the change from not playing to playing, so an attempt is counted once however many
    // frames it lasts.
    if (inGame && !wasInGame) {
        playing = game->currentStage;
        if (Record* r = RecordOf(playing)) {
            ++r->attempts;
            ++r->visitAttempts;
            Say(fmt::format("{}: attempt {}", playing->name, r->visitAttempts));
        }
        attemptSeen = true;
        attemptSeconds = 0;
        // Views remembered from the last attempt must go: with a lag, the eyes would otherwise
        // show the pilot the old foods at the start of the new attempt.
        pilot.Reset();
        eyes.Forget();
        idleSeconds = 0;
    }
    if (failing && !wasFailing) {
        Record* r = RecordOf(playing);
        Say(fmt::format("{}: the attempt failed", playing ? playing->name : "?"));
        if (options.goal == Goal::Attempt) {
            Finish("the attempt failed");
        } else if (r && r->visitAttempts >= options.maxAttempts) {
            // The attempt was counted when it started, so with maxAttempts 5 the fifth failure of
            // a visit gives the stage up.
            Say(fmt::format("{}: {} attempt{} without a clear, leaving it", r->stage->name, r->visitAttempts,
                            Plural(r->visitAttempts)));
            r->givenUp = true;
            leaving = true;
            Report(*r);
        }
    }
    // A clear is play ending without a failure and with every food on the dish. The count must be
    // above zero, since with no foods listed 0 >= 0 would pass as a clear.
    if (!inGame && wasInGame && !failing && game->count_onDish > 0 &&
        game->count_onDish >= int(game->currentFoodStatus.size())) {
        const int score = game->resultData.score_total;
        Say(fmt::format("{}: cleared with {} ({} star{})", playing ? playing->name : "?", score,
                        CNS::Score2Stars(float(score)), Plural(CNS::Score2Stars(float(score)))));
        if (Record* r = RecordOf(playing)) {
            r->cleared = true;
            r->bestRun = std::max(r->bestRun, score);
            r->reported = false;  // told once the record is kept, back at the stage select
        }
        // Makes ChooseStage pick a stage anew instead of starting the cleared one again.
        target = -1;
        if (options.goal == Goal::Attempt) Finish("the attempt is over");
    }
    // Stored last, after both flags have been compared with their old values.
    wasInGame = inGame;
    wasFailing = failing;
}

void Autopilot::Tick() {
    engine::World& world = engine::World::Current();
    const float dt = world.time.unscaledDeltaTime;
    WatchAttempts();
    // A tap under way is carried through before anything new is decided. Once done, the pointer is
    // let go and nothing more is chosen.
    if (done || hand.Busy()) {
        if (done) hand.Release();
        hand.Apply();
        return;
    }
    Game* game = OptionalInstance(&SceneServices::game);
    if (game && game->isInGame) {
        idleSeconds = 0;
        // Counts scaled game time, unlike the pauses and the idle clock, which run on unscaled
        // time.
        attemptSeconds += world.time.deltaTime;
        if (attemptSeconds > kAttemptLimit && !leaving) {
            Record* r = RecordOf(playing);
            Say(fmt::format("{}: the attempt goes on too long, leaving it", playing ? playing->name : "?"));
            leaving = true;
            if (r) {
                r->givenUp = true;
                Report(*r);
            }
            // The record is already marked as reported above, so Finish() does not tell it twice.
            if (options.goal == Goal::Attempt) Finish("the attempt goes on too long");
        }
        // The first launch's tutorial opens its albums during play: paged on as a player would
        // (the pan waits while one is open anyway).
        if (TapIfThere("UI_Tutorial/next") || TapIfThere("UI_Dialogue/click")) {
            hand.Apply();
            return;
        }
        if (leaving) {
            // Given up: out through the in-game exit when it is shown; else play on.
            if (TapIfThere("UI_Game/exit")) {
                leaving = false;
                target = -1;
                hand.Apply();
                return;
            }
        }
        const float lag = options.human.enabled ? options.human.lag : 0;
        // The view passes through the eyes before the pilot sees it; with lag 0 they hand it on
        // unchanged.
        pilot.Tick(eyes.See(PilotView::Look(), world.time.time, lag), hand, world.time.deltaTime);
        hand.Apply();
        return;
    }
    // Reached outside play only, so a pause set by a tap during an attempt is not counted down
    // until play stops.
    if (waitSeconds > 0) {
        waitSeconds -= dt;
        hand.Release();
        hand.Apply();
        return;
    }
    hand.Release();
    // While the game is failing, no screen is tapped, no stage is chosen and the idle clock stands
    // still. Otherwise open screens come before the stage select.
    if (!(game && game->failing) && !HandleScreens()) {
        if (options.goal == Goal::Attempt && attemptSeen) {
            Finish("the attempt is over");
        } else if (options.goal == Goal::Attempt && ControlLookup::IsTappable("UI_StageSelect/start")) {
            // No attempt yet: the one of the stage shown.
            UI_StageSelect* select = OptionalInstance(&SceneServices::stageSelect);
            if (select && select->currentStage && !select->currentStage->IsUnlocked())
                Finish("the stage shown is locked");
            else
                Tap("UI_StageSelect/start");
        } else if (options.goal == Goal::All && ControlLookup::IsTappable("UI_StageSelect/start")) {
            ChooseStage();
        } else if ((idleSeconds += dt) > kIdleLimit) {
            // The idle clock grows on frames where no branch above applied; a tap or a frame of
            // play sets it back to zero.
            Finish(options.goal == Goal::Attempt ? "no attempt came" : "nothing to do");
        }
    }
    hand.Apply();
}

// Returns true when a screen claims the frame, even if nothing could be tapped yet, so that the
// caller does not go on to the stage select behind it.
bool Autopilot::HandleScreens() {
    // Advertisements, then questions, albums and messages, then the result screen and the
    // small panels: each closed the way a player would.
    for (const char* close : {"Ad_Interstitial/close", "Ad_Rewarded/close"})
        if (TapIfThere(close)) return true;
    if (Togglable::IsVisible("UI_Choices")) {
        // Only the slow-motion offer asks, and only when asked for: answer no (the last).
        if (TapIfThere("UI_Choices/cancel") || TapIfThere("UI_Choices/1") || TapIfThere("UI_Choices/0")) return true;
        return true;
    }
    for (const char* next : {"UI_Tutorial/next", "UI_Dialogue/click", "UI_Note/click"})
        if (TapIfThere(next)) return true;
    if (Togglable::IsVisible("UI_Result")) {
        if (!ControlLookup::IsTappable("UI_Result/exit")) return true;
        // Reading time starts once the exit can be tapped. At 0.25 seconds a frame, the fourth
        // frame reaches 1.0 and taps.
        resultSeconds += engine::World::Current().time.unscaledDeltaTime;
        if (resultSeconds < kResultSeconds) return true;
        resultSeconds = 0;
        Tap("UI_Result/exit");
        return true;
    }
    resultSeconds = 0;
    for (const char* close : {"UI_Zoom/exit", "UI_LinkList/exit", "UI_Recommend/exit", "UI_AskDonation/later"})
        if (TapIfThere(close)) return true;
    return false;
}

void Autopilot::ChooseStage() {
    UI_StageSelect* select = OptionalInstance(&SceneServices::stageSelect);
    if (!select || select->stagesInOrder.empty()) return;
    const std::vector<Stage*>& stages = select->stagesInOrder;
    // Gives every stage a record up front, so the RecordOf calls below find theirs without growing
    // the vector.
    for (Stage* stage : stages) RecordOf(stage);
    // Back at the stage select: the cleared stage's record is kept by now.
    for (Record& r : records)
        if (r.cleared && !r.reported) Report(r);

    // A target already chosen is kept, since paging to it takes several calls.
    if (target < 0 || target >= int(stages.size())) {
        target = -1;
        if (!options.stages.empty()) {
            // Only the stages asked for, in their order: the first not yet cleared nor given up.
            for (const std::string& name : options.stages) {
                // The search starts from the first name each time, so a stage passed over while
                // locked is taken later if it has opened. A name listed twice is not played again
                // once cleared or given up.
                for (int i = 0; i < int(stages.size()) && target < 0; ++i) {
                    const Record* r = RecordOf(stages[size_t(i)]);
                    if (stages[size_t(i)]->name == name && stages[size_t(i)]->IsUnlocked() && !r->cleared && !r->givenUp)
                        target = i;
                }
                if (target >= 0) break;
            }
            if (target < 0) {
                Finish("every stage asked for played");
                return;
            }
            // The limit on attempts counts from here; `attempts` keeps the total for the run.
            RecordOf(stages[size_t(target)])->visitAttempts = 0;
            Say(fmt::format("next: {} ({} of {})", stages[size_t(target)]->name, target + 1, stages.size()));
        }
    }
    if (target < 0 || target >= int(stages.size())) {
        target = -1;
        // The first open stage not yet cleared nor given up...
        for (int i = 0; i < int(stages.size()) && target < 0; ++i) {
            const Record* r = RecordOf(stages[size_t(i)]);
            if (stages[size_t(i)]->IsUnlocked() && !r->cleared && !r->givenUp) target = i;
        }
        // ...else, while stages stay locked, the cleared one with the fewest stars again.
        bool anyLocked = false;
        for (Stage* stage : stages) anyLocked = anyLocked || !stage->IsUnlocked();
        if (target < 0 && anyLocked) {
            // Starting at 3 leaves out stages that already have three stars, and the strict
            // comparison keeps the earlier of equals: cleared stages with 2, 1 and 1 stars give
            // the second, if it has replays left.
            int fewest = 3;
            for (int i = 0; i < int(stages.size()); ++i) {
                Record* r = RecordOf(stages[size_t(i)]);
                const int stars = CNS::Score2Stars(float(stages[size_t(i)]->bestScore));
                if (r->cleared && stars < fewest && r->replays < options.maxReplays) {
                    fewest = stars;
                    target = i;
                }
            }
            if (target >= 0) {
                Record* r = RecordOf(stages[size_t(target)]);
                // Counted on choosing, so a replay uses up its turn whatever comes of it.
                ++r->replays;
                Say(fmt::format("{}: again, for more stars (the next stage needs more)", r->stage->name));
            }
        }
        if (target < 0) {
            Finish(anyLocked ? "no stage left to play for more stars" : "every stage played");
            return;
        }
        RecordOf(stages[size_t(target)])->visitAttempts = 0;
        Say(fmt::format("next: {} ({} of {})", stages[size_t(target)]->name, target + 1, stages.size()));
    }
    // One tap per call, with the index read again each time: from index 1 to target 3 it taps
    // right twice, then start.
    if (select->currentStageIndex < target) {
        Tap("UI_StageSelect/right");
    } else if (select->currentStageIndex > target) {
        Tap("UI_StageSelect/left");
    } else if (!stages[size_t(target)]->IsUnlocked()) {
        // Dropped, so that the next call chooses again.
        target = -1;
    } else {
        Tap("UI_StageSelect/start");
    }
}

void Autopilot::EmitReport(const StageReport& r) {
    GameEvents::Emit(GameEvent("Autopilot")
                         .With("stage", r.stage)
                         .With("attempts", int64_t(r.attempts))
                         .With("cleared", r.cleared)
                         .With("score", int64_t(r.score))
                         .With("stars", int64_t(r.stars)));
}
