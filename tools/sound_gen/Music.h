#pragma once
// The two music tracks. Each is an intro, a loop body and a short tail (the body's first bar
// again, for the player that is still sounding at the hand-over). The loop points fall on bar
// lines, and the last 0.22 s before each loop point holds no new note, so the two copies that
// cross-fade there carry the same decaying sound.
#include "Dsp.h"

namespace sg {

struct Track {
    Stereo audio;
    double loopStart = 0;  // seconds: first bar of the loop body
    double loopEnd = 0;    // seconds: end of its last bar
};

// Cheerful and relaxed: 96 bpm, swung, C major; marimba over electric piano, walking bass and
// brushes-light drums. 2 intro bars + 16 loop bars (40 s) + 1 tail bar.
Track MakeCookingTime();
// Faster and spicier: 128 bpm rumba in A minor; trumpet lead, nylon guitar, congas, clave and
// flamenco hand claps. 2 intro bars + 24 loop bars (45 s) + 1 tail bar.
Track MakeFryMe();

}  // namespace sg
