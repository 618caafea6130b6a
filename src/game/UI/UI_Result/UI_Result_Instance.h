#pragma once
// One row of the result screen: a label, something that shows the row's measure (a bar, a check
// mark, a value; the derived rows) and the row's score, which counts up (or down) to its value
// at 100 points per second, green above zero, purple below, brown at zero.
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class UI_Result_Instance : public engine::Component {
public:
    // The score text's colours by the sign of the counter.
    static constexpr glm::vec4 kNegativeColor{184 / 255.0f, 112 / 255.0f, 255 / 255.0f, 1};
    static constexpr glm::vec4 kPositiveColor{135 / 255.0f, 252 / 255.0f, 52 / 255.0f, 1};
    static constexpr glm::vec4 kZeroColor{118 / 255.0f, 75 / 255.0f, 32 / 255.0f, 1};
    // Points per second the counter moves.
    static constexpr float kCountSpeed = 100;

    // The row's score text.
    engine::Ref<engine::Text> text_score;
    // The score is a percentage: shown as "+" + number + "%".
    bool isPercentage = false;

    // Plays "point", switches the row on and (re)starts the count to `score`.
    virtual void Enter(int score);
    // Switches the row off.
    void Exit();

    // What the score text shows for a counter value: nearest integer, halves to even.
    std::string ScoreText(float counter) const;
    static glm::vec4 ScoreColor(float counter);

    // Switched off in the middle of its count (the screen hidden for the close-up) and on again:
    // the score is shown as it ends, not counted a second time.
    void OnEnable() override;

protected:
    engine::Routine CR_Anim(int score);
    void ShowScore(float counter);

private:
    bool counting = false;
    int countTarget = 0;
};
