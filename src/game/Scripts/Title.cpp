/*
 * Runs the title wait as one named routine, Go, which Enter restarts: it blinks the caption frame
 * by frame until a click, saves the first-tap flag if needed, then invokes onStart.
 */
#include "game/Scripts/Title.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextMesh.h"
#include "game/GeneralScripts/sButton.h"
#include "game/GeneralScripts/sInput.h"

void Title::Enter() {
    if (sButton* back = backBtn.get()) back->Hide();
    if (gameObject().activeInHierarchy()) RestartRoutine("Go", Go());
}

void Title::DisplayText(bool shown) {
    if (engine::TextMesh* t = text.get())
        if (auto* r = t->gameObject().GetComponent<engine::MeshRenderer>()) r->SetEnabled(shown);
}

engine::Routine Title::Go() {
    prefs.LoadData("firstTime", firstTime, false);
    for (;;) {
        // Off for the first tenth of every 1/0.7 s.
        const double phase = 0.7 * world().time.time;
        // At 1 s the phase is 0.7 and the caption shows; at 1.45 s it is 1.015, whose fraction
        // 0.015 hides it.
        DisplayText(phase - std::floor(phase) > 0.1);
        co_await engine::NextFrame();
        if (sInput::click()) break;
    }
    if (!firstTime) {
        firstTime = true;
        prefs.SaveData("firstTime", true);
    }
    onStart.Invoke();
}
