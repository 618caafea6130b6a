// What streaming the music costs: one second of a music track (the game's generated
// "CookingTime", 48 kHz stereo) mixed by one voice, streamed from its WAV file, streamed from
// the same music encoded as OGG Vorbis (libvorbisenc, quality 0.4, as the sound generator
// encodes), and from the clip decoded whole, for comparison. The time of one iteration is the
// cost per second of music; "held_bytes" is the memory of samples the voice holds to play it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioStream.h"
#include "support/OggVorbisFile.h"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioMixer;

const std::string kMusic = std::string(TOSSPAN_BUILD_ASSET_DIR) + "/sounds/cooking_time.wav";

// The music as OGG Vorbis, made once per run next to the temporary files.
const std::string& OggMusic() {
    static const std::string path = [] {
        const std::string out = (std::filesystem::temp_directory_path() / "tosspan_bench_music.ogg").string();
        const AudioClipPtr whole = AudioClip::Load(kMusic);
        if (!whole) return std::string();
        std::vector<float> samples(whole->Samples(), whole->Samples() + whole->Frames() * whole->Channels());
        return testing_support::WriteOggVorbis(out, samples, whole->Channels(), whole->SampleRate()) ? out
                                                                                                   : std::string();
    }();
    return path;
}

void MixSeconds(benchmark::State& state, const AudioClipPtr& clip) {
    if (!clip) {
        state.SkipWithError("the music is missing (build tosspan_sounds first)");
        return;
    }
    AudioMixer mixer;
    const int voice = mixer.AcquireVoice();
    mixer.SetClip(voice, clip);
    mixer.SetLoop(voice, true);
    mixer.SetVolume(voice, 0.7f);
    mixer.Play(voice);
    std::vector<float> out(1024 * 2);
    for (auto _ : state) {
        for (int done = 0; done < AudioMixer::kSampleRate; done += 1024) mixer.Mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    const auto* stream = mixer.StreamOf(voice);
    state.counters["held_bytes"] = double(stream ? stream->HeldBytes()
                                                 : size_t(clip->Frames() * clip->Channels()) * sizeof(float));
    state.counters["music_seconds"] = clip->LengthSeconds();
}

void BM_MusicSecondStreamedWav(benchmark::State& state) { MixSeconds(state, AudioClip::Stream(kMusic)); }
void BM_MusicSecondStreamedOgg(benchmark::State& state) {
    MixSeconds(state, OggMusic().empty() ? nullptr : AudioClip::Stream(OggMusic()));
}
void BM_MusicSecondDecoded(benchmark::State& state) { MixSeconds(state, AudioClip::Load(kMusic)); }
BENCHMARK(BM_MusicSecondStreamedWav)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MusicSecondStreamedOgg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MusicSecondDecoded)->Unit(benchmark::kMillisecond);

}  // namespace
