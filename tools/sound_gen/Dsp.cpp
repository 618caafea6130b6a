/*
 * Supplies the pieces for building a sound sample by sample: filter coefficients, oscillators and
 * envelopes, then mixing, levelling, fading, looping and reverb on whole buffers. The oscillators
 * and the reverb's delay lines carry state from call to call, so samples must be asked for in time
 * order. Mixing into a Stereo grows it as needed, and normalising belongs after the last mix
 * because later additions change the peak.
 */
#include "Dsp.h"

#include <algorithm>

namespace sg {

// Kind 0 passes lows, 1 passes highs, and any other value passes a band around hz with gain 1 at
// its centre. Dividing everything by a0 leaves five coefficients to store.
void Biquad::Design(int kind, double hz, double q) {
    // Keeps w strictly between 0 and pi, so alpha stays above zero and the filter stays stable.
    hz = std::clamp(hz, 10.0, kRate * 0.49);
    const double w = kTwoPi * hz / kRate;
    const double cw = std::cos(w), sw = std::sin(w);
    const double alpha = sw / (2 * std::max(q, 0.05));
    const double a0 = 1 + alpha;
    double nb0, nb1, nb2;
    switch (kind) {
    case 0:
        nb0 = (1 - cw) / 2;
        nb1 = 1 - cw;
        nb2 = (1 - cw) / 2;
        break;
    case 1:
        nb0 = (1 + cw) / 2;
        nb1 = -(1 + cw);
        nb2 = (1 + cw) / 2;
        break;
    default:
        nb0 = alpha;
        nb1 = 0;
        nb2 = -alpha;
        break;
    }
    b0 = nb0 / a0;
    b1 = nb1 / a0;
    b2 = nb2 / a0;
    a1 = -2 * cw / a0;
    a2 = (1 - alpha) / a0;
}

namespace {
// The polyBLEP residual that rounds a step at phase 0 over one sample on each side.
double Blep(double t, double dt) {
    // Here t is the phase in 0..1 and dt the phase step per sample. The result is -1 right after
    // the wrap, nears 1 right before it, and is 0 a full step away.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}
}  // namespace

float Osc::Saw(double hz) {
    const double dt = hz / kRate;
    // At phase 0 the ramp gives -1 and the residual -1, so v is 0, the middle of the jump.
    const double v = 2 * phase - 1 - Blep(phase, dt);
    Advance(hz);
    return float(v);
}

float Osc::Square(double hz, double width) {
    const double dt = hz / kRate;
    double v = phase < width ? 1.0 : -1.0;
    // The rising edge at phase 0 adds the residual; the falling edge at width subtracts it.
    v += Blep(phase, dt);
    double shifted = phase - width;
    // Wraps into 0..1: phase 0.1 with width 0.5 gives -0.4, then 0.6.
    shifted -= std::floor(shifted);
    v -= Blep(shifted, dt);
    Advance(hz);
    return float(v);
}

float Osc::Triangle(double hz) {
    // A leaky integration of the band-limited square.
    const float square = Square(hz);
    // Half a cycle lasts kRate / (2 * hz) samples, so these steps add up to 2, the swing from -1
    // to 1. Square has already advanced the phase.
    triangleState += float(4 * hz / kRate) * square;
    // The leak lets a constant offset die away instead of staying in the sum.
    triangleState *= 0.9995f;
    return triangleState;
}

double Adsr(double t, double attack, double decay, double sustain, double release, double hold) {
    if (t < 0) return 0;
    auto held = [&](double at) {
        if (at < attack) return attack > 0 ? at / attack : 1.0;
        at -= attack;
        if (at < decay) return 1 - (1 - sustain) * (at / decay);
        return sustain;
    };
    if (t < hold) return held(t);
    // Release starts from the level reached at hold, so a short note does not jump: attack 0.1
    // with hold 0.05 fades from 0.5.
    const double level = held(hold);
    const double r = t - hold;
    // Returning here also keeps a zero release out of the division below.
    if (r >= release) return 0;
    return level * (1 - r / release);
}

void Stereo::AddMono(const std::vector<float>& mono, int at, float gain, float pan) {
    if (at + int(mono.size()) > Size()) Resize(at + int(mono.size()));
    // Equal-power pan: pan 0 gives both sides exactly gain, while pan -1 gives the left about
    // 1.414 times gain and the right nothing.
    const double angle = (double(pan) + 1) * kPi / 4;
    const float gl = gain * float(std::cos(angle)) * float(std::sqrt(2.0));
    const float gr = gain * float(std::sin(angle)) * float(std::sqrt(2.0));
    for (size_t i = 0; i < mono.size(); ++i) {
        const int k = at + int(i);
        // A negative start drops the frames that fall before the buffer.
        if (k < 0) continue;
        left[size_t(k)] += mono[i] * gl;
        right[size_t(k)] += mono[i] * gr;
    }
}

void Stereo::Add(const Stereo& other, int at, float gain) {
    if (at + other.Size() > Size()) Resize(at + other.Size());
    for (int i = 0; i < other.Size(); ++i) {
        const int k = at + i;
        if (k < 0) continue;
        left[size_t(k)] += other.left[size_t(i)] * gain;
        right[size_t(k)] += other.right[size_t(i)] * gain;
    }
}

// The sg:: prefix is needed because the member name hides the free function.
float Stereo::Peak() const { return std::max(sg::Peak(left), sg::Peak(right)); }

double Stereo::Rms() const {
    double sum = 0;
    for (size_t i = 0; i < left.size(); ++i) sum += double(left[i]) * left[i] + double(right[i]) * right[i];
    return left.empty() ? 0 : std::sqrt(sum / double(2 * left.size()));
}

void Stereo::Scale(float gain) {
    sg::Scale(left, gain);
    sg::Scale(right, gain);
}

float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

void Scale(std::vector<float>& s, float gain) {
    for (float& v : s) v *= gain;
}

void NormalizePeak(std::vector<float>& s, float peak) {
    const float p = Peak(s);
    // Silence stays as it is, which avoids dividing by zero.
    if (p > 0) Scale(s, peak / p);
}

void NormalizePeak(Stereo& s, float peak) {
    const float p = s.Peak();
    if (p > 0) s.Scale(peak / p);
}

void Declick(std::vector<float>& s, double fadeInSeconds, double fadeOutSeconds) {
    const int in = std::min(int(s.size()), Frames(fadeInSeconds));
    const int out = std::min(int(s.size()), Frames(fadeOutSeconds));
    // The first and last samples become exactly 0. In a short buffer the two ramps overlap and
    // multiply.
    for (int i = 0; i < in; ++i) s[size_t(i)] *= float(i) / float(in);
    for (int i = 0; i < out; ++i) s[s.size() - 1 - size_t(i)] *= float(i) / float(out);
}

// Blends the fadeFrames after the loop's end into its head, then cuts them off. The squares of the
// two gains sum to 1, which holds the power steady for unrelated material. A short input is padded
// first.
void MakeLoop(Stereo& s, int loopFrames, int fadeFrames) {
    if (s.Size() < loopFrames + fadeFrames) s.Resize(loopFrames + fadeFrames);
    for (int i = 0; i < fadeFrames; ++i) {
        const double x = double(i) / fadeFrames;
        const float in = float(std::sin(x * kPi / 2)), out = float(std::cos(x * kPi / 2));
        // At i = 0 the head is the tail's continuation, so the wrap from loopFrames-1 is smooth.
        s.left[size_t(i)] = s.left[size_t(i)] * in + s.left[size_t(loopFrames + i)] * out;
        s.right[size_t(i)] = s.right[size_t(i)] * in + s.right[size_t(loopFrames + i)] * out;
    }
    s.Resize(loopFrames);
}

Reverb::Reverb(double roomSize, double damping, double width) {
    // Freeverb's tunings (at 44.1 kHz), scaled to our rate; the right side is spread a little.
    static const int combTunings[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int allpassTunings[4] = {556, 441, 341, 225};
    const double scale = kRate / 44100.0;
    for (int side = 0; side < 2; ++side) {
        for (int t : combTunings) {
            Comb c;
            c.buffer.assign(size_t((t + side * 23) * scale), 0.0f);
            combs[side].push_back(std::move(c));
        }
        for (int t : allpassTunings) {
            Allpass a;
            a.buffer.assign(size_t((t + side * 23) * scale), 0.0f);
            allpasses[side].push_back(std::move(a));
        }
    }
    // Room size 0..1 maps to 0.7..0.98; feedback must stay below 1 for the tail to die out.
    feedback = float(0.7 + 0.28 * roomSize);
    damp = float(damping * 0.4);
    // Width 1 keeps the sides apart (1 and 0); width 0 gives both the same mix (0.5 and 0.5).
    wet1 = float(width / 2 + 0.5);
    wet2 = float((1 - width) / 2);
}

void Reverb::Process(float inLeft, float inRight, float& outLeft, float& outRight) {
    // The small gain makes room for build-up: at feedback 0.98 a comb can raise a steady input 1 /
    // (1 - 0.98) = 50 times.
    const float input = (inLeft + inRight) * 0.015f;
    float out[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        for (Comb& c : combs[side]) {
            float y = c.buffer[c.index];
            // A one-pole low-pass inside the loop, so highs fade faster than lows with each pass.
            c.store = y * (1 - damp) + c.store * damp;
            c.buffer[c.index] = input + c.store * feedback;
            if (++c.index >= c.buffer.size()) c.index = 0;
            out[side] += y;
        }
        // The combs ran in parallel on the same input; these run in series, each feeding the next.
        for (Allpass& a : allpasses[side]) {
            float b = a.buffer[a.index];
            float y = -out[side] + b;
            a.buffer[a.index] = out[side] + b * 0.5f;
            if (++a.index >= a.buffer.size()) a.index = 0;
            out[side] = y;
        }
    }
    outLeft = out[0] * wet1 + out[1] * wet2;
    outRight = out[1] * wet1 + out[0] * wet2;
}

// Returns the reverb alone, without the dry sound. Silence is fed in after the input ends so the
// tail can ring, and the delay lines are not cleared between calls.
Stereo Reverb::Render(const Stereo& dry, double tailSeconds) {
    Stereo wet(dry.Size() + Frames(tailSeconds));
    for (int i = 0; i < wet.Size(); ++i) {
        const float l = i < dry.Size() ? dry.left[size_t(i)] : 0.0f;
        const float r = i < dry.Size() ? dry.right[size_t(i)] : 0.0f;
        Process(l, r, wet.left[size_t(i)], wet.right[size_t(i)]);
    }
    return wet;
}

}  // namespace sg
