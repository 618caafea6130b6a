/*
 * Synthesizes single notes and drum hits at kRate, each returned as a new mono buffer scaled by
 * velocity. A generator sets its buffer length from hold or decay times, then fills it sample by
 * sample with sines, oscillators, filtered noise or a string loop under an envelope. Two shared
 * helpers add decaying sines and a noise strike; they mix into the buffer without lengthening it,
 * so it must be sized first. Filters, oscillators and random sources are local to each call, so
 * equal arguments give equal samples and notes can be rendered in any order.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"

namespace sg {

namespace {

// 21600 Hz, a little below the 24000 Hz limit of the sample rate. A sine above that limit would
// fold back as a wrong, lower pitch.
constexpr double kNyquistGuard = kRate * 0.45;

// The ratio multiplies the note's frequency. decaySeconds is the time to fall to 1/e (about 37%),
// not to silence, and must be above zero because it is used as a divisor.
struct Partial {
    double ratio, amplitude, decaySeconds;
};

// Sum of exponentially decaying sines (struck bars and bells).
void AddPartials(Mono& out, double hz, float velocity, const Partial* partials, int count, double attackSeconds) {
    for (int p = 0; p < count; ++p) {
        const double f = hz * partials[p].ratio;
        // For a 2500 Hz glockenspiel note, ratio 8.93 gives 22325 Hz and is dropped, while ratio
        // 5.4 gives 13500 Hz and stays.
        if (f > kNyquistGuard) continue;
        const double w = kTwoPi * f / kRate;
        // Per-sample factor whose product over decaySeconds * kRate samples is 1/e, so the loop
        // needs one multiplication instead of an exp per sample.
        const double decay = std::exp(-1.0 / (partials[p].decaySeconds * kRate));
        double level = partials[p].amplitude * velocity;
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = double(i) / kRate;
            // With attackSeconds at zero the test is false from the first sample, so the division
            // by zero is never reached.
            const double attack = t < attackSeconds ? t / attackSeconds : 1.0;
            out[i] += float(level * attack * std::sin(w * double(i)));
            level *= decay;
        }
    }
}

// A short burst of filtered noise: the strike of a mallet or stick.
void AddStrike(Mono& out, double centerHz, double q, double decaySeconds, float level, uint64_t seed) {
    Rng rng(seed);
    Biquad band;
    // A centre derived from pitch can pass the guard: Marimba asks for hz * 5, which exceeds it
    // above 4320 Hz.
    band.Bandpass(std::min(centerHz, kNyquistGuard), q);
    // After eight time constants the burst is down to about 0.0003 of its level, so stopping there
    // is inaudible. The minimum keeps writes inside a shorter buffer.
    const int n = std::min(int(out.size()), Frames(decaySeconds * 8));
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        out[size_t(i)] += band.Process(float(rng.Signed())) * level * float(std::exp(-t / decaySeconds));
    }
}

// The six detuned square waves of a classic drum machine's cymbals, summed.
float Metallic(double t) {
    static const double freqs[6] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    float sum = 0;
    // Each wave is +1 in the first half of its cycle and -1 in the second. The sum lies between -6
    // and 6, so the division by 6 keeps the result within [-1, 1].
    for (double f : freqs) sum += std::fmod(t * f * 1.7, 1.0) < 0.5 ? 1.0f : -1.0f;
    return sum / 6;
}

}  // namespace

Mono Marimba(double hz, float velocity, uint64_t seed) {
    // Higher bars ring shorter: 0.5 s at 261.63 Hz, 0.25 s two octaves up, never below 0.12 s. The
    // other partials and the buffer length scale with it.
    const double body = std::clamp(0.5 * std::sqrt(261.63 / hz), 0.12, 1.1);
    const Partial partials[] = {{1.0, 1.0, body}, {3.98, 0.28, body * 0.22}, {9.9, 0.07, body * 0.07}};
    Mono out(size_t(Frames(body * 6 + 0.05)));
    AddPartials(out, hz, velocity, partials, 3, 0.0008);
    AddStrike(out, hz * 5, 1.2, 0.0015, 0.35f * velocity, seed);
    return out;
}

Mono Glockenspiel(double hz, float velocity) {
    const Partial partials[] = {{1.0, 1.0, 1.1}, {2.76, 0.3, 0.3}, {5.4, 0.15, 0.09}, {8.93, 0.07, 0.04}};
    Mono out(size_t(Frames(3.5)));
    AddPartials(out, hz, velocity, partials, 4, 0.0005);
    // The seed is the pitch cut to whole hertz, so a repeated note gets the same strike noise.
    AddStrike(out, 9000, 1.0, 0.0008, 0.25f * velocity, uint64_t(hz));
    return out;
}

Mono EPiano(double hz, float velocity, double holdSeconds) {
    const double decay = 1.6 * std::pow(261.63 / hz, 0.3);
    Mono out(size_t(Frames(holdSeconds + 0.5)));
    const double w = kTwoPi * hz / kRate;
    const bool tine = hz * 7 < kNyquistGuard;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        double env = std::min(1.0, t / 0.002) * std::exp(-t / decay);
        // This factor is 1 at the moment of release, so the level continues without a jump. The
        // 0.5 s tail covers about seven of its time constants.
        if (t > holdSeconds) env *= std::exp(-(t - holdSeconds) / 0.07);
        // Modulation depth: harder notes start brighter, then mellow towards 0.22. The modulator
        // runs at the note's own frequency, so the added sidebands fall on its harmonics.
        const double index = 1.1 * velocity * std::exp(-t / 0.35) + 0.22;
        double y = std::sin(w * double(i) + index * std::sin(w * double(i)));
        if (tine) y += 0.1 * velocity * std::exp(-t / 0.04) * std::sin(7 * w * double(i));
        out[i] = float(0.7 * velocity * env * y);
    }
    return out;
}

Mono PluckBass(double hz, float velocity, double holdSeconds) {
    Mono out(size_t(Frames(holdSeconds + 0.2)));
    Osc saw, square(0.25);
    Biquad low;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // Redesigning every 16 samples saves work, and i = 0 counts, so the filter is set before
        // its first use. At 100 Hz and full velocity the cutoff falls from 1090 Hz towards 190 Hz.
        if (i % 16 == 0) low.Lowpass(hz * (1.3 + 9 * velocity * std::exp(-t / 0.07)) + 60, 1.1);
        double env = std::min(1.0, t / 0.004) * std::exp(-t / 0.9);
        if (t > holdSeconds) env *= std::exp(-(t - holdSeconds) / 0.03);
        const float raw = 0.6f * saw.Saw(hz) + 0.3f * square.Square(hz);
        const float sub = float(std::sin(kTwoPi * hz * t));
        out[i] = float(velocity * env) * (low.Process(raw) * 0.8f + sub * 0.45f);
    }
    return out;
}

Mono Guitar(double hz, float velocity, double holdSeconds, uint64_t seed) {
    // The string: a delay line of one period, averaged (lowpass) on every pass, with a
    // first-order allpass for the fraction of a sample that keeps it in tune.
    const double period = kRate / hz;
    // The loop must last exactly one period: the line, half a sample from the averaging, and the
    // allpass fraction. At 110 Hz the period is 436.364 samples, split into 435 + 0.5 + 0.864.
    const int delay = std::max(2, int(std::floor(period - 0.5)));
    const double fraction = period - 0.5 - delay;
    const double apc = (1 - fraction) / (1 + fraction);
    const double t60 = std::clamp(3.0 * std::pow(110.0 / hz, 0.5), 0.6, 4.0);
    // The signal goes round the loop hz times a second, so this loss per pass gives a 60 dB drop
    // after t60 seconds. At 110 Hz, t60 is 3 s, or 330 passes at about 0.979 each; the muted loss
    // is about 0.498.
    const double ringLoss = std::pow(0.001, 1.0 / (hz * t60));
    const double mutedLoss = std::pow(0.001, 1.0 / (hz * 0.09));

    Rng rng(seed);
    std::vector<double> line(static_cast<size_t>(delay));
    OnePole pluck;
    pluck.Lowpass(1200 + 5000 * velocity);
    for (auto& x : line) x = pluck.Process(float(rng.Signed()));
    // Plucked a fifth of the way along: remove the modes that have a node there.
    std::vector<double> shaped(line);
    const int pick = std::max(1, delay / 5);
    // Reads the untouched line and writes to a copy, so no result feeds a later one. Adding delay
    // before the modulo keeps the index from going negative. The circular difference also sums to
    // zero, leaving no constant offset to circulate.
    for (int i = 0; i < delay; ++i) shaped[size_t(i)] = line[size_t(i)] - line[size_t((i + delay - pick) % delay)];
    line = shaped;

    Mono out(size_t(Frames(holdSeconds + 0.12)));
    size_t index = 0;
    double previous = 0, apIn = 0, apOut = 0;
    Biquad body, dc;
    body.Bandpass(190, 1.5);
    dc.Highpass(70, 0.7);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double y = line[index];
        // Release only swaps the loss factor, so the string keeps its phase and is damped without
        // a click. The 0.12 s tail outlasts the 0.09 s that the muted loss needs for 60 dB.
        const double averaged = 0.5 * (y + previous) * (t > holdSeconds ? mutedLoss : ringLoss);
        previous = y;
        const double tuned = apc * averaged + apIn - apc * apOut;
        apIn = averaged;
        apOut = tuned;
        line[index] = tuned;
        index = (index + 1) % line.size();
        const float s = float(y);
        out[i] = dc.Process(s + 0.6f * body.Process(s)) * velocity * 0.9f;
    }
    return out;
}

Mono Brass(double hz, float velocity, double holdSeconds, double vibratoCents, double wah) {
    Mono out(size_t(Frames(holdSeconds + 0.15)));
    Osc a(0.0), b(0.37), c(0.71);
    Biquad low;
    Rng rng(uint64_t(hz * 1000));
    Biquad breath;
    breath.Highpass(2500, 0.7);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // In cents: the note starts 45 cents flat (440 Hz begins near 428.7 Hz) and slides up to
        // pitch. Vibrato stays out until 0.22 s and is full at 0.52 s.
        const double scoop = -45 * std::exp(-t / 0.035);
        const double vibratoIn = std::clamp((t - 0.22) / 0.3, 0.0, 1.0);
        const double vibrato = vibratoCents * vibratoIn * std::sin(kTwoPi * 5.3 * t);
        const double f = hz * std::pow(2.0, (scoop + vibrato) / 1200);
        const double filterEnv = std::min(1.0, t / 0.03) * (0.55 + 0.45 * std::exp(-t / 0.15));
        double cutoff = f * (1.4 + 6.5 * velocity * filterEnv);
        // The cutoff factor goes from 0.35 up to 0.35 + wah at mid-note and back, and the clamp
        // holds it at 0.35 during release. A wah of zero skips the scaling altogether. The 0.05
        // floor avoids dividing by a zero hold.
        if (wah > 0) cutoff *= 0.35 + wah * std::sin(kPi * std::clamp(t / std::max(holdSeconds, 0.05), 0.0, 1.0));
        if (i % 8 == 0) low.Lowpass(std::min(cutoff, 14000.0), 2.2);
        // The saws sit about 6 cents either side of the pitch and beat slowly, roughly three times
        // a second at 440 Hz. The square adds an octave below.
        const float raw = 0.45f * a.Saw(f * 1.0035) + 0.45f * b.Saw(f * 0.9965) + 0.25f * c.Square(f * 0.5);
        const double env = Adsr(t, 0.022, 0.12, 0.8, 0.1, holdSeconds);
        const float air = breath.Process(float(rng.Signed())) * 0.04f;
        out[i] = float(env * velocity) * (low.Process(raw) + air);
    }
    return out;
}

Mono Bell(double hz, float velocity, double decaySeconds) {
    Mono out(size_t(Frames(decaySeconds * 5)));
    const double w = kTwoPi * hz / kRate;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double env = std::min(1.0, t / 0.001) * std::exp(-t / decaySeconds);
        // Brightness falls with pitch so the sidebands stay below 16 kHz or so.
        const double index = 2.4 * std::min(1.0, 800 / hz) * std::exp(-t / (decaySeconds * 0.3));
        // The 3.5 ratio puts sidebands between the harmonics, which gives the clangorous bell
        // tone. The index decays faster than the level, so the ring ends close to a pure sine.
        out[i] = float(velocity * env * std::sin(w * double(i) + index * std::sin(3.5 * w * double(i))));
    }
    return out;
}

Mono Kick(float velocity) {
    Mono out(size_t(Frames(0.45)));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // Phase is accumulated because the frequency changes, from 168 Hz down towards 48 Hz;
        // multiplying the current frequency by t would bend the pitch wrongly.
        phase += kTwoPi * (48 + 120 * std::exp(-t / 0.035)) / kRate;
        const double env = std::min(1.0, t / 0.001) * std::exp(-t / 0.22);
        out[i] = float(velocity * env * std::sin(phase));
    }
    AddStrike(out, 3000, 0.7, 0.001, 0.3f * velocity, 7);
    return out;
}

Mono Snare(float velocity, uint64_t seed) {
    Mono out(size_t(Frames(0.35)));
    Rng rng(seed);
    Biquad band;
    band.Bandpass(3200, 0.6);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double tone = (std::sin(kTwoPi * 185 * t) + 0.6 * std::sin(kTwoPi * 330 * t)) * std::exp(-t / 0.045);
        const double noise = band.Process(float(rng.Signed())) * std::exp(-t / 0.085) * 1.6;
        out[i] = float(velocity * std::min(1.0, t / 0.0008) * (0.5 * tone + noise));
    }
    return out;
}

Mono CrossStick(float velocity, uint64_t seed) {
    Mono out(size_t(Frames(0.12)));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        out[i] = float(velocity * 0.7 * std::sin(kTwoPi * 540 * t) * std::exp(-t / 0.018));
    }
    AddStrike(out, 1900, 6, 0.012, 1.4f * velocity, seed);
    return out;
}

Mono HiHat(float velocity, bool open, uint64_t seed) {
    const double decay = open ? 0.26 : 0.032;
    Mono out(size_t(Frames(decay * 6)));
    Rng rng(seed);
    Biquad high, band;
    high.Highpass(7000, 0.7);
    band.Bandpass(10000, 0.8);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const float source = 0.6f * Metallic(t) + 0.5f * float(rng.Signed());
        const float y = high.Process(band.Process(source));
        out[i] = float(velocity * 2.2 * std::min(1.0, t / 0.0005) * std::exp(-t / decay)) * y;
    }
    return out;
}

Mono Shaker(float velocity, uint64_t seed) {
    Mono out(size_t(Frames(0.2)));
    Rng rng(seed);
    Biquad band;
    band.Bandpass(6500, 1.2);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double rise = std::min(1.0, t / 0.012);
        // Squaring the ramp makes the onset soft: halfway, at 6 ms, the level is only 0.25. The
        // max holds the decay off until the 12 ms rise is over.
        const double env = rise * rise * std::exp(-std::max(0.0, t - 0.012) / 0.04);
        out[i] = float(velocity * 1.6 * env) * band.Process(float(rng.Signed()));
    }
    return out;
}

Mono HandClap(float velocity, uint64_t seed) {
    Mono out(size_t(Frames(0.4)));
    Rng rng(seed);
    Biquad band, band2;
    band.Bandpass(1150, 1.4);
    band2.Bandpass(2400, 1.8);
    // A few hands a few milliseconds apart, then the room.
    const double hits[] = {0.0, 0.008, 0.017, 0.024};
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        double env = 0;
        // Taking the maximum, not the sum, restarts the level at 1 on each hit: at 8 ms the first
        // hit has fallen to about 0.17. Overlapping hits therefore never add up beyond 1.
        for (double h : hits)
            if (t >= h) env = std::max(env, std::exp(-(t - h) / 0.0045));
        if (t >= 0.024) env = std::max(env, 0.55 * std::exp(-(t - 0.024) / 0.085));
        const float n = float(rng.Signed());
        out[i] = float(velocity * 2.0 * env) * (band.Process(n) + 0.6f * band2.Process(n));
    }
    return out;
}

Mono Conga(double hz, float velocity, bool slap, uint64_t seed) {
    Mono out(size_t(Frames(0.5)));
    double phase = 0;
    const double decay = slap ? 0.06 : 0.2;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        phase += kTwoPi * hz * (1 + 0.22 * std::exp(-t / 0.012)) / kRate;
        // The phase is left unwrapped on purpose: 2.02 is not a whole multiple, so wrapping at a
        // full turn would make the second sine jump.
        out[i] = float(velocity * std::min(1.0, t / 0.0008) * std::exp(-t / decay) *
                       (std::sin(phase) + 0.25 * std::sin(2.02 * phase)));
    }
    AddStrike(out, slap ? 2600 : 1400, 1.2, slap ? 0.006 : 0.003, (slap ? 1.3f : 0.5f) * velocity, seed);
    return out;
}

Mono Clave(float velocity) {
    Mono out(size_t(Frames(0.15)));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double env = std::min(1.0, t / 0.0004);
        out[i] = float(velocity * env *
                       (std::sin(kTwoPi * 2480 * t) * std::exp(-t / 0.03) +
                        0.2 * std::sin(kTwoPi * 3720 * t) * std::exp(-t / 0.015)));
    }
    return out;
}

Mono Tambourine(float velocity, uint64_t seed) {
    Mono out(size_t(Frames(0.5)));
    Rng rng(seed);
    Biquad a, b;
    a.Bandpass(7800, 4);
    b.Bandpass(10600, 4);
    const double hits[] = {0.0, 0.006, 0.014};
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        double env = 0;
        for (double h : hits)
            if (t >= h) env = std::max(env, std::exp(-(t - h) / 0.012));
        if (t >= 0.014) env = std::max(env, 0.5 * std::exp(-(t - 0.014) / 0.11));
        const float n = float(rng.Signed());
        out[i] = float(velocity * 3.0 * env) * (a.Process(n) + b.Process(n));
    }
    return out;
}

Mono Crash(float velocity, uint64_t seed) {
    Mono out(size_t(Frames(3.0)));
    Rng rng(seed);
    Biquad high, band;
    high.Highpass(4500, 0.7);
    band.Bandpass(8000, 0.5);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // Scaling time by 1.3 raises all six square waves by that factor, setting the crash's
        // metallic tone above the hi-hat's.
        const float source = 0.4f * Metallic(t * 1.3) + 0.7f * float(rng.Signed());
        const double env = std::min(1.0, t / 0.002) * std::exp(-t / 0.9);
        out[i] = float(velocity * 1.4 * env) * high.Process(band.Process(source));
    }
    return out;
}

Mono Timpani(double hz, float velocity, uint64_t seed) {
    // Higher partials die sooner, so the stroke settles onto its fundamental.
    const Partial partials[] = {{1.0, 1.0, 0.9}, {1.504, 0.5, 0.6}, {1.742, 0.3, 0.45}, {2.0, 0.22, 0.35}};
    Mono out(size_t(Frames(3.0)));
    AddPartials(out, hz, velocity, partials, 4, 0.002);
    AddStrike(out, 300, 0.8, 0.012, 0.8f * velocity, seed);
    return out;
}

}  // namespace sg
