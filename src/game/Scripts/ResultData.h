#pragma once
// The outcome of a successful attempt: shares of the foods' mesh points by doneness, whether
// they lie centred on the dish, how many faced foods ended face up, the seconds of open flame,
// and the scores made of them. Filled by the play controller, shown by the result screen.
struct ResultData {
    float cooked = 0;   // share of all the foods' mesh points that are cooked (0..1)
    float burned = 0;
    float raw = 0;
    bool center = true;    // every food within 0.4 of the dish's centre, horizontally
    bool hasFace = false;  // at least one food has a distinguished face
    int facingUp = 0;      // faced foods that ended face up
    float directFire = 0;  // seconds of open flame, summed over the foods

    int score_cooked = 0;      // nearest(cooked * 100)
    int score_burned = 0;      // nearest(burned * -50)
    int score_raw = 0;         // nearest(raw * -50)
    int score_center = 0;      // 50 when centred
    int score_facingUp = 0;    // nearest(facingUp * 5)
    int score_directFire = 0;  // nearest((multiplier - 1) * 100), a bonus percentage
    int score_total = 0;       // nearest(multiplier * (the five scores above))

    // Fills the scores from the shares, the flags and the open-flame seconds.
    void CalculateScores();
};
