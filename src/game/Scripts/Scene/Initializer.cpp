#include "game/Scripts/Scene/Initializer.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/AdMob/AdMob.h"
#include "game/Flags/Flags.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/Game/Game.h"
#include "game/GeneralAsset/Display/ForceRenderRate.h"
#include "game/GeneralAsset/Settings/Options.h"
#include "game/GeneralAsset/Save/Prefs.h"
#include "game/GeneralAsset/Panels/TogglableManager.h"
#include "game/GeneralScripts/FocusManager.h"
#include "game/GeneralScripts/GameLanguage.h"
#include "game/GeneralScripts/GameTime.h"
#include "game/GeneralScripts/Igniter.h"
#include "game/GeneralScripts/SE.h"
#include "game/GeneralScripts/GUILoadingScreen/GUILoadingScreen.h"
#include "game/Lib/BrokenAssets.h"
#include "game/Lib/Lib.h"
#include "game/Logo/Logo.h"
#include "game/Scripts/Stage.h"
#include "game/Scripts/UIFX/UIFX_Library.h"
#include "game/Services/Instance.h"
#include "game/Story/Tutorial.h"
#include "game/UI/UI_Dialogue/UI_Dialogue.h"
#include "game/UI/UI_StageSelect/UI_StageSelect.h"

namespace {
void LoadStageRecords() {
    Lib* lib = Lib::instance();
    if (!lib) return;
    const Prefs stages = Prefs::local().Child("Stage");
    for (const auto& stage : lib->stage().GetList()) {
        if (!stage) continue;
        stage->prefs = stages.Child(stage->name);
        stage->LoadData();
    }
}
}  // namespace

void Initializer::Start() { StartRoutine("CR_Setup", CR_Setup()); }

void Initializer::Update() {
    if (!done || !Prefs::FlushFailedThisRun()) return;
    UI_Dialogue* dialogue = OptionalInstance(&SceneServices::dialogue);
    if (!dialogue || dialogue->isProcessing) return;
    if (std::optional<lstring> notice = Prefs::TakeSaveFailureNotice()) dialogue->Enter({notice->value()});
}

engine::Routine Initializer::CR_Setup() {
    // The steps' frames are not paced: the loading bar fills as fast as the machine can go.
    if (ForceRenderRate* frames = pacer.get()) frames->holdOff = true;
    if (AdMob* ads = AdMob::instance()) {
        ads->Initialize();
        ads->RequestBanner();
        ads->RequestInterstitial();
        ads->RequrestRewarded();
    }
    Prefs::Initialize();
    count = 0;
    GUILoadingScreen::Enter(GUILoadingScreen::Mode::Bar);
    GUILoadingScreen::SetValue(0);
    co_await engine::NextFrame();

    // The set-up steps, one a frame; the bar advances by an eleventh after each.
    auto advance = [this] {
        count += 1;
        GUILoadingScreen::SetValue(count / 11.0f);
    };
    Flags::LoadData();
    advance();
    co_await engine::NextFrame();
    if (GameLanguage* language = GameLanguage::instance()) language->LoadData();
    advance();
    co_await engine::NextFrame();
    if (TogglableManager* panels = TogglableManager::instance()) panels->Initialize(false);
    advance();
    co_await engine::NextFrame();
    Options::Initialize();
    advance();
    co_await engine::NextFrame();
    GameTime::Initialize();
    advance();
    co_await engine::NextFrame();
    SE::Initialize();
    advance();
    co_await engine::NextFrame();
    advance();  // one more frame passes
    co_await engine::NextFrame();
    UIFX_Library::Initialize();
    advance();
    co_await engine::NextFrame();
    LoadStageRecords();
    advance();
    co_await engine::NextFrame();
    for (auto& component : Igniter::Collect()) {
        Igniter::Ignite(component.get());
        advance();
        co_await engine::NextFrame();
    }
    advance();  // the last frame of the steps
    co_await engine::NextFrame();
    engine::Log::Info("Loading Count :" + std::to_string(int(count)));

    if (Logo* logo = Logo::instance()) logo->Exit();
    if (Game* game = Game::instance()) game->Enter();
    if (FryingPan* pan = FryingPan::instance()) pan->Enter();
    if (UI_StageSelect* select = UI_StageSelect::instance()) {
        select->LoadData();
        select->Enter();
    }
    if (Flags::First().count() <= 0) {
        ++Flags::First();
        // The developers' sandbox takes the scene over instead.
        if (!sandbox) Tutorial::Enter("First");
    }
    if (FocusManager* focus = FocusManager::instance()) focus->allowSave = true;
    GUILoadingScreen::Exit();
    // What the player must hear once, in one dialogue: a broken game file (the asset list, a
    // stage, an album ...) by name, and a store that could not be opened for writing (a full
    // disk, another game on the folder): this run's progress will not be kept.
    std::vector<std::string> notices;
    if (BrokenAssets::Any()) {
        BrokenAssets::MarkTold();
        notices.push_back(BrokenAssets::Message().value());
    } else {
        // One found later (an album read when it first opens) is told then.
        BrokenAssets::OnReport([] {
            if (UI_Dialogue* dialogue = OptionalInstance(&SceneServices::dialogue))
                dialogue->Enter({BrokenAssets::Message().value()});
        });
    }
    if (!Prefs::IsSaving()) notices.push_back(Prefs::saveDisabledReason().value());
    if (!notices.empty())
        if (UI_Dialogue* dialogue = OptionalInstance(&SceneServices::dialogue)) dialogue->Enter(std::move(notices));
    if (ForceRenderRate* frames = pacer.get()) frames->holdOff = false;
    done = true;
    StartRoutine("CR_ReportReady", CR_ReportReady());
}

// One frame later the stage select has been drawn once.
engine::Routine Initializer::CR_ReportReady() {
    co_await engine::NextFrame();
    long ms = 0;
    if (launchClock) {
        ms = long(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - *launchClock)
                      .count());
    } else {
        ms = long(world().time.unscaledTime * 1000.0 + 0.5);
    }
    engine::Log::Info("Ready in " + std::to_string(ms) + " ms");
}
