#include "Effects.h"

#include <algorithm>
#include <cmath>

#include "Instruments.h"

namespace sg {

namespace {

// Adds `note` into `mono` at `seconds`, growing it as needed.
void Put(Mono& mono, const Mono& note, double seconds, float gain = 1) {
    const size_t at = size_t(Frames(seconds));
    if (mono.size() < at + note.size()) mono.resize(at + note.size());
    for (size_t i = 0; i < note.size(); ++i) mono[at + i] += note[i] * gain;
}

// Mono sound with a touch of room: the wet part is folded back into mono.
Sound FinishMono(Mono mono, float peak, float roomMix, double roomSize, double lengthSeconds) {
    mono.resize(size_t(Frames(lengthSeconds)));
    if (roomMix > 0) {
        Stereo dry(int(mono.size()));
        dry.left = mono;
        dry.right = mono;
        Reverb room(roomSize, 0.5, 1.0);
        Stereo wet = room.Render(dry, 0);
        for (size_t i = 0; i < mono.size(); ++i) mono[i] += roomMix * 0.5f * (wet.left[i] + wet.right[i]);
    }
    Declick(mono, 0.0, 0.02);
    NormalizePeak(mono, peak);
    Sound s;
    s.audio.left = std::move(mono);
    s.channels = 1;
    return s;
}

Sound FinishStereo(Stereo dry, float peak, float roomMix, double roomSize, double lengthSeconds) {
    dry.Resize(Frames(lengthSeconds));
    if (roomMix > 0) {
        Reverb room(roomSize, 0.45, 1.0);
        Stereo wet = room.Render(dry, 0);
        dry.Add(wet, 0, roomMix);
        dry.Resize(Frames(lengthSeconds));
    }
    Declick(dry.left, 0.0, 0.03);
    Declick(dry.right, 0.0, 0.03);
    NormalizePeak(dry, peak);
    Sound s;
    s.audio = std::move(dry);
    s.channels = 2;
    return s;
}

// Brings a dense, peaky sound (clapping, frying) up to `rmsDb` dBFS: it is raised, its peaks
// are rounded off, and it is capped at `peak`.
void Loudness(Stereo& s, double rmsDb, float peak) {
    const double rms = s.Rms();
    if (rms <= 0) return;
    s.Scale(float(std::pow(10.0, rmsDb / 20) / rms));
    for (auto* channel : {&s.left, &s.right})
        for (float& v : *channel) v = SoftClip(v);
    if (s.Peak() > peak) NormalizePeak(s, peak);
}

// Noise through a band-pass whose centre glides exponentially from `fromHz` to `toHz`, shaped
// by a sine-squared swell: a swoosh.
Mono Swoosh(double fromHz, double toHz, double seconds, float level, uint64_t seed) {
    Mono out(size_t(Frames(seconds)));
    Rng rng(seed);
    Biquad band;
    for (size_t i = 0; i < out.size(); ++i) {
        const double x = double(i) / double(out.size());
        if (i % 8 == 0) band.Bandpass(fromHz * std::pow(toHz / fromHz, x), 1.6);
        const double swell = std::sin(kPi * x);
        out[i] = band.Process(float(rng.Signed())) * level * float(swell * swell) * 2.5f;
    }
    return out;
}

}  // namespace

Sound MakeFail() {
    // Bb3, A3, Ab3, then a long G3 that wobbles and sags: the universal "you missed".
    Mono out;
    const double notes[4] = {58, 57, 56, 55};
    for (int i = 0; i < 3; ++i) Put(out, Brass(MidiHz(notes[i]), 0.85f, 0.33, 0, 1.0), 0.42 * i);
    Mono last = Brass(MidiHz(notes[3]), 0.85f, 1.15, 45, 0.9);
    // The last note droops a little as the player runs out of breath: a slow resample.
    Mono droop(last.size());
    double position = 0;
    for (size_t i = 0; i < droop.size(); ++i) {
        const double t = double(i) / kRate;
        const size_t k = size_t(position);
        if (k + 1 >= last.size()) break;
        const double f = position - double(k);
        droop[i] = float(last[k] * (1 - f) + last[k + 1] * f);
        position += 1.0 - 0.06 * std::clamp((t - 0.7) / 0.6, 0.0, 1.0);
    }
    Put(out, droop, 1.26);
    return FinishMono(std::move(out), 0.7f, 0.18f, 0.4, 2.75);
}

Sound MakeSuccess() {
    // "Ta-ta-ta-taaa": G4 C5 E5 and a held C major chord over timpani and a cymbal.
    Stereo out;
    const double pickup[3] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) out.AddMono(Brass(MidiHz(pickup[i]), 0.95f, 0.09, 0), Frames(0.11 * i), 0.8f, -0.1f);
    const double hit = 0.33;
    const double chord[4] = {60, 64, 67, 79};
    const float pans[4] = {-0.5f, 0.4f, -0.2f, 0.1f};
    for (int i = 0; i < 4; ++i)
        out.AddMono(Brass(MidiHz(chord[i]), i == 3 ? 1.0f : 0.7f, 1.0, 14), Frames(hit), i == 3 ? 0.9f : 0.5f, pans[i]);
    out.AddMono(Timpani(MidiHz(48), 1.0f, 11), Frames(hit), 0.9f, 0.0f);
    out.AddMono(Timpani(MidiHz(48), 0.6f, 12), Frames(hit - 0.06), 0.5f, 0.0f);
    out.AddMono(Crash(0.5f, 13), Frames(hit), 0.5f, 0.3f);
    const double sparkle[4] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) out.AddMono(Glockenspiel(MidiHz(sparkle[i]), 0.3f), Frames(hit + 0.07 * i), 0.6f, -0.6f + 0.4f * i);
    return FinishStereo(std::move(out), 0.72f, 0.22f, 0.6, 2.2);
}

Sound MakeFlip() {
    // A rising chirp (the food turning over) and a bright ping on top.
    Mono out(size_t(Frames(0.45)));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        if (t > 0.1) break;
        const double f = 380 * std::pow(1100.0 / 380.0, std::min(1.0, t / 0.075));
        phase += kTwoPi * f / kRate;
        const double env = std::sin(kPi * std::min(1.0, t / 0.1));
        out[i] = float(0.6 * env * (std::sin(phase) + 0.25 * std::sin(2 * phase)));
    }
    Mono ping = Glockenspiel(MidiHz(88), 0.55f);
    ping.resize(size_t(Frames(0.38)));
    Declick(ping, 0, 0.25);
    Put(out, ping, 0.06);
    Put(out, Swoosh(900, 4200, 0.1, 0.12f, 21), 0.0);
    return FinishMono(std::move(out), 0.7f, 0.08f, 0.25, 0.45);
}

Sound MakeSlap() {
    // A soft wet body meeting hot metal: a thump, a slap of mid-range noise, a spit of oil.
    Mono out(size_t(Frames(0.22)));
    Rng rng(31);
    Biquad slap, body, spit;
    slap.Bandpass(1400, 0.9);
    body.Bandpass(480, 1.0);
    spit.Highpass(4000, 0.7);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        phase += kTwoPi * (95 + 60 * std::exp(-t / 0.015)) / kRate;
        const float n = float(rng.Signed());
        const double attack = std::min(1.0, t / 0.0006);
        double y = 0.6 * std::sin(phase) * std::exp(-t / 0.045);
        y += 1.6 * slap.Process(n) * std::exp(-t / 0.02);
        y += 1.2 * body.Process(n) * std::exp(-t / 0.03);
        if (t > 0.01) y += 0.12 * spit.Process(n) * std::exp(-(t - 0.01) / 0.035) * (rng.Uniform() < 0.3 ? 1.0 : 0.3);
        out[i] = float(attack * y);
    }
    return FinishMono(std::move(out), 0.9f, 0.05f, 0.2, 0.22);
}

Sound MakeApplause() {
    // Twenty-eight people clapping at their own pace, from all around, some stopping earlier.
    const double length = 3.3;
    Stereo out(Frames(length));
    Rng rng(41);
    for (int person = 0; person < 28; ++person) {
        const double rate = rng.Range(3.4, 5.4);
        const double center = rng.Range(800, 2300);
        const double q = rng.Range(1.1, 2.0);
        const double decay = rng.Range(0.005, 0.011);
        const float loudness = float(rng.Range(0.45, 1.0));
        const float pan = float(rng.Range(-0.85, 0.85));
        const double stop = rng.Range(1.5, 3.0);
        double t = rng.Range(0.0, 0.3);
        while (t < stop) {
            Mono clap(size_t(Frames(decay * 7)));
            Biquad band, air;
            band.Bandpass(center * rng.Range(0.93, 1.07), q);
            air.Bandpass(center * 2.3, 2.0);
            for (size_t i = 0; i < clap.size(); ++i) {
                const double u = double(i) / kRate;
                const float n = float(rng.Signed());
                const double env = std::min(1.0, u / 0.0003) * std::exp(-u / decay);
                clap[i] = float(env) * (band.Process(n) + 0.4f * air.Process(n));
            }
            // Swell in over the first claps, thin out towards the end.
            const double swell = std::min(1.0, 0.35 + t / 0.25);
            out.AddMono(clap, Frames(t), loudness * float(swell * rng.Range(0.75, 1.2)), pan);
            t += (1.0 / rate) * rng.Range(0.86, 1.14);
        }
    }
    Sound s = FinishStereo(std::move(out), 0.7f, 0.35f, 0.55, length);
    Loudness(s.audio, -19, 0.8f);
    return s;
}

Sound MakeStar() {
    // A quick upward run of glassy bells over a high shimmer.
    Stereo out;
    const double notes[5] = {83, 88, 90, 92, 95};
    for (int i = 0; i < 5; ++i) {
        const double at = 0.055 * i;
        const float pan = -0.6f + 0.3f * float(i);
        out.AddMono(Bell(MidiHz(notes[i]), 0.5f, 0.35), Frames(at), 0.7f, pan);
        out.AddMono(Glockenspiel(MidiHz(notes[i]), 0.4f), Frames(at), 0.5f, pan);
    }
    Mono shimmer(size_t(Frames(0.9)));
    Rng rng(51);
    Biquad band;
    band.Bandpass(9000, 2);
    for (size_t i = 0; i < shimmer.size(); ++i) {
        const double t = double(i) / kRate;
        const double env = std::min(1.0, t / 0.06) * std::exp(-t / 0.3);
        const double tremolo = 0.5 + 0.5 * std::sin(kTwoPi * 23 * t);
        shimmer[i] = float(0.5 * env * tremolo) * band.Process(float(rng.Signed()));
    }
    out.AddMono(shimmer, Frames(0.05), 0.6f, 0.2f);
    return FinishStereo(std::move(out), 0.68f, 0.3f, 0.6, 1.5);
}

Sound MakePoint() {
    // A short bright "plip": a bar struck hard with a quick pitch drop.
    Mono out(size_t(Frames(0.3)));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        phase += kTwoPi * 1046.5 * (1 + 0.45 * std::exp(-t / 0.006)) / kRate;
        out[i] = float(0.5 * std::min(1.0, t / 0.0005) * std::exp(-t / 0.05) * std::sin(phase));
    }
    Put(out, Marimba(1046.5, 0.7f, 61), 0.0);
    return FinishMono(std::move(out), 0.65f, 0.06f, 0.2, 0.3);
}

Sound MakeOpenWindow() {
    Mono out;
    Put(out, Swoosh(450, 3600, 0.17, 0.6f, 71), 0.0);
    Put(out, Marimba(MidiHz(79), 0.55f, 72), 0.1);
    Put(out, Marimba(MidiHz(86), 0.7f, 73), 0.15);
    return FinishMono(std::move(out), 0.6f, 0.1f, 0.3, 0.5);
}

Sound MakeCloseWindow() {
    Mono out;
    Put(out, Marimba(MidiHz(86), 0.6f, 81), 0.0);
    Put(out, Marimba(MidiHz(79), 0.55f, 82), 0.05);
    Put(out, Swoosh(3600, 450, 0.17, 0.6f, 83), 0.03);
    return FinishMono(std::move(out), 0.6f, 0.1f, 0.3, 0.45);
}

Sound MakeButton() {
    // A small wood block: two inharmonic modes that die in a few milliseconds.
    Mono out(size_t(Frames(0.09)));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double env = std::min(1.0, t / 0.0004);
        out[i] = float(env * (std::sin(kTwoPi * 1250 * t) * std::exp(-t / 0.018) +
                              0.5 * std::sin(kTwoPi * 2870 * t) * std::exp(-t / 0.007)));
    }
    Rng rng(91);
    Biquad high;
    high.Highpass(5000, 0.7);
    for (int i = 0; i < Frames(0.002); ++i) out[size_t(i)] += 0.4f * high.Process(float(rng.Signed()));
    return FinishMono(std::move(out), 0.6f, 0.0f, 0.0, 0.09);
}

Sound MakeDisabled() {
    // Two muffled low buzzes, the second lower: "nuh-uh".
    Mono out;
    const double notes[2] = {MidiHz(58), MidiHz(54)};
    for (int n = 0; n < 2; ++n) {
        Mono tone(size_t(Frames(0.12)));
        Osc osc;
        Biquad low;
        low.Lowpass(750, 0.8);
        for (size_t i = 0; i < tone.size(); ++i) {
            const double t = double(i) / kRate;
            tone[i] = float(Adsr(t, 0.004, 0.03, 0.7, 0.03, 0.08)) * low.Process(osc.Square(notes[n]));
        }
        Put(out, tone, 0.13 * n);
    }
    return FinishMono(std::move(out), 0.55f, 0.05f, 0.2, 0.3);
}

Sound MakeSizzleLoop() {
    // Frying: a bed of bright hiss that breathes, dense fine crackle, now and then a sharp spit
    // of oil and a low bubble. Made a little longer than the loop; the extra is folded in.
    const double loopSeconds = 4.0, fadeSeconds = 0.25;
    const int frames = Frames(loopSeconds + fadeSeconds);
    Stereo out(frames);
    for (int side = 0; side < 2; ++side) {
        std::vector<float>& channel = side == 0 ? out.left : out.right;
        Rng rng(101 + uint64_t(side));
        Biquad high, low;
        high.Highpass(2600, 0.7);
        low.Lowpass(11000, 0.7);
        const double phases[3] = {rng.Uniform(), rng.Uniform(), rng.Uniform()};
        for (int i = 0; i < frames; ++i) {
            const double t = double(i) / kRate;
            // Whole cycles over 4 s, so the breathing itself repeats with the loop.
            const double breathe = 0.62 + 0.18 * std::sin(kTwoPi * (0.5 * t + phases[0])) +
                                   0.12 * std::sin(kTwoPi * (1.25 * t + phases[1])) +
                                   0.08 * std::sin(kTwoPi * (2.75 * t + phases[2]));
            channel[size_t(i)] = 0.3f * float(breathe) * low.Process(high.Process(float(rng.Signed())));
        }
        // Crackle: a Poisson stream of tiny clicks.
        Biquad crackleFilter;
        crackleFilter.Highpass(3000, 0.7);
        for (double t = rng.Exponential(1.0 / 150); t < loopSeconds + fadeSeconds; t += rng.Exponential(1.0 / 150)) {
            const int at = Frames(t);
            const int length = std::max(8, Frames(rng.Range(0.0004, 0.003)));
            const float level = float(std::min(1.0, rng.Exponential(0.22)));
            for (int k = 0; k < length && at + k < frames; ++k) {
                const float env = float(std::exp(-double(k) / (length * 0.3)));
                channel[size_t(at + k)] += level * env * crackleFilter.Process(float(rng.Signed()));
            }
        }
        // Spits: resonant pings of popping oil.
        for (double t = rng.Exponential(1.0 / 18); t < loopSeconds + fadeSeconds; t += rng.Exponential(1.0 / 18)) {
            Biquad ring;
            ring.Bandpass(rng.Range(1800, 4800), 6);
            const int at = Frames(t);
            const double decay = rng.Range(0.004, 0.011);
            const float level = float(rng.Range(0.5, 1.3));
            for (int k = 0; k < Frames(decay * 6) && at + k < frames; ++k) {
                const double u = double(k) / kRate;
                channel[size_t(at + k)] += level * float(std::exp(-u / decay)) * ring.Process(float(rng.Signed()));
            }
        }
        // Bubbles: short rising blips low in the pan.
        for (double t = rng.Exponential(1.0 / 6); t < loopSeconds + fadeSeconds; t += rng.Exponential(1.0 / 6)) {
            const int at = Frames(t);
            const double f0 = rng.Range(450, 900);
            double phase = 0;
            for (int k = 0; k < Frames(0.04) && at + k < frames; ++k) {
                const double u = double(k) / kRate;
                phase += kTwoPi * f0 * (1 + 2.5 * u / 0.04) / kRate;
                channel[size_t(at + k)] += 0.12f * float(std::exp(-u / 0.008) * std::sin(phase));
            }
        }
    }
    MakeLoop(out, Frames(loopSeconds), Frames(fadeSeconds));
    Loudness(out, -17, 0.85f);
    Sound s;
    s.audio = std::move(out);
    s.channels = 2;
    return s;
}

Sound MakeTypingLoop() {
    // Eight soft blips on a pentatonic pattern, 50 ms apart; each ends well before the next, so
    // the loop point falls in silence.
    const double loopSeconds = 0.4;
    Mono out(size_t(Frames(loopSeconds)));
    const double scale[5] = {MidiHz(76), MidiHz(79), MidiHz(81), MidiHz(84), MidiHz(86)};
    const int pattern[8] = {2, 0, 3, 1, 4, 2, 1, 3};
    for (int b = 0; b < 8; ++b) {
        Mono blip(size_t(Frames(0.03)));
        Osc osc;
        Biquad low;
        low.Lowpass(2600, 0.7);
        for (size_t i = 0; i < blip.size(); ++i) {
            const double t = double(i) / kRate;
            const double f = scale[pattern[b]] * (1 - 0.03 * t / 0.03);
            const double env = std::min(1.0, t / 0.0015) * (t < 0.004 ? 1.0 : std::exp(-(t - 0.004) / 0.007));
            blip[i] = float(env) * low.Process(osc.Square(f, 0.35));
        }
        Put(out, blip, 0.05 * b);
    }
    out.resize(size_t(Frames(loopSeconds)));
    NormalizePeak(out, 0.5f);
    Sound s;
    s.audio.left = std::move(out);
    s.channels = 1;
    return s;
}

}  // namespace sg
