/*
 * Turns an attempt's measured shares, counts and open-flame seconds into whole-number scores and a
 * total.
 */
#include "game/Scripts/ResultData.h"

#include "game/GeneralAsset/Basics/CNS.h"

void ResultData::CalculateScores() {
    const double multiplier = CNS::DirectFireTime2Multiplier(directFire);
    score_cooked = CNS::Nearest(double(cooked) * CNS::score_cooked);
    score_burned = CNS::Nearest(double(burned) * CNS::score_burned);
    score_raw = CNS::Nearest(double(raw) * CNS::score_raw);
    score_center = center ? CNS::score_center : 0;
    score_facingUp = CNS::Nearest(double(facingUp) * CNS::score_facingUp);
    // A percentage, left out of the sum below because the multiplier already applies it: 1.2 gives
    // 20, and parts adding up to 135 total 162.
    score_directFire = CNS::Nearest((multiplier - 1.0) * 100.0);
    score_total = CNS::Nearest(multiplier *
                               double(score_cooked + score_burned + score_raw + score_center + score_facingUp));
}
