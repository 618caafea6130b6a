/*
 * Fills the callbacks of `Game::display` with lambdas that pass each event of an attempt on to the
 * panels showing it. `ConnectPlayDisplay` wraps the raw panel pointers in references, and each
 * lambda keeps its own copies. A panel is looked up when its callback runs, and a null one is
 * skipped, with a report where the lookup goes through `Needed`.
 */
#include "game/Scripts/Scene/PlayDisplay.h"

#include "engine/core/Object.h"
#include "game/Food/Food.h"
#include "game/Game/Game.h"
#include "game/Services/Instance.h"
#include "game/UI/UI_AskDonation/UI_AskDonation.h"
#include "game/UI/UI_FancyMessage/UI_FancyMessage.h"
#include "game/UI/UI_Flip/UI_Flip.h"
#include "game/UI/UI_Game/UI_Game.h"
#include "game/UI/UI_Result/UI_Result.h"
#include "game/UI/UI_StageSelect/UI_StageSelect.h"

namespace {
// The panel, or nullptr told as "<name> not found." (once per World).
template <class T>
T* Needed(const engine::Ref<T>& panel, const char* name) {
    // Callbacks that can do without the panel call `get()` themselves, so they stay silent when it
    // is null.
    T* found = panel.get();
    if (!found) ReportMissingInstance(name);
    return found;
}
}  // namespace

// The lambdas capture neither `game` nor `panels`, so the struct may be a temporary. Connecting
// again replaces all the callbacks set before.
void ConnectPlayDisplay(Game& game, const PlayPanels& panels) {
    const engine::Ref<UI_Game> inGame(panels.inGame);
    const engine::Ref<UI_Flip> flip(panels.flip);
    const engine::Ref<UI_StageSelect> select(panels.stageSelect);
    const engine::Ref<UI_Result> result(panels.result);
    const engine::Ref<UI_AskDonation> donation(panels.donation);
    const engine::Ref<UI_FancyMessage> banner(panels.banner);
    Game::Display& d = game.display;
    d.attemptStarted = [inGame, flip, donation] {
        if (UI_Game* ui = Needed(inGame, "UI_Game")) ui->Enter();
        if (UI_Flip* f = Needed(flip, "UI_Flip")) f->Enter();
        if (UI_AskDonation* ask = donation.get()) ask->Exit();
    };
    d.flipsLeft = [flip](Food& food, int left) {
        if (UI_Flip* f = flip.get()) f->SetCount(&food, left);
    };
    d.playLeft = [inGame, flip] {
        if (UI_Game* ui = inGame.get()) ui->Exit();
        if (UI_Flip* f = flip.get()) f->Exit();
    };
    // Unlike `playLeft` and `succeeded`, this leaves the flip counters open.
    d.failed = [inGame] {
        if (UI_Game* ui = inGame.get()) ui->Exit();
    };
    d.succeeded = [inGame, flip] {
        if (UI_Flip* f = flip.get()) f->Exit();
        if (UI_Game* ui = inGame.get()) ui->Exit();
    };
    d.banner = [banner](const std::string& text, const glm::vec4& color) {
        if (UI_FancyMessage* b = Needed(banner, "UI_FancyMessage")) b->Enter(text, color);
    };
    d.showResult = [result](const ResultData& data, bool newRecord) {
        if (UI_Result* r = Needed(result, "UI_Result")) r->Enter(data, newRecord);
    };
    // Answers false when there is no result panel, so a caller waiting for the screen to finish is
    // not held up.
    d.resultShowing = [result] {
        const UI_Result* r = result.get();
        return r && r->isProcessing;
    };
    // The page index is read at the moment of the call, not when connecting.
    d.stageSelect = [select] {
        if (UI_StageSelect* s = Needed(select, "UI_StageSelect")) s->Enter(s->currentStageIndex);
    };
    d.slowMotion = [inGame](bool on) {
        UI_Game* ui = inGame.get();
        if (!ui) return;
        if (on)
            ui->EnterSlowEffect();
        else
            ui->ExitSlowEffect();
    };
}
