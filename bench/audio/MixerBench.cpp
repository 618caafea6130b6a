// Mixer fill cost: one 1,024-frame buffer (21.3 ms of output at 48 kHz) with 12 voices playing
// at once, as during a busy moment of play (two music players, the sizzle, and nine effects).
// "realtime_share" is the share of the buffer's own duration spent mixing it; the budget is 2 %.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace {

using engine::AudioClip;
using engine::AudioMixer;

std::shared_ptr<const AudioClip> Noise(int rate, int channels, double seconds, unsigned seed) {
    std::vector<float> s(size_t(rate * seconds) * size_t(channels));
    for (auto& x : s) {
        seed = seed * 1664525u + 1013904223u;
        x = float(int(seed >> 9) - (1 << 22)) / float(1 << 22) * 0.3f;
    }
    return std::make_shared<AudioClip>("noise", rate, channels, std::move(s));
}

void BM_Mix1024Frames12Voices(benchmark::State& state) {
    AudioMixer mixer;
    // Stereo music at 48 kHz, mono effects at 44.1 and 22.05 kHz; pitches from 0.8 to 1.5.
    std::vector<std::shared_ptr<const AudioClip>> clips = {Noise(48000, 2, 4, 1), Noise(44100, 1, 2, 2),
                                                           Noise(22050, 1, 2, 3), Noise(48000, 1, 2, 4)};
    const float pitches[12] = {1.0f, 1.0f, 1.0f, 1.5f, 0.8f, 1.2f, 0.93f, 1.07f, 1.5f, 0.85f, 1.13f, 1.31f};
    for (int i = 0; i < 12; ++i) {
        int v = mixer.AcquireVoice();
        mixer.SetClip(v, clips[size_t(i == 0 || i == 1 ? 0 : 1 + i % 3)]);
        mixer.SetPitch(v, pitches[i]);
        mixer.SetVolume(v, 0.5f + 0.04f * float(i));
        mixer.SetLoop(v, true);
        mixer.Play(v);
    }
    std::vector<float> out(1024 * 2);
    for (auto _ : state) {
        mixer.Mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    const double bufferSeconds = 1024.0 / AudioMixer::kSampleRate;
    state.counters["realtime_share"] = benchmark::Counter(
        double(state.iterations()) * bufferSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Mix1024Frames12Voices);

}  // namespace

BENCHMARK_MAIN();
