/*
 * Drives an attempt through routines and the foods' reports, which share the records, the counters
 * and the isInGame and failing flags. CR_StartGame waits for the spawner before it builds the
 * records; from then on landings raise the counters, and these bring the dish or start Success,
 * while a fall leads to CR_Fail. Both endings clear isInGame first, so that late reports no longer
 * count, and later call Exit, which leaves the routine calling it running. Success then ends at
 * the stage select, CR_Fail in StartGame again.
 */
#include "game/Game/Game.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/AdMob/AdMob.h"
#include "game/Effect/Effect.h"
#include "game/Effect/SizzleSound.h"
#include "game/Effect/SoundGate.h"
#include "game/Flags/Flags.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/FlyingPan/Oil.h"
#include "game/Food/Deformable.h"
#include "game/Food/Food.h"
#include "game/GeneralAsset/Basics/CNS.h"
#include "game/GeneralAsset/Basics/GameEvents.h"
#include "game/GeneralScripts/BGM.h"
#include "game/Lib/Lib.h"
#include "game/SL/SL.h"
#include "game/Scripts/Dish.h"
#include "game/Scripts/FoodController.h"
#include "game/Scripts/Stage.h"
#include "game/Seasonings/Seasonings.h"
#include "game/Services/Instance.h"
#include "game/Stove/Stove.h"

namespace {
std::string StageName(const Stage* stage) { return stage ? stage->name : std::string(); }

// The attempt at a stage that is running: its plays so far and one.
int AttemptNumber(const Stage* stage) { return stage ? stage->playCount + 1 : 0; }

std::string StarsText(int stars) { return std::to_string(stars) + (stars == 1 ? " star" : " stars"); }

// Tells the display, when it is connected.
template <class Hook, class... Args>
void Tell(const Hook& hook, Args&&... args) {
    // Calling an empty std::function throws, so a hook that is not connected is skipped.
    if (hook) hook(std::forward<Args>(args)...);
}
}  // namespace

Game* Game::instance() { return RequiredInstance(&SceneServices::game, "Game"); }

// The pointer leads into the vector, so it must not be kept across AddFood, ClearFoods or the
// start of an attempt.
FoodStatus* Game::StatusOf(const Food* food) {
    if (!food) return nullptr;
    for (FoodStatus& s : currentFoodStatus)
        if (s.food.get() == food) return &s;
    return nullptr;
}

int Game::IndexOf(const Food* food) const {
    for (size_t i = 0; i < currentFoodStatus.size(); ++i)
        if (food && currentFoodStatus[i].food.get() == food) return int(i);
    return -1;
}

void Game::AddFood(Food* food) {
    // A food already on record is left alone, so adding it twice does not reset its flips.
    if (!food || StatusOf(food)) return;
    currentFoodStatus.push_back(FoodStatus{food, true, 0});
}

void Game::ClearFoods() {
    for (FoodStatus& s : currentFoodStatus)
        if (Food* f = s.food.get()) engine::Destroy(&f->gameObject());
    currentFoodStatus.clear();
}

void Game::Notify(std::string_view event, Food* food) {
    if (!food) return;
    if (observer) observer(event, *food);
    // The headless player hears of the attempt's foods only (not of the stage select's preview).
    // Its failure report is told as the attempt's Fail.
    if (GameEvents::Listening() && IndexOf(food) >= 0 && event != "Fail") {
        GameEvent e{std::string(event)};
        e.With("food", IndexOf(food)).With("kind", food->id);
        // LandedOnPan raises the count before it notifies, so the first flip is reported as 1.
        if (event == "Flip") {
            const FoodStatus* s = StatusOf(food);
            e.With("count", s ? s->count_flip : 0);
        }
        GameEvents::Emit(e);
    }
}

// --- flow ---

void Game::Enter() {
    isInGame = false;
    Reset();
}

void Game::Reset() {
    if (FryingPan* pan = FryingPan::instance()) pan->Reset();
    if (Dish* d = dish.get()) d->Hide();
    if (Oil* oil = Oil::s()) oil->Reset();
    ExitSlow();
}

void Game::StartGame(Stage* stage) {
    if (!stage) {
        engine::Log::Error("StartGame without a stage.");
        return;
    }
    currentStage = stage;
    // Retrying the same stage keeps the player's slow-motion switch; another stage turns it off.
    if (stage != lastStage) {
        isSlowModeEnabled = false;
        ExitSlow();
        lastStage = stage;
    }
    if (FryingPan* pan = FryingPan::instance()) pan->Reset();
    // An attempt still waiting for its foods is dropped here, so two start routines never fill the
    // records together.
    StopRoutine("CR_StartGame");
    StartRoutine("CR_StartGame", CR_StartGame());
    Tell(display.attemptStarted);
}

// isInGame is already true while the foods are being laid out, but the records are still those of
// the attempt before until the wait is over.
engine::Routine Game::CR_StartGame() {
    isInGame = true;
    fireOn = true;
    if (Stove* s = stove.get()) s->Enter();
    if (Oil* oil = Oil::s()) oil->StartOil();
    if (SizzleSound* sound = SizzleSound::instance()) sound->Enter();
    directFireTime = 0;
    count_flipDone = 0;
    count_onDish = 0;
    flipCount = 0;
    GameEvents::Emit(GameEvent("StageStart").With("stage", StageName(currentStage)));
    engine::Log::Info("Stage " + StageName(currentStage) + ": attempt " + std::to_string(AttemptNumber(currentStage)) +
                      " started (best score " + std::to_string(currentStage->bestScore) + ")");

    FoodController* controller = spawner.get();
    if (controller) {
        engine::RoutineHandle spawning = controller->InstantiateFood(currentStage->foods());
        co_await spawning;
    } else {
        ReportMissingInstance("FoodController");
    }

    // Cleared only after the wait, then refilled in the spawner's order, which gives the index
    // that IndexOf returns and the events carry.
    currentFoodStatus.clear();
    if (controller && controller->currentFoods)
        for (const auto& ref : *controller->currentFoods) {
            Food* food = ref.get();
            if (!food) continue;
            food->TurnRaw();
            food->MakeSizzle();
            currentFoodStatus.push_back(FoodStatus{food, true, 0});
            Tell(display.flipsLeft, *food, food->flipNum);
        }

    BGM::Play(currentStage->name == "fryMe" ? "FryMe" : "CookingTime", 1);
    // Bake is raised only while it is not above 0, so repeated attempts do not keep counting it
    // up.
    if (Flags::First().count() > 0 && Flags::Bake().count() <= 0) ++Flags::Bake();
    // The player gets the pan last, once the foods and their records exist. The permission stands
    // under the name "Game" until Exit cancels it.
    if (FryingPan* pan = FryingPan::instance()) pan->AllowMove("Game", 1);
}

// Stops only the start routine, by name: CR_Fail and Success call this themselves and still have
// steps to do afterwards. isInGame goes first, so landings reported while the pan and dish are put
// back count no flips.
void Game::Exit() {
    isInGame = false;
    StopRoutine("CR_StartGame");
    fireOn = false;
    FryingPan* pan = FryingPan::instance();
    if (pan) pan->CancelMove("Game");
    Tell(display.playLeft);
    if (pan) pan->Reset();
    if (Oil* oil = Oil::s()) oil->Reset();
    if (Dish* d = dish.get()) d->Hide();
    BGM::Stop("");
    ExitSlow();
}

void Game::ReturnToStageSelect() {
    Exit();
    Tell(display.stageSelect);
}

void Game::Fail() {
    // Without this test a second food hitting the ground would stop the running failure routine
    // and begin it again, counting one attempt twice.
    if (failing) return;
    // Also ends a start routine still waiting for its foods, which would otherwise hand over the
    // pan in the middle of the failure.
    StopAllRoutines();
    StartRoutine("CR_Fail", CR_Fail());
}

void Game::CalculateTotalStars() {
    totalStars = 0;
    if (Lib* lib = Lib::instance())
        for (const auto& stage : lib->stage().GetList())
            if (stage) totalStars += CNS::Score2Stars(float(stage->bestScore));
}

// Call it after playCount and bestScore are updated, since both the save and the event use the
// values as they stand.
void Game::SaveRecord() {
    if (!currentStage) return;
    currentStage->SaveData();
    GameEvents::Emit(GameEvent("Record")
                         .With("stage", currentStage->name)
                         .With("bestScore", currentStage->bestScore)
                         .With("playCount", currentStage->playCount));
}

// --- reports from the foods ---

void Game::LaunchInAir(Food* food) {
    Notify("LaunchInAir", food);
    // Only an attempt in play slows time: the end routines hide the pan, which launches what lay
    // on it, and a failure's one-second restart must not take five.
    if (isSlowModeEnabled && isInGame) EnterSlow();
}

// A flip is judged against the face at the last counted landing, not by the motion in the air. A
// food that starts face up and lands face down, face down, then face up makes two flips; the
// middle landing changes nothing.
void Game::LandedOnPan(Food* food) {
    Notify("LandedOnPan", food);
    if (FryingPan* pan = FryingPan::instance()) pan->Bounce();
    if (!isInGame || !food) return;
    FoodStatus* s = StatusOf(food);
    if (s && food->faceUp != s->faceUp) {
        s->faceUp = food->faceUp;
        flipCount += 1;
        // Landings beyond the required flips still raise flipCount, but bring no seasoning, stars
        // or event.
        if (s->count_flip < food->flipNum) {
            // Taken before the count goes up, so the first flip uses the first seasoning; a food
            // with fewer entries than flips gets none for the rest.
            size_t index = size_t(s->count_flip);
            if (index < food->seasoningIDs.size() && !food->seasoningIDs[index].empty())
                if (Seasonings* seasonings = Seasonings::s())
                    seasonings->Summon(food->seasoningIDs[index], food->transform().position());
            s->count_flip += 1;
            SoundGate::PlayPV("flip", 1, 1.5f);
            if (Effect* effect = Effect::instance()) effect->MakeStarsAt(food->transform().position());
            Tell(display.flipsLeft, *food, food->flipNum - s->count_flip);
            Notify("Flip", food);
            // The count rises by one and stops at flipNum, so this is reached once per food and
            // count_flipDone cannot count a food twice. With two foods needing 1 and 2 flips, the
            // dish comes on the third counted flip.
            if (s->count_flip >= food->flipNum) {
                count_flipDone += 1;
                if (count_flipDone >= int(currentFoodStatus.size()))
                    if (Dish* d = dish.get()) {
                        d->Bring();
                        GameEvents::Emit(GameEvent("DishBrought"));
                    }
            }
        }
    }
    CheckAndExitSlow();
}

void Game::LandedOnDish(Food* food) {
    Notify("LandedOnDish", food);
    if (!isInGame || !food) return;
    SoundGate::PlayPV("flip", 1, 1.5f);
    if (Effect* effect = Effect::instance()) effect->MakeStarsAt(food->transform().position());
    count_onDish += 1;
    // With three foods the third landing on the dish starts the ending; Success then clears
    // isInGame, and later landings return early above.
    if (count_onDish >= int(currentFoodStatus.size())) StartRoutine("Success", Success());
    CheckAndExitSlow();
}

void Game::LandedOnGround(Food* food) {
    Notify("LandedOnGround", food);
    if (!isInGame) return;
    CheckAndExitSlow();
    // Set before Fail(), because CR_Fail writes it to the log and then clears it. While a failure
    // is running it stays untouched, so no stale reason reaches the next attempt's log.
    if (!failing && food) failReason = food->id + " fell to the ground";
    Fail();
}

// Adds a frame for each call, so two foods in the flame for one second make two seconds.
void Game::AddDirectFire() {
    if (isInGame) directFireTime += world().time.deltaTime;
}

void Game::FailBy(Food* food) {
    Notify("Fail", food);
    if (!isInGame) return;
    if (!failing && food) failReason = food->id + " fell out of the world";
    Fail();
}

// --- the two endings ---

engine::Routine Game::CR_Fail() {
    // Cleared before the pan is hidden, so the launches this causes do not slow time again. The
    // log lines below must also come before playCount is raised: with 3 plays on record this
    // attempt is number 4, and after the increment it would read 5.
    isInGame = false;
    failing = true;
    GameEvents::Emit(GameEvent("Fail").With("stage", StageName(currentStage)));
    if (currentStage)
        engine::Log::Info("Stage " + currentStage->name + ": attempt " + std::to_string(AttemptNumber(currentStage)) +
                          " failed" + (failReason.empty() ? std::string() : ", " + failReason) + " (best score " +
                          std::to_string(currentStage->bestScore) + ")");
    failReason.clear();
    BGM::Stop("");
    FryingPan* pan = FryingPan::instance();
    if (pan) {
        pan->Hide();
        // This ban has its own name, apart from the "Game" permission, and is lifted after the
        // wait, just before the next attempt starts.
        pan->ForbitMove("Game_Fail", 15);
    }
    Tell(display.failed);
    ExitSlow();
    fireOn = false;
    Tell(display.banner, SL::Get(SL::ID::FM_Fail), glm::vec4(21 / 255.0f, 106 / 255.0f, 1.0f, 1));
    if (Dish* d = dish.get()) d->PutAway();
    SoundGate::PlayPV("fail", 1, 1);
    if (currentStage) {
        // A failed attempt counts as a play but leaves the best score alone. It is saved before
        // the wait, so leaving during that second does not lose it.
        currentStage->playCount += 1;
        SaveRecord();
    }
    co_await engine::Seconds(1);
    // Looked up again, since the pan found before the wait may be gone by now.
    if ((pan = FryingPan::instance())) pan->CancelMove("Game_Fail");
    Exit();
    StartGame(currentStage);
    // Cleared only after StartGame, so Fail() stays ignored until the new attempt has been set
    // going. StartGame stops just "CR_StartGame", so this routine survives to reach the line.
    failing = false;
}

// Points are pooled over the foods, so a food with more points weighs more: 80 cooked of 100 and
// 120 of 300 give 200 / 400 = 0.5, not the mean of 0.8 and 0.4.
ResultData Game::MeasureResult() const {
    ResultData r;
    r.facingUp = 0;
    r.center = true;
    const glm::vec3 dishPos = dish ? dish->transform().position() : glm::vec3(0);
    long points = 0, raw = 0, cooked = 0, burned = 0;
    for (const FoodStatus& s : currentFoodStatus) {
        Food* food = s.food.get();
        if (!food) continue;
        // One food too far out is enough to lose the centring for the whole attempt. Without a
        // dish the distance is taken from the world origin.
        if (CNS::FlatDist(food->transform().position(), dishPos) > 0.4f) r.center = false;
        if (food->hasFace) {
            r.hasFace = true;
            if (food->faceUp) r.facingUp += 1;
        }
        if (Deformable* d = food->deformable()) {
            int rw = 0, ck = 0, br = 0;
            d->GetRawCkdBrn(rw, ck, br);
            points += long(d->cols.size());
            raw += rw;
            cooked += ck;
            burned += br;
        }
    }
    // With no points the shares keep the values ResultData starts with, instead of a division by
    // zero.
    if (points > 0) {
        r.cooked = float(double(cooked) / double(points));
        r.burned = float(double(burned) / double(points));
        r.raw = float(double(raw) / double(points));
    }
    r.directFire = directFireTime;
    // Comes last, once the shares, faces, centring and flame time are all filled in.
    r.CalculateScores();
    return r;
}

// Everything up to the first wait fixes the outcome; the banner, record, result screen and
// advertisement follow in turn, each holding back the return to the stage select. Fail() can still
// stop this routine at a wait.
engine::Routine Game::Success() {
    isInGame = false;
    FryingPan* pan = FryingPan::instance();
    if (pan) {
        pan->Hide();
        pan->ForbitMove("Game_Success", 15);
    }
    ExitSlow();
    StopRoutine("CR_StartGame");
    BGM::Stop("");
    GameEvents::Emit(GameEvent("Success").With("stage", StageName(currentStage)));
    Tell(display.succeeded);
    // Measured before the waits, so later movement of the foods cannot change the score;
    // directFireTime stopped growing when isInGame was cleared.
    resultData = MeasureResult();
    if (currentStage)
        engine::Log::Info("Stage " + currentStage->name + ": attempt " + std::to_string(AttemptNumber(currentStage)) +
                          " cleared with " + std::to_string(resultData.score_total) + " points, " +
                          StarsText(CNS::Score2Stars(float(resultData.score_total))) + " (best score " +
                          std::to_string(currentStage->bestScore) + ")");
    // The event repeats the whole result, so it is built only when someone listens.
    if (GameEvents::Listening()) {
        const ResultData& r = resultData;
        GameEvents::Emit(GameEvent("Result")
                             .With("cooked", r.cooked)
                             .With("burned", r.burned)
                             .With("raw", r.raw)
                             .With("center", r.center)
                             .With("hasFace", r.hasFace)
                             .With("facingUp", r.facingUp)
                             .With("directFire", r.directFire)
                             .With("score_cooked", r.score_cooked)
                             .With("score_burned", r.score_burned)
                             .With("score_raw", r.score_raw)
                             .With("score_center", r.score_center)
                             .With("score_facingUp", r.score_facingUp)
                             .With("score_directFire", r.score_directFire)
                             .With("score_total", r.score_total));
    }

    co_await engine::Seconds(1);
    SoundGate::PlayPV("success", 1, 1);
    Tell(display.banner, SL::Get(SL::ID::FM_Success), glm::vec4(216 / 255.0f, 62 / 255.0f, 14 / 255.0f, 1));
    co_await engine::Seconds(1.5f);

    // The record is saved at the end of every attempt, so a raised play count is never lost.
    bool newRecord = false;
    if (currentStage) {
        currentStage->playCount += 1;
        // Only a strictly higher score is a record: with a best of 80, another 80 leaves newRecord
        // false and 81 sets it. The log line above has already printed the old best.
        if (resultData.score_total > currentStage->bestScore) {
            currentStage->bestScore = resultData.score_total;
            newRecord = true;
        }
        SaveRecord();
    }

    Tell(display.showResult, resultData, newRecord);
    if ((pan = FryingPan::instance())) pan->CancelMove("Game_Success");
    while (display.resultShowing && display.resultShowing()) co_await engine::NextFrame();

    if (AdMob* ads = AdMob::instance(); ads && ads->IsEnoughTimePassedForInterstitial()) {
        ads->ShowInterstitial();
        while (ads->isInterstitialShowing) co_await engine::NextFrame();
    }

    // Raised only here, after a success; a failed attempt adds to the stage's own playCount alone.
    ++Flags::PlayCount();
    ReturnToStageSelect();
}

// --- slow motion ---

void Game::SetTimeScale(float value) {
    auto& time = world().time;
    // Exact comparison works because the values passed in are the literals 1.0 and 0.2. It also
    // keeps a repeated ExitSlow from emitting an event when nothing changed.
    if (time.timeScale == value) return;
    time.timeScale = value;
    GameEvents::Emit(GameEvent("TimeScale").With("value", value));
}

// Switching on does not slow time by itself; the next launch does. Switching off takes effect at
// once, even with foods in the air.
void Game::SetSlowMode(bool b) {
    isSlowModeEnabled = b;
    if (!b) ExitSlow();
}

void Game::EnterSlow() {
    // A second food launched while time is already slow changes nothing, so the display hears of
    // the start once.
    if (!isSlowModeEnabled || world().time.timeScale != 1.0f) return;
    SetTimeScale(0.2f);
    Tell(display.slowMotion, true);
}

// Tells the display even when time already ran at full speed, so a reset always clears the
// slow-motion look.
void Game::ExitSlow() {
    SetTimeScale(1.0f);
    Tell(display.slowMotion, false);
}

// One food still in the air keeps time slow: with two flying, the first landing changes nothing
// and the second restores full speed. The early return spares the display a call on landings at
// normal speed.
void Game::CheckAndExitSlow() {
    if (world().time.timeScale == 1.0f) return;
    for (const FoodStatus& s : currentFoodStatus)
        if (Food* f = s.food.get(); f && f->state == Food::State::InAir) return;
    ExitSlow();
}
