/*
 * Composes two looping songs by placing rendered instrument notes on a bar-and-beat clock and
 * mixing them down to stereo. Each song function makes a Grid for the timing and a Bus that
 * borrows it, then walks the bars: it maps the song bar to a body bar, renders that bar's parts
 * from the chord and tune tables, and adds them to the bus. The bus holds a dry sum and a reverb
 * send, and drops onsets just before the loop points. One Mixdown at the end joins and levels the
 * two, and the loop times come from the same Grid.
 */
#include "Music.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Instruments.h"

namespace sg {

namespace {

// Song time: bars of four beats, with optional swing of the off-beat eighths.
struct Grid {
    double bpm;
    // Keep this strictly between 0 and 1: at either end, half of each beat would collapse to one
    // instant.
    double swing;  // where the off-beat eighth falls within the beat: 0.5 straight, 0.667 triplet
    int introBars, bodyBars, tailBars;

    double BeatSeconds() const { return 60.0 / bpm; }
    double BarSeconds() const { return 4 * BeatSeconds(); }
    double LoopStart() const { return introBars * BarSeconds(); }
    double LoopEnd() const { return (introBars + bodyBars) * BarSeconds(); }
    double Length() const { return (introBars + bodyBars + tailBars) * BarSeconds(); }
    // `bar` counts from the song's first bar; `beat` is 0..4 within it.
    double Time(int bar, double beat) const {
        const double whole = std::floor(beat);
        const double frac = beat - whole;
        // Stretches the first half of the beat to fill `swing` and squeezes the second half into
        // the rest, so whole beats stay put. With swing 0.58, beat 1.25 moves to 1.29, 1.5 to 1.58
        // and 1.75 to 1.79; at 96 bpm, beat 1.5 of bar 3 is (12 + 1.58) * 0.625 = 8.4875 s.
        const double warped = frac < 0.5 ? frac * (2 * swing) : swing + (frac - 0.5) * 2 * (1 - swing);
        return (bar * 4 + whole + warped) * BeatSeconds();
    }
};

// The music bus: a dry sum and a reverb send, with the loop seams kept free of onsets.
class Bus {
public:
    // The four spare seconds give the last notes and the reverb room to ring while mixing; Mixdown
    // cuts them off. Only a reference to the grid is kept, so the grid must outlive the bus.
    explicit Bus(const Grid& grid) : grid(grid), dry(Frames(grid.Length() + 4)), send(Frames(grid.Length() + 4)) {}

    void Add(const Mono& note, double seconds, float gain, float pan, float reverbSend) {
        // Tests the onset alone, so an earlier note may still ring across the seam. The caller has
        // already rendered the note and advanced its seed, so a drop here doesn't change the noise
        // of later notes.
        if (NearSeam(seconds)) return;
        dry.AddMono(note, Frames(seconds), gain, pan);
        // The send is scaled by the note's gain as well, so turning a part down lowers its reverb
        // with it.
        if (reverbSend > 0) send.AddMono(note, Frames(seconds), gain * reverbSend, pan);
    }

    // Call this once, after the last Add: it mixes the wet signal into the dry sum and then moves
    // that sum out of the bus.
    Stereo Mixdown(double roomSize, float wetGain) {
        Reverb reverb(roomSize, 0.45, 0.9);
        Stereo wet = reverb.Render(send, 0);
        dry.Add(wet, 0, wetGain);
        // Cut to length before levelling, so that a peak in the spare seconds can't set the level
        // of the song.
        dry.Resize(Frames(grid.Length()));
        // Level the mix, then let the loudest peaks round off instead of clipping.
        NormalizePeak(dry, 1.05f);
        for (auto* channel : {&dry.left, &dry.right})
            for (float& v : *channel) v = SoftClip(v);
        // The soft clip has changed the peaks, so the final level has to be set after it.
        NormalizePeak(dry, 0.8f);
        // `dry` is a member, not a local, so without the move this return would copy the whole
        // song.
        return std::move(dry);
    }

private:
    // The window includes its start but not the seam, so the loop's own downbeat is kept. With a
    // seam at 5 s, onsets from 4.78 s up to 5 s are dropped. In the swung song the last off-beat
    // eighth comes 0.2625 s before the seam and stays, while a shaker at beat 3.75 comes 0.131 s
    // before it and goes.
    bool NearSeam(double t) const {
        for (double seam : {grid.LoopStart(), grid.LoopEnd()})
            if (t >= seam - 0.22 && t < seam) return true;
        return false;
    }
    const Grid& grid;
    Stereo dry, send;
};

struct MelodyNote {
    double beat, beats;
    int midi;
};
using Bar = std::vector<MelodyNote>;

// ---- CookingTime --------------------------------------------------------------------------

struct Chord {
    int root;                // bass note (midi, octave 2)
    std::vector<int> piano;  // electric piano voicing
};

Track MakeCookingTimeImpl() {
    // A bar lasts 2.5 s, so the loop runs from 5 s to 45 s of a 47.5 s track. main.cpp compares
    // these times with the manifest, so a change of tempo or bar count has to be made there too.
    const Grid grid{96, 0.58, 2, 16, 1};
    Bus bus(grid);

    const Chord C{36, {64, 67, 71, 74}}, Am{45, {64, 67, 69, 72}}, F{41, {65, 69, 72, 76}},
        G{43, {65, 69, 71, 74}}, Dm7{38, {62, 65, 69, 72}}, G7{43, {62, 65, 67, 71}}, Em{40, {62, 64, 67, 71}};
    // Two chords per bar where a bar lists two.
    const std::vector<std::vector<Chord>> body = {{C}, {Am}, {F}, {G}, {C}, {Am}, {Dm7, G7}, {C},
                                                  {F}, {G}, {Em}, {Am}, {Dm7}, {G}, {C}, {G7}};
    // One row per body bar, read with the same index as `body`, so both tables must keep 16 rows.
    // Beats are written straight; Grid::Time adds the swing.
    const std::vector<Bar> melody = {
        {{0, 1, 76}, {1, 0.5, 79}, {1.5, 0.5, 76}, {2, 1, 72}, {3, 0.5, 74}, {3.5, 0.5, 76}},
        {{0, 1, 72}, {1, 0.5, 69}, {1.5, 0.5, 72}, {2, 2, 76}},
        {{0, 1, 77}, {1, 0.5, 76}, {1.5, 0.5, 77}, {2, 1, 81}, {3, 0.5, 79}, {3.5, 0.5, 77}},
        {{0, 1.5, 76}, {1.5, 0.5, 74}, {2, 1, 71}, {3, 1, 74}},
        {{0, 1, 76}, {1, 0.5, 79}, {1.5, 0.5, 76}, {2, 1, 72}, {3, 0.5, 74}, {3.5, 0.5, 76}},
        {{0, 1, 72}, {1, 0.5, 76}, {1.5, 0.5, 81}, {2, 2, 79}},
        {{0, 0.5, 77}, {0.5, 0.5, 76}, {1, 1, 74}, {2, 0.5, 71}, {2.5, 0.5, 74}, {3, 1, 79}},
        {{0, 1, 76}, {1, 2, 72}},
        {{0, 1, 81}, {1, 0.5, 81}, {1.5, 0.5, 79}, {2, 1, 77}, {3, 1, 81}},
        {{0, 1, 83}, {1, 0.5, 81}, {1.5, 0.5, 79}, {2, 2, 74}},
        {{0, 1, 79}, {1, 0.5, 79}, {1.5, 0.5, 76}, {2, 1, 71}, {3, 1, 76}},
        {{0, 1, 84}, {1, 0.5, 83}, {1.5, 0.5, 81}, {2, 2, 76}},
        {{0, 1, 77}, {1, 0.5, 76}, {1.5, 0.5, 74}, {2, 1, 81}, {3, 1, 77}},
        {{0, 1.5, 79}, {1.5, 0.5, 77}, {2, 1, 74}, {3, 1, 71}},
        {{0, 0.5, 72}, {0.5, 0.5, 76}, {1, 0.5, 79}, {1.5, 0.5, 84}, {2, 1, 84}, {3, 1, 79}},
        {{0, 1, 77}, {1, 0.5, 74}, {1.5, 0.5, 71}, {2, 1, 67}},
    };

    // Bar n of the song plays body bar `source`; the intro is the first bar's harmony and the
    // turnaround, without the tune; the tail repeats the first body bar.
    const int totalBars = grid.introBars + grid.bodyBars + grid.tailBars;
    // Each noisy note takes the next number, so repeated hits differ while the sequence is the
    // same on each run.
    uint64_t seed = 1000;
    for (int bar = 0; bar < totalBars; ++bar) {
        const bool intro = bar < grid.introBars;
        // Intro bar 1 borrows body bar 15, so the bar before the loop start has the same chord as
        // the bar before the loop end. Bars 2..17 map to 0..15, and the tail, bar 18, gives 16 %
        // 16 = 0.
        const int source = intro ? (bar == 0 ? 0 : 15) : (bar - grid.introBars) % grid.bodyBars;
        const auto& chords = body[size_t(source)];
        const bool secondHalf = source >= 8;

        // Electric piano: a lazy Charleston (on 1, and the and-of-2), per chord.
        for (size_t c = 0; c < chords.size(); ++c) {
            const double start = chords.size() == 2 ? 2.0 * double(c) : 0.0;
            const double span = chords.size() == 2 ? 2.0 : 4.0;
            // Each row is an offset and a hold, both in beats. A chord that fills the bar plays
            // both hits, at 0 and 1.5; in a shared bar each chord plays only the first, so Dm7
            // falls on beat 0 and G7 on beat 2.
            const double hits[2][2] = {{0.0, 1.4}, {1.5, 1.3}};
            for (int h = 0; h < (span > 2 ? 2 : 1); ++h) {
                const double beat = start + hits[h][0];
                const double hold = hits[h][1] * grid.BeatSeconds();
                for (size_t v = 0; v < chords[c].piano.size(); ++v) {
                    // The voices enter 6 ms apart from the lowest up, a slight roll: the fourth
                    // starts 18 ms after the first.
                    const double t = grid.Time(bar, beat) + 0.006 * double(v);
                    bus.Add(EPiano(MidiHz(chords[c].piano[v]), h == 0 ? 0.5f : 0.4f, hold), t, 0.3f,
                            -0.3f + 0.2f * float(v), 0.35f);
                }
            }
        }

        // Walking bass: root, fifth, octave, then a step towards the next root.
        const int nextRoot = body[size_t((source + 1) % grid.bodyBars)][0].root;
        // The last note is a semitone from the next root, below it when the bass climbs and above
        // it otherwise. C to Am walks 36, 43, 48, 44 towards 45; the final G7 wraps round to C
        // with 43, 50, 55, 37 towards 36. A shared bar approaches from below: Dm7 and G7 give 38,
        // 45, 43, 35.
        std::vector<int> walk;
        if (chords.size() == 2)
            walk = {chords[0].root, chords[0].root + 7, chords[1].root, nextRoot - 1};
        else
            walk = {chords[0].root, chords[0].root + 7, chords[0].root + 12,
                    nextRoot + (nextRoot > chords[0].root ? -1 : 1)};
        for (int b = 0; b < 4; ++b) {
            const float vel = b == 0 ? 0.85f : 0.65f;
            bus.Add(PluckBass(MidiHz(walk[size_t(b)]), vel, 0.85 * grid.BeatSeconds()), grid.Time(bar, b), 0.55f, 0.0f,
                    0.05f);
        }

        // Drums: soft kick on 1 and 3, cross-stick on 2 and 4, swung hats, a shaker later on.
        bus.Add(Kick(0.8f), grid.Time(bar, 0), 0.5f, 0.0f, 0.0f);
        bus.Add(Kick(0.6f), grid.Time(bar, 2), 0.5f, 0.0f, 0.0f);
        bus.Add(CrossStick(0.6f, seed++), grid.Time(bar, 1), 0.35f, 0.1f, 0.15f);
        bus.Add(CrossStick(0.6f, seed++), grid.Time(bar, 3), 0.35f, 0.1f, 0.15f);
        for (int e = 0; e < 8; ++e) {
            // Opens the last eighth of each fourth body bar. Intro bar 1 counts as bar 15, so the
            // same open hat leads into the loop at both seams.
            const bool open = e == 7 && source % 4 == 3;
            bus.Add(HiHat(e % 2 == 0 ? 0.3f : 0.2f, open, seed++), grid.Time(bar, e * 0.5), 0.35f, 0.35f, 0.08f);
            // `secondHalf` is also true in intro bar 1, which borrows bar 15, so the intro has to
            // be excluded separately.
            if (secondHalf && !intro)
                bus.Add(Shaker(e % 2 == 0 ? 0.12f : 0.2f, seed++), grid.Time(bar, e * 0.5 + 0.25), 0.3f, -0.45f, 0.05f);
        }

        // The tune on marimba, doubled by a quiet glockenspiel in the second half.
        if (!intro) {
            for (const MelodyNote& n : melody[size_t(source)]) {
                const double t = grid.Time(bar, n.beat);
                bus.Add(Marimba(MidiHz(n.midi), 0.75f, seed++), t, 0.55f, -0.15f, 0.3f);
                if (secondHalf) bus.Add(Glockenspiel(MidiHz(n.midi + 12), 0.35f), t, 0.18f, 0.3f, 0.4f);
            }
        }
    }

    Track track;
    track.audio = bus.Mixdown(0.55, 0.9f);
    track.loopStart = grid.LoopStart();
    track.loopEnd = grid.LoopEnd();
    return track;
}

// ---- FryMe --------------------------------------------------------------------------------

struct Harmony {
    int bass;                 // bass root (midi, octave 1-2)
    std::vector<int> guitar;  // strummed strings, low to high
    std::vector<int> stab;    // brass section voicing
};

Track MakeFryMeImpl() {
    // A bar lasts 1.875 s, so the loop runs from 3.75 s to 48.75 s of a 50.625 s track.
    const Grid grid{128, 0.5, 2, 24, 1};
    Bus bus(grid);
    const double eighth = 0.5;  // beats

    const Harmony Am{33, {45, 52, 57, 60, 64}, {69, 72, 76}}, G{31, {43, 47, 50, 55, 59}, {67, 71, 74}},
        F{29, {41, 48, 53, 57, 60}, {65, 69, 72}}, E{40, {40, 47, 52, 56, 59}, {68, 71, 76}},
        E7{40, {40, 47, 50, 56, 59}, {68, 71, 74}}, Dm{38, {50, 57, 62, 65}, {65, 69, 74}};
    // The Andalusian descent, a minor-key answer, then a build over brass stabs.
    const std::vector<Harmony> body = {Am, G,  F,  E, Am, G,  F, E, Dm, Am, E, Am,
                                       Dm, Am, F,  E, F,  G,  Am, Am, F, G, E, E7};
    // Eighth-note grid (0..7) melody for the trumpet; stab bars are empty here.
    struct Line {
        int at, length, midi;
    };
    // Rows run in step with `body` and `stabBar`. `at` and `length` count eighths, so {3, 3, 81}
    // starts on beat 1.5 and lasts 1.5 beats. Rows 16, 17, 20 and 21 are empty because `stabBar`
    // is true there, and a stab bar never reads its row.
    const std::vector<std::vector<Line>> trumpet = {
        {{0, 3, 76}, {3, 3, 81}, {6, 2, 84}},
        {{0, 2, 83}, {2, 1, 81}, {3, 1, 79}, {4, 4, 74}},
        {{0, 3, 84}, {3, 3, 81}, {6, 2, 77}},
        {{0, 2, 80}, {2, 2, 77}, {4, 4, 76}},
        {{0, 3, 76}, {3, 3, 81}, {6, 2, 84}},
        {{0, 2, 86}, {2, 1, 84}, {3, 1, 83}, {4, 2, 79}, {6, 2, 83}},
        {{0, 2, 81}, {2, 1, 79}, {3, 1, 77}, {4, 2, 76}, {6, 2, 74}},
        {{0, 6, 76}},
        {{0, 2, 77}, {2, 2, 81}, {4, 2, 86}, {6, 2, 81}},
        {{0, 3, 84}, {3, 3, 83}, {6, 2, 81}},
        {{0, 2, 80}, {2, 2, 83}, {4, 4, 83}},
        {{0, 4, 81}, {4, 2, 76}, {6, 2, 81}},
        {{0, 2, 77}, {2, 2, 81}, {4, 2, 86}, {6, 2, 88}},
        {{0, 3, 84}, {3, 3, 76}, {6, 2, 81}},
        {{0, 2, 81}, {2, 2, 84}, {4, 2, 77}, {6, 2, 81}},
        {{0, 4, 80}, {4, 2, 83}, {6, 2, 86}},
        {},
        {},
        {{0, 3, 81}, {3, 3, 84}, {6, 2, 88}},
        {{0, 2, 86}, {2, 2, 84}, {4, 4, 81}},
        {},
        {},
        {{0, 2, 80}, {2, 2, 81}, {4, 2, 83}, {6, 2, 86}},
        {{0, 2, 86}, {2, 2, 83}, {4, 2, 80}},
    };
    const bool stabBar[24] = {false, false, false, false, false, false, false, false, false, false, false, false,
                              false, false, false, false, true,  true,  false, false, true,  true,  false, false};

    const int totalBars = grid.introBars + grid.bodyBars + grid.tailBars;
    uint64_t seed = 5000;
    for (int bar = 0; bar < totalBars; ++bar) {
        const bool intro = bar < grid.introBars;
        // The intro is the turnaround's harmony (E, E7) without the tune.
        const int source = intro ? 22 + bar : (bar - grid.introBars) % grid.bodyBars;
        const Harmony& h = body[size_t(source)];
        const bool buildUp = source >= 16;

        // Rumba strum: down-strokes on the tresillo (1, the and-of-2, 4), lighter strokes between.
        struct Strum {
            int at;
            float velocity;
            bool down;
        };
        const Strum strums[] = {{0, 0.9f, true}, {2, 0.45f, false}, {3, 0.8f, true},
                                {4, 0.4f, false}, {6, 0.85f, true}, {7, 0.4f, false}};
        for (size_t s = 0; s < std::size(strums); ++s) {
            // A stroke is held until the next one, and the last until the bar ends at eighth 8:
            // the first gets two eighths, 0.469 s, the last only one, 0.234 s.
            const int next = s + 1 < std::size(strums) ? strums[s + 1].at : 8;
            const double hold = (next - strums[s].at) * eighth * grid.BeatSeconds();
            const double t0 = grid.Time(bar, strums[s].at * eighth);
            const size_t n = h.guitar.size();
            for (size_t k = 0; k < n; ++k) {
                // Down-strokes run from the low string to the high, the others back again and a
                // little quicker. Pan follows the string, not the order, so each string keeps its
                // place. The stroke before a loop point starts 0.234 s ahead of it, so its fourth
                // and fifth strings fall inside the seam window and are dropped.
                const size_t string = strums[s].down ? k : n - 1 - k;
                const double t = t0 + (strums[s].down ? 0.011 : 0.007) * double(k);
                bus.Add(Guitar(MidiHz(h.guitar[string]), strums[s].velocity, hold, seed++), t, 0.32f,
                        -0.35f + 0.12f * float(string), 0.25f);
            }
        }

        // Bass on the tresillo: root, root, fifth.
        const int bassNotes[3] = {h.bass, h.bass, h.bass + 7};
        const int bassAt[3] = {0, 3, 6};
        for (int b = 0; b < 3; ++b)
            bus.Add(PluckBass(MidiHz(bassNotes[b]), b == 0 ? 0.9f : 0.75f, 0.32), grid.Time(bar, bassAt[b] * eighth),
                    0.6f, 0.0f, 0.0f);

        // Percussion.
        bus.Add(Kick(0.9f), grid.Time(bar, 0), 0.55f, 0.0f, 0.0f);
        bus.Add(Kick(0.7f), grid.Time(bar, 2), 0.5f, 0.0f, 0.0f);
        bus.Add(HandClap(0.8f, seed++), grid.Time(bar, 1), 0.4f, -0.2f, 0.3f);
        bus.Add(HandClap(0.85f, seed++), grid.Time(bar, 3), 0.4f, 0.2f, 0.3f);
        if (source % 2 == 1) bus.Add(HandClap(0.5f, seed++), grid.Time(bar, 3.5), 0.3f, 0.3f, 0.3f);
        // Son clave, three-two: 1, and-of-2, 4 | 2, 3.
        const std::vector<double> clave = source % 2 == 0 ? std::vector<double>{0, 1.5, 3} : std::vector<double>{1, 2};
        // The pattern takes two bars, chosen by whether `source` is even. The intro starts on 22
        // and the body has an even number of bars, so the two halves alternate unbroken through
        // intro, loop and tail.
        for (double beat : clave) bus.Add(Clave(0.6f), grid.Time(bar, beat), 0.25f, 0.5f, 0.2f);
        // Congas: slap on 2, open tones on 4 and its and.
        bus.Add(Conga(330, 0.6f, true, seed++), grid.Time(bar, 1), 0.35f, 0.45f, 0.1f);
        bus.Add(Conga(330, 0.7f, false, seed++), grid.Time(bar, 3), 0.35f, 0.45f, 0.1f);
        bus.Add(Conga(247, 0.75f, false, seed++), grid.Time(bar, 3.5), 0.35f, 0.5f, 0.1f);
        bus.Add(Conga(247, 0.5f, false, seed++), grid.Time(bar, 1.5), 0.3f, 0.5f, 0.1f);
        for (int s = 0; s < 16; ++s)
            bus.Add(Shaker(s % 2 == 0 ? 0.22f : 0.12f, seed++), grid.Time(bar, s * 0.25), 0.25f, -0.5f, 0.05f);
        if (buildUp && !intro)
            for (int e = 1; e < 8; e += 2) bus.Add(Tambourine(0.5f, seed++), grid.Time(bar, e * eighth), 0.25f, 0.6f, 0.15f);
        // Falls on body bars 0, 8 and 16, and again on the tail, which must match the loop's first
        // bar.
        if (!intro && source % 8 == 0) bus.Add(Crash(0.5f, seed++), grid.Time(bar, 0), 0.25f, -0.3f, 0.2f);

        if (intro) continue;
        // Trumpet lead, or brass-section stabs on the tresillo in the build-up.
        if (stabBar[source]) {
            // The voices of the chord start together and spread from left to right, with vibrato
            // set to 0 for these 0.13 s notes.
            for (int at : {0, 3, 6})
                for (size_t v = 0; v < h.stab.size(); ++v)
                    bus.Add(Brass(MidiHz(h.stab[v]), 0.85f, 0.13, 0), grid.Time(bar, at * eighth), 0.28f,
                            -0.3f + 0.3f * float(v), 0.3f);
        } else {
            // Holding 92% of the written length leaves a gap before the next attack: three eighths
            // last 0.703 s and are held for 0.647 s.
            for (const Line& n : trumpet[size_t(source)])
                bus.Add(Brass(MidiHz(n.midi), 0.9f, n.length * eighth * grid.BeatSeconds() * 0.92, 16),
                        grid.Time(bar, n.at * eighth), 0.5f, 0.05f, 0.3f);
        }
    }

    Track track;
    track.audio = bus.Mixdown(0.5, 0.7f);
    track.loopStart = grid.LoopStart();
    track.loopEnd = grid.LoopEnd();
    return track;
}

}  // namespace

Track MakeCookingTime() { return MakeCookingTimeImpl(); }
Track MakeFryMe() { return MakeFryMeImpl(); }

}  // namespace sg
