// The slow-motion offer: watch a rewarded video to unlock slow motion for the rest of the run.
#include "engine/core/Log.h"
#include "game/AdMob/AdMob.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/Game/Game.h"
#include "game/SL/SL.h"
#include "game/SL/lstring.h"
#include "game/Scripts/SlowMode.h"
#include "game/UI/UI_Choices/UI_Choices.h"
#include "game/UI/UI_Dialogue/UI_Dialogue.h"
#include "game/UI/UI_Game/UI_Game.h"

namespace {
// The holds on the pan are placed and released under this one name, so both halves of HoldPan have
// to use it.
constexpr const char* kVote = "PromptSlowMode";

// A video closed before its end unlocks nothing; the player hears why (not that it failed to
// load, which would send them to try later for nothing).
lstring NotWatched() {
    return lstring("Slow motion unlocks once the whole video\nhas played. Please watch it to the end.",
                   "スローモーションは、動画を最後まで\n見ると使えるようになります。",
                   "Gerak lambat terbuka setelah video\ndiputar sampai habis. Tonton sampai selesai.");
}

void HoldPan(bool hold) {
    FryingPan* pan = FryingPan::instance();
    if (!pan) return;
    if (hold) {
        pan->ForbitMove(kVote, 15);
        pan->ForbitBurn(kVote, 15);
    } else {
        pan->CancelMove(kVote);
        pan->CancelBurn(kVote);
    }
}
}  // namespace

engine::Routine UI_Game::PromptSlowMode() {
    HoldPan(true);
    // Shared with the answer's action, which may run after this frame's locals are gone.
    auto accepted = std::make_shared<bool>(false);
    UI_Choices* choices = UI_Choices::instance();
    if (choices) {
        std::vector<UI_Choices::Entry> answers(2);
        answers[0].title = SL::Get("Yes");
        answers[0].onSelected = [accepted] { *accepted = true; };
        answers[1].title = SL::Get("No");
        choices->Enter(SL::Get("WatchVideo"), answers);
        while (choices->isProcessing) co_await engine::NextFrame();
    }
    if (!*accepted) {
        HoldPan(false);
        co_return;
    }

    auto success = std::make_shared<bool>(false);
    AdMob* ads = AdMob::instance();
    if (ads) {
        AdMob::RewardedProfile profile;
        profile.onFinished = [success] { *success = true; };
        ads->ShowRewarded(profile);
    }
    engine::Log::Info("--- Wait");
    while (ads && ads->isRewardedWaiting) co_await engine::NextFrame();
    engine::Log::Info("--- SHOW");
    // A video that opened and closed without its reward was closed early, not left unloaded.
    const bool opened = ads && ads->isRewardedShowing;
    while (ads && ads->isRewardedShowing) co_await engine::NextFrame();
    engine::Log::Info("--- END SHOW");
    engine::Log::Info(std::string("isSuccess = ") + (*success ? "True" : "False"));

    if (UI_Dialogue* dialogue = UI_Dialogue::instance()) {
        std::vector<std::string> message;
        message.push_back(*success ? SL::Get("SlowModeOn") : opened ? NotWatched().value() : SL::Get("Ads_LoadFail"));
        engine::RoutineHandle shown = dialogue->Enter(std::move(message));
        co_await shown;
    }
    if (*success) {
        SlowMode::Allow();
        if (Game* game = Game::instance()) game->SetSlowMode(true);
        if (UI_Game* ui = UI_Game::instance()) ui->RefreshToggle();
    }
    HoldPan(false);
}
