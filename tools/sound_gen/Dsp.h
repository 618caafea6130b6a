#pragma once
// Small synthesis toolkit for the sound generator: a seeded random source, filters,
// band-limited oscillators, envelopes, a stereo buffer and a plate-like reverb.
// Everything runs at kRate and is deterministic for a given seed.
#include <cmath>
#include <cstdint>
#include <vector>

namespace sg {

constexpr double kRate = 48000.0;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

inline int Frames(double seconds) { return int(std::lround(seconds * kRate)); }
inline double MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// xorshift64*: our own generator, so every platform makes the same sounds.
class Rng {
public:
    explicit Rng(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
    uint64_t Next() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 0x2545F4914F6CDD1Dull;
    }
    // [0, 1)
    double Uniform() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }
    // [-1, 1)
    double Signed() { return 2.0 * Uniform() - 1.0; }
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    // Exponentially distributed with the given mean (gaps of a Poisson process).
    double Exponential(double mean) { return -mean * std::log(1.0 - Uniform()); }

private:
    uint64_t state;
};

// RBJ biquad, direct form I. Coefficients may be changed per sample (sweeps).
class Biquad {
public:
    void Lowpass(double hz, double q) { Design(0, hz, q); }
    void Highpass(double hz, double q) { Design(1, hz, q); }
    // Constant 0 dB peak gain.
    void Bandpass(double hz, double q) { Design(2, hz, q); }
    float Process(float x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return float(y);
    }
    void Reset() { x1 = x2 = y1 = y2 = 0; }

private:
    void Design(int kind, double hz, double q);
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// One-pole lowpass (smoothing, gentle darkening).
class OnePole {
public:
    void Lowpass(double hz) { a = std::exp(-kTwoPi * hz / kRate); }
    float Process(float x) {
        y = float((1 - a) * x + a * y);
        return y;
    }

private:
    double a = 0;
    float y = 0;
};

// Band-limited (polyBLEP) sawtooth and square, phase in [0, 1).
class Osc {
public:
    explicit Osc(double phase = 0) : phase(phase) {}
    float Saw(double hz);
    float Square(double hz, double width = 0.5);
    float Triangle(double hz);
    float Sine(double hz) {
        const float v = float(std::sin(kTwoPi * phase));
        Advance(hz);
        return v;
    }

private:
    void Advance(double hz) {
        phase += hz / kRate;
        phase -= std::floor(phase);
    }
    double phase;
    float triangleState = 0;
};

// Attack-decay-sustain-release level at time t (seconds) of a note held `hold` seconds.
double Adsr(double t, double attack, double decay, double sustain, double release, double hold);

// Stereo float buffer; grows as notes are written past its end.
struct Stereo {
    std::vector<float> left, right;
    explicit Stereo(int frames = 0) : left(size_t(frames)), right(size_t(frames)) {}
    int Size() const { return int(left.size()); }
    void Resize(int frames) {
        left.resize(size_t(frames));
        right.resize(size_t(frames));
    }
    // Adds a mono signal at frame `at` with constant-power pan (-1 left .. 1 right).
    void AddMono(const std::vector<float>& mono, int at, float gain, float pan);
    void Add(const Stereo& other, int at, float gain);
    float Peak() const;
    double Rms() const;
    void Scale(float gain);
};

// Mono helpers.
float Peak(const std::vector<float>& s);
void Scale(std::vector<float>& s, float gain);
// Scales so the peak is `peak` (no-op for silence).
void NormalizePeak(std::vector<float>& s, float peak);
void NormalizePeak(Stereo& s, float peak);
// Short linear fades at both ends, so no clip starts or stops with a click.
void Declick(std::vector<float>& s, double fadeInSeconds, double fadeOutSeconds);

// Makes `s` loop seamlessly at `loopFrames`: the material after loopFrames is cross-faded
// (equal power) into the first `fadeFrames`, and the buffer is cut to loopFrames.
void MakeLoop(Stereo& s, int loopFrames, int fadeFrames);

// A small stereo reverb (Freeverb's comb/allpass network). Feed mono or stereo, read wet.
class Reverb {
public:
    Reverb(double roomSize, double damping, double width);
    void Process(float inLeft, float inRight, float& outLeft, float& outRight);
    // Wet signal of a whole buffer (same length plus `tailSeconds`).
    Stereo Render(const Stereo& dry, double tailSeconds);

private:
    struct Comb {
        std::vector<float> buffer;
        size_t index = 0;
        float store = 0;
    };
    struct Allpass {
        std::vector<float> buffer;
        size_t index = 0;
    };
    std::vector<Comb> combs[2];
    std::vector<Allpass> allpasses[2];
    float feedback, damp, wet1, wet2;
};

// Gentle saturation that leaves small signals alone: for bus glue, never a hard clip.
inline float SoftClip(float x) {
    const float a = std::fabs(x);
    if (a < 0.6f) return x;
    const float over = (a - 0.6f) / 0.4f;
    const float y = 0.6f + 0.4f * float(std::tanh(over));
    return x < 0 ? -y : y;
}

}  // namespace sg
