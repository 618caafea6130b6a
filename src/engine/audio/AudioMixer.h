#pragma once
// The software mixer: up to kMaxVoices voices, each playing one clip at its own volume and pitch,
// summed into 48 kHz interleaved stereo float. The audio clock (DspTime) counts mixed frames.
//
// Two sides, two threads:
//  - the main thread owns the voices' settings and calls everything but Mix/ApplyCommands;
//    every change travels to the audio side as a command through a lock-free ring, so the main
//    thread never waits for the audio thread (and vice versa);
//  - the audio side (a device callback, or the main thread itself for the offline device) calls
//    Mix, which applies the queued commands at the start of the buffer and then renders it. It
//    never locks or frees, and never allocates for decoded clips (a streamed voice's decoder,
//    libvorbis, may grow its own buffers when it seeks): clips and streams a voice stops using
//    are released later on the main thread (Collect), once the audio side has provably moved
//    past them.
// What the audio side reports back (is a voice still playing, where is it) comes through
// per-voice atomics. Until the audio side has seen a change, the main side answers from its own
// record of that change, so reading a value right after setting it gives the value set.
//
// The output passes a peak limiter: a mix that would go beyond kCeiling is turned down at once
// and recovers over about 80 ms, so many loud sounds together duck instead of clipping. Below
// the ceiling the output is untouched, sample for sample.
//
// A streamed clip (AudioClip::IsStreamed) gets its own AudioStream per voice, opened on the main
// thread when the voice is given the clip; the audio side decodes the next chunk inline when the
// voice reaches it (a file read and a decode of a few thousand frames, no allocation). Two
// voices on one streamed clip play from their own positions.
//
// Scheduled starts are sample-accurate: a voice told to start at a DSP time begins on exactly
// that output frame, also in the middle of a buffer. Pitch resamples with a 4-point cubic
// (Catmull-Rom) interpolator; pitch 1 on a 48 kHz clip reproduces the samples bit for bit.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioStream;

namespace audio_internal {
struct AudioCommand;
template <class T>
class SpscRing;
}  // namespace audio_internal

class AudioMixer {
public:
    static constexpr int kSampleRate = 48000;  // output frames per second
    static constexpr int kChannels = 2;         // interleaved L R
    static constexpr int kMaxVoices = 256;
    static constexpr float kCeiling = 0.98f;   // output peak limit

    struct Options {
        // Volume changes of a sounding voice (and of the master volume) glide over this many
        // output frames so they do not click; 0 makes them instant (tests that compare samples).
        int volumeRampFrames = 64;
        // Commands that may wait for the audio side at once before the main thread has to hand
        // them over itself (see SetQueueFullHandler).
        int commandCapacity = 8192;
    };

    AudioMixer();
    explicit AudioMixer(Options options);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // ---- main thread ------------------------------------------------------------------------

    // A free voice with default settings (volume 1, pitch 1, no loop, no clip), or -1 when all
    // kMaxVoices are taken.
    int AcquireVoice();
    // Stops the voice and gives it back. Ignores -1.
    void ReleaseVoice(int voice);
    int VoicesInUse() const { return voicesInUse; }

    // Setting a different clip stops the voice and rewinds it to 0.
    void SetClip(int voice, AudioClipPtr clip);
    const AudioClipPtr& Clip(int voice) const;
    // 0..1 (clamped).
    void SetVolume(int voice, float volume);
    float Volume(int voice) const;
    // Playback speed factor, 0..3 (clamped); 2 plays an octave up and twice as fast.
    void SetPitch(int voice, float pitch);
    float Pitch(int voice) const;
    // A looping voice wraps from the clip's end to its start instead of stopping.
    void SetLoop(int voice, bool loop);
    bool Loop(int voice) const;

    // Starts at once. It starts at the position last set with SetTime since the voice last
    // started or stopped, else at 0 (so Play on a playing voice restarts it).
    void Play(int voice);
    // As Play, but the first sample sounds on the output frame of DSP time `dspSeconds`
    // (at once if that has passed). The voice counts as playing from this call on.
    void PlayScheduled(int voice, double dspSeconds);
    // Stops and rewinds to 0.
    void Stop(int voice);
    // Playback position in seconds of the clip (0..length), for a playing or a stopped voice.
    void SetTime(int voice, double seconds);
    double Time(int voice) const;
    // True from Play/PlayScheduled until Stop, a clip change, or the end of a non-looping clip.
    bool IsPlaying(int voice) const;

    // Output gain applied to the whole mix, 0..1 (clamped).
    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume; }

    // The audio clock: seconds of output mixed so far.
    double DspTime() const { return double(MixedFrames()) / kSampleRate; }
    uint64_t MixedFrames() const { return mixedFramesShared.load(std::memory_order_acquire); }

    // The stream a voice plays its streamed clip from (nullptr for a decoded clip): for tests
    // and measurements; main thread, and only while nothing mixes.
    const AudioStream* StreamOf(int voice) const;

    // Frees clips that the audio side can no longer touch. Cheap; call once a frame.
    void Collect();

    // Called on the main thread when the command ring is full; it must get the pending commands
    // applied (ApplyCommands) while no Mix runs. Without a handler the main thread applies them
    // itself, which is right when nothing else mixes (the offline device).
    void SetQueueFullHandler(std::function<void()> handler);

    // ---- audio side (one thread at a time) ---------------------------------------------------

    // Applies pending commands, then renders `frames` frames of interleaved stereo into `out`
    // (overwriting it) and advances the audio clock.
    void Mix(float* out, int frames);
    // Applies pending commands without rendering.
    void ApplyCommands();

private:
    struct MainVoice;
    struct RenderVoice;
    struct Feedback;

    void Submit(const audio_internal::AudioCommand& command);
    uint32_t BeginTransport(int voice);
    void StartPlaying(int voice, int64_t startFrame);
    bool Valid(int voice) const;
    void Apply(const audio_internal::AudioCommand& command);
    void MixVoice(RenderVoice& voice, float* out, int frames, int64_t blockStart);
    void MixStreamedVoice(RenderVoice& voice, float* out, int frames, int64_t blockStart);
    void Publish();

    Options options;
    std::unique_ptr<audio_internal::SpscRing<audio_internal::AudioCommand>> ring;
    std::function<void()> queueFullHandler;

    // main-thread state
    std::vector<MainVoice> mainVoices;
    std::vector<int> freeVoices;
    int voicesInUse = 0;
    float masterVolume = 1;
    struct Retired {
        uint64_t afterCommand;  // safe once the audio side has popped this many commands
        AudioClipPtr clip;
        std::unique_ptr<AudioStream> stream;
    };
    void Retire(MainVoice& voice);
    std::vector<Retired> retired;

    // audio-side state
    std::vector<RenderVoice> audioVoices;
    int64_t mixedFrames = 0;
    float masterTarget = 1;
    float masterGain = 1;
    float masterStep = 0;
    int masterRampLeft = 0;
    float limiterGain = 1;

    // audio -> main
    std::unique_ptr<Feedback[]> feedback;
    std::atomic<uint64_t> mixedFramesShared{0};
};

}  // namespace engine
