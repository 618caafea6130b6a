#pragma once
// One step of the typing effect (TextTypeEffect): what the text element shows at this step and
// how the typing sound and the pause behave after it.
#include <string>

struct TypeEffectProfile {
    // The whole text to display, markup included: the typed part, then the rest laid out in
    // fully transparent colour.
    std::string text;
    // Typing sound volume for this step, 0..1 (0 for a space).
    float volume = 1;
    // Seconds of game time before the next step.
    float wait = 0.02f;
};
