#pragma once
// The game's sound effects, each synthesized from scratch. Every function returns the finished,
// level-matched sound at 48 kHz.
#include "Dsp.h"

namespace sg {

struct Sound {
    Stereo audio;
    int channels = 1;  // 1: only audio.left is written to the file
};

Sound MakeFail();         // a muted trombone's "wah wah wah waaah"
Sound MakeSuccess();      // a brass fanfare with timpani and cymbal
Sound MakeFlip();         // a quick rising "fwip" with a bright ping (the game plays it at pitch 1.5)
Sound MakeSlap();         // a soft food slapping onto a hot oiled pan
Sound MakeApplause();     // a small crowd clapping, swelling and dying away
Sound MakeStar();         // a sparkling rising chime
Sound MakePoint();        // a short wooden "plip"
Sound MakeOpenWindow();   // an upward swoosh ending in a pop
Sound MakeCloseWindow();  // the same swoosh downward
Sound MakeButton();       // a crisp tap
Sound MakeDisabled();     // a dull two-note "nuh-uh"
// Loops: seamless from their last frame to their first.
Sound MakeSizzleLoop();   // food frying in oil: hiss, crackle and spit
Sound MakeTypingLoop();   // soft dialogue blips, one every 50 ms

}  // namespace sg
