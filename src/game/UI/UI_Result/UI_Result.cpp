/*
 * Runs the result screen: Enter stores the attempt's data, clears what the last one left and
 * starts CR_Enter, which fills the rows in turn, then the total, the stars and perhaps the
 * celebration. Each step passes through CR_Pause, which holds the reveal while the panel is
 * hidden, so the close-up view can interrupt it at any row. isProcessing stays true through such a
 * detour and falls only in Exit.
 */
#include "game/UI/UI_Result/UI_Result.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/GeneralAsset/Basics/CNS.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/GeneralScripts/SE.h"
#include "game/Services/Instance.h"
#include "game/UI/UI_Result/NewRecordUI.h"
#include "game/UI/UI_Result/UI_Result_Bar.h"
#include "game/UI/UI_Result/UI_Result_Check.h"
#include "game/UI/UI_Result/UI_Result_Value.h"
#include "game/UI/UI_Result/UI_Stars.h"
#include "game/UI/UI_Zoom/UI_Zoom.h"

UI_Result* UI_Result::instance() { return RequiredInstance(&SceneServices::result, "UI_Result"); }

void UI_Result::Enter(const ResultData& data, bool newBest) {
    isProcessing = true;
    resultData = data;
    isNewRecord = newBest;
    Show();
    // Enter may be called without an Exit before it, so a celebration still playing for the
    // previous attempt is ended here.
    if (NewRecordUI* celebration = newRecord.get()) celebration->Exit();
    HideRows();
    RestartRoutine("CR_Enter", CR_Enter());
}

void UI_Result::HideRows() {
    // The list needs one element type, hence the casts of the different rows to their common base;
    // unset rows come out null and are skipped.
    for (UI_Result_Instance* row : {static_cast<UI_Result_Instance*>(bar_cooked.get()),
                                    static_cast<UI_Result_Instance*>(bar_burned.get()),
                                    static_cast<UI_Result_Instance*>(bar_raw.get()),
                                    static_cast<UI_Result_Instance*>(check_center.get()),
                                    static_cast<UI_Result_Instance*>(check_faceUp.get()),
                                    static_cast<UI_Result_Instance*>(value_directFire.get())})
        if (row) row->Exit();
}

void UI_Result::ButtonIsPressed(const std::string& id) {
    if (id == "exit") {
        Exit();
    } else if (id == "zoom") {
        UI_Zoom* zoom = UI_Zoom::instance();
        // Without the close-up view there is nothing to come back from: stay.
        if (!zoom) return;
        Hide();
        engine::Ref<UI_Result> self(this);
        zoom->Enter([self] {
            if (UI_Result* result = self.get()) result->Show();
        });
    }
}

void UI_Result::Exit() {
    Hide();
    // A reveal waiting in CR_Pause could otherwise carry on the next time the panel shows.
    StopRoutine("CR_Enter");
    if (NewRecordUI* celebration = newRecord.get()) celebration->Exit();
    isProcessing = false;
}

// A panel without a Togglable counts as hidden, which keeps the reveal waiting.
bool UI_Result::IsShownNow() const {
    Togglable* t = togglable();
    return t && t->isVisible;
}

engine::Routine UI_Result::CR_Pause(float seconds) {
    if (seconds > 0) co_await engine::Seconds(seconds);
    // Checked after the timed wait, so a panel hidden during that wait is caught too. CR_Pause(0)
    // is just this check.
    if (!IsShownNow()) co_await engine::Until([this] { return IsShownNow(); });
}

engine::Routine UI_Result::CR_Enter() {
    const ResultData& d = resultData;
    // Opened while something else keeps the panel hidden: begin when it shows.
    co_await CR_Pause(0);
    if (engine::Text* total = text_total.get()) total->SetText("");
    if (UI_Stars* s = stars.get()) s->Exit();

    if (UI_Result_Bar* bar = bar_cooked.get()) {
        bar->Enter(d.score_cooked);
        bar->SetRate(d.cooked);
    }
    co_await CR_Pause(kRowWait);
    if (UI_Result_Bar* bar = bar_burned.get()) {
        bar->Enter(d.score_burned);
        bar->SetRate(d.burned);
    }
    co_await CR_Pause(kRowWait);
    if (UI_Result_Bar* bar = bar_raw.get()) {
        bar->Enter(d.score_raw);
        bar->SetRate(d.raw);
    }
    co_await CR_Pause(kRowWait);
    if (UI_Result_Check* check = check_center.get()) {
        check->Enter(d.score_center);
        check->SetState(d.center);
    }
    co_await CR_Pause(kRowWait);
    if (d.hasFace) {
        if (UI_Result_Check* check = check_faceUp.get()) {
            // An earlier attempt without a face may have switched this row off, so it goes on
            // before it is entered.
            check->gameObject().SetActive(true);
            check->Enter(d.score_facingUp);
            check->SetState(d.facingUp > 0);
        }
        co_await CR_Pause(kRowWait);
    } else if (UI_Result_Check* check = check_faceUp.get()) {
        // A dish without a face has no such row and skips its wait too: the total comes after five
        // waits (1.0 s) instead of six (1.2 s).
        check->gameObject().SetActive(false);
    }
    if (UI_Result_Value* value = value_directFire.get()) {
        value->Enter(d.score_directFire);
        value->SetValue(d.directFire);
    }
    co_await CR_Pause(kRowWait);
    if (engine::Text* total = text_total.get()) total->SetText(std::to_string(d.score_total));
    co_await CR_Pause(kTotalWait);
    const int earned = CNS::Score2Stars(float(d.score_total));
    if (UI_Stars* s = stars.get()) s->Enter(float(d.score_total));
    // One sound for the whole set of stars, and none when the score earns no star.
    if (earned >= 1) SE::Play("star");

    if (isNewRecord) {
        // After the last star has come in.
        float fill = UI_Stars::kFirstWait;
        if (UI_Stars* s = stars.get()) fill += UI_Stars::kStarWait * float(s->img_stars.size());
        co_await CR_Pause(fill);
        if (NewRecordUI* celebration = newRecord.get()) celebration->Enter();
    }
}
