/*
 * Counts a result row's score up or down on screen, one step per frame. Enter starts CR_Anim,
 * which moves a counter towards the score and hands it to ShowScore for text and colour. The
 * members counting and countTarget outlive a routine cut short, and from them OnEnable knows that
 * a final score is still to be shown.
 */
#include "game/UI/UI_Result/UI_Result_Instance.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/GeneralScripts/SE.h"
#include "game/GeneralAsset/Basics/CNS.h"

namespace {

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace

void UI_Result_Instance::Enter(int score) {
    SE::Play("point");
    gameObject().SetActive(true);
    RestartRoutine("CR_Anim", CR_Anim(score));
}

void UI_Result_Instance::Exit() { gameObject().SetActive(false); }

std::string UI_Result_Instance::ScoreText(float counter) const {
    std::string number = std::to_string(CNS::Nearest(counter));
    return isPercentage ? "+" + number + "%" : number;
}

glm::vec4 UI_Result_Instance::ScoreColor(float counter) {
    if (counter < 0) return kNegativeColor;
    if (counter > 0) return kPositiveColor;
    return kZeroColor;
}

void UI_Result_Instance::OnEnable() {
    if (!counting) return;
    counting = false;
    ShowScore(float(countTarget));
}

void UI_Result_Instance::ShowScore(float counter) {
    if (engine::Text* text = text_score.get()) {
        text->SetText(ScoreText(counter));
        text->color = ScoreColor(counter);
    }
}

engine::Routine UI_Result_Instance::CR_Anim(int score) {
    counting = true;
    countTarget = score;
    // Just below zero, so the first step lands on 0 exactly for a score of 0.
    float counter = -0.001f;
    const float target = float(score);
    for (;;) {
        // At 60 frames a second a step is 100 / 60, about 1.67 points, so a score of 50 takes half
        // a second.
        counter = MoveTowards(counter, target, kCountSpeed * world().time.deltaTime);
        ShowScore(counter);
        co_await engine::NextFrame();
        // The exact comparison works because MoveTowards returns target itself once it is within
        // one step.
        if (counter == target) break;
    }
    counting = false;
}
