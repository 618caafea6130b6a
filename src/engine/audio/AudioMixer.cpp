#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioStream.h"
#include "engine/audio/internal/SpscRing.h"

namespace engine {

namespace audio_internal {

// One change from the main side to the audio side. Trivially copyable: it travels by value
// through the ring, and the clip pointer is kept alive by the main side until the audio side
// has moved past the command (see AudioMixer::Collect).
struct AudioCommand {
    enum class Kind : uint8_t { Reset, Release, SetClip, SetVolume, SetPitch, SetLoop, Play, Stop, Seek, Master };
    Kind kind = Kind::Reset;
    bool flag = false;
    int32_t voice = 0;
    uint32_t serial = 0;  // transport commands: the voice's change counter after this change
    float value = 0;
    int64_t startFrame = 0;  // Play: output frame of the first sample; -1 = the next buffer
    double position = 0;     // Play/Seek: clip frames
    const AudioClip* clip = nullptr;
    AudioStream* stream = nullptr;  // SetClip of a streamed clip: the voice's own window on it
};

}  // namespace audio_internal

using audio_internal::AudioCommand;
using Kind = audio_internal::AudioCommand::Kind;

// What the main thread knows about a voice. `serial` counts transport changes (play, stop,
// seek, clip); the shadow fields hold the state that change set up, and answer questions until
// the audio side reports the same serial back.
struct AudioMixer::MainVoice {
    bool inUse = false;
    AudioClipPtr clip;
    std::unique_ptr<AudioStream> stream;  // owned here, used by the audio side
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    uint32_t serial = 0;
    bool shadowPlaying = false;
    double shadowPosition = 0;  // clip frames
    bool seekPending = false;   // SetTime since the last start/stop: the next Play starts there
};

// The audio side's copy of a voice. Touched by Mix/ApplyCommands only.
struct AudioMixer::RenderVoice {
    const AudioClip* clip = nullptr;
    AudioStream* stream = nullptr;
    double position = 0;  // clip frames
    float pitch = 1;
    float volume = 1;  // target gain
    float gain = 1;    // gain in force, ramps to `volume` while the voice sounds
    float gainStep = 0;
    int rampLeft = 0;
    int64_t startFrame = 0;  // output frame where playback begins
    uint32_t serial = 0;
    bool inUse = false;
    bool playing = false;
    bool loop = false;
};

// Audio -> main report of one voice, written at the end of every Mix.
struct AudioMixer::Feedback {
    std::atomic<double> position{0};  // clip frames
    std::atomic<bool> playing{false};
    std::atomic<uint32_t> serial{0};  // stored last (release): the two above belong to it or later
};

namespace {

// Sample k of channel c, with what lies outside the clip: for a looping voice the clip repeats;
// otherwise silence after the end and the first sample before the start.
inline float SampleAt(const float* data, int64_t frames, int channels, int64_t k, int c, bool loop) {
    if (k < 0) {
        k = loop ? k + frames : 0;
        if (k < 0) k = 0;
    } else if (k >= frames) {
        if (!loop) return 0;
        k %= frames;
    }
    return data[k * channels + c];
}

inline float Cubic(float p0, float p1, float p2, float p3, float t) {
    return p1 + 0.5f * t * (p2 - p0 + t * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3 + t * (3.0f * (p1 - p2) + p3 - p0)));
}

// One output frame of a voice: its gain moves one step along the ramp, then the frame is added.
template <class Voice>
inline void AddFrame(Voice& v, float*& o, float left, float right, float& gain) {
    if (v.rampLeft > 0) {
        gain += v.gainStep;
        if (--v.rampLeft == 0) gain = v.volume;
    }
    o[0] += left * gain;
    o[1] += right * gain;
    o += 2;
}

// The end of a voice's block. A non-looping voice that ended exactly on the buffer's last frame
// stops now, not a buffer later, so IsPlaying turns false as soon as the last sample is out.
template <class Voice>
inline void EndBlock(Voice& v, double position, float gain, bool loop, double end) {
    if (v.playing && !loop && position >= end) {
        v.playing = false;
        position = 0;
    }
    v.position = position;
    v.gain = gain;
}

}  // namespace

AudioMixer::AudioMixer() : AudioMixer(Options{}) {}

AudioMixer::AudioMixer(Options options)
    : options(options),
      ring(std::make_unique<audio_internal::SpscRing<AudioCommand>>(size_t(std::max(16, options.commandCapacity)))),
      mainVoices(kMaxVoices),
      audioVoices(kMaxVoices),
      feedback(std::make_unique<Feedback[]>(kMaxVoices)) {
    freeVoices.reserve(kMaxVoices);
    for (int i = kMaxVoices - 1; i >= 0; --i) freeVoices.push_back(i);
    retired.reserve(64);
}

AudioMixer::~AudioMixer() = default;

bool AudioMixer::Valid(int voice) const {
    return voice >= 0 && voice < kMaxVoices && mainVoices[size_t(voice)].inUse;
}

void AudioMixer::Submit(const AudioCommand& command) {
    while (!ring->TryPush(command)) {
        if (queueFullHandler)
            queueFullHandler();
        else
            ApplyCommands();
    }
}

void AudioMixer::SetQueueFullHandler(std::function<void()> handler) { queueFullHandler = std::move(handler); }

int AudioMixer::AcquireVoice() {
    if (freeVoices.empty()) return -1;
    const int voice = freeVoices.back();
    freeVoices.pop_back();
    MainVoice& v = mainVoices[size_t(voice)];
    const uint32_t serial = v.serial + 1;
    v.clip.reset();
    v.stream.reset();
    v = MainVoice{};
    v.inUse = true;
    v.serial = serial;
    ++voicesInUse;
    AudioCommand c;
    c.kind = Kind::Reset;
    c.voice = voice;
    c.serial = serial;
    Submit(c);
    return voice;
}

void AudioMixer::ReleaseVoice(int voice) {
    if (!Valid(voice)) return;
    MainVoice& v = mainVoices[size_t(voice)];
    AudioCommand c;
    c.kind = Kind::Release;
    c.voice = voice;
    c.serial = ++v.serial;
    Submit(c);
    Retire(v);
    v.inUse = false;
    v.shadowPlaying = false;
    --voicesInUse;
    freeVoices.push_back(voice);
}

void AudioMixer::Retire(MainVoice& v) {
    if (v.clip || v.stream) retired.push_back({ring->Pushed(), std::move(v.clip), std::move(v.stream)});
    v.clip.reset();
    v.stream.reset();
}

const AudioStream* AudioMixer::StreamOf(int voice) const {
    return Valid(voice) ? mainVoices[size_t(voice)].stream.get() : nullptr;
}

uint32_t AudioMixer::BeginTransport(int voice) { return ++mainVoices[size_t(voice)].serial; }

void AudioMixer::SetClip(int voice, AudioClipPtr clip) {
    if (!Valid(voice)) return;
    MainVoice& v = mainVoices[size_t(voice)];
    if (v.clip == clip) return;
    std::unique_ptr<AudioStream> stream;
    if (clip && clip->IsStreamed())
        if (auto reader = clip->OpenReader()) stream = std::make_unique<AudioStream>(std::move(reader));
    AudioCommand c;
    c.kind = Kind::SetClip;
    c.voice = voice;
    c.clip = clip.get();
    c.stream = stream.get();
    c.serial = BeginTransport(voice);
    Submit(c);
    Retire(v);
    v.clip = std::move(clip);
    v.stream = std::move(stream);
    v.shadowPlaying = false;
    v.shadowPosition = 0;
    v.seekPending = false;
}

const AudioClipPtr& AudioMixer::Clip(int voice) const {
    static const AudioClipPtr none;
    return Valid(voice) ? mainVoices[size_t(voice)].clip : none;
}

void AudioMixer::SetVolume(int voice, float volume) {
    if (!Valid(voice)) return;
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (!(volume == volume)) volume = 0;
    mainVoices[size_t(voice)].volume = volume;
    AudioCommand c;
    c.kind = Kind::SetVolume;
    c.voice = voice;
    c.value = volume;
    Submit(c);
}

float AudioMixer::Volume(int voice) const { return Valid(voice) ? mainVoices[size_t(voice)].volume : 0.0f; }

void AudioMixer::SetPitch(int voice, float pitch) {
    if (!Valid(voice)) return;
    pitch = std::clamp(pitch, 0.0f, 3.0f);
    if (!(pitch == pitch)) pitch = 1;
    mainVoices[size_t(voice)].pitch = pitch;
    AudioCommand c;
    c.kind = Kind::SetPitch;
    c.voice = voice;
    c.value = pitch;
    Submit(c);
}

float AudioMixer::Pitch(int voice) const { return Valid(voice) ? mainVoices[size_t(voice)].pitch : 1.0f; }

void AudioMixer::SetLoop(int voice, bool loop) {
    if (!Valid(voice)) return;
    mainVoices[size_t(voice)].loop = loop;
    AudioCommand c;
    c.kind = Kind::SetLoop;
    c.voice = voice;
    c.flag = loop;
    Submit(c);
}

bool AudioMixer::Loop(int voice) const { return Valid(voice) && mainVoices[size_t(voice)].loop; }

void AudioMixer::StartPlaying(int voice, int64_t startFrame) {
    if (!Valid(voice)) return;
    MainVoice& v = mainVoices[size_t(voice)];
    const double position = v.seekPending ? v.shadowPosition : 0.0;
    AudioCommand c;
    c.kind = Kind::Play;
    c.voice = voice;
    c.startFrame = startFrame;
    c.position = position;
    c.serial = BeginTransport(voice);
    Submit(c);
    v.shadowPlaying = v.clip != nullptr;
    v.shadowPosition = position;
    v.seekPending = false;
}

void AudioMixer::Play(int voice) { StartPlaying(voice, -1); }

void AudioMixer::PlayScheduled(int voice, double dspSeconds) {
    const double frame = std::max(0.0, std::round(dspSeconds * kSampleRate));
    StartPlaying(voice, int64_t(frame));
}

void AudioMixer::Stop(int voice) {
    if (!Valid(voice)) return;
    MainVoice& v = mainVoices[size_t(voice)];
    AudioCommand c;
    c.kind = Kind::Stop;
    c.voice = voice;
    c.serial = BeginTransport(voice);
    Submit(c);
    v.shadowPlaying = false;
    v.shadowPosition = 0;
    v.seekPending = false;
}

void AudioMixer::SetTime(int voice, double seconds) {
    if (!Valid(voice)) return;
    MainVoice& v = mainVoices[size_t(voice)];
    if (!v.clip) return;
    if (!(seconds == seconds)) seconds = 0;
    const double position = std::clamp(seconds * v.clip->SampleRate(), 0.0, double(v.clip->Frames()));
    const bool playing = IsPlaying(voice);
    AudioCommand c;
    c.kind = Kind::Seek;
    c.voice = voice;
    c.position = position;
    c.serial = BeginTransport(voice);
    Submit(c);
    v.shadowPlaying = playing;
    v.shadowPosition = position;
    v.seekPending = true;
}

double AudioMixer::Time(int voice) const {
    if (!Valid(voice)) return 0;
    const MainVoice& v = mainVoices[size_t(voice)];
    if (!v.clip) return 0;
    const Feedback& f = feedback[size_t(voice)];
    const double frames = f.serial.load(std::memory_order_acquire) == v.serial
                              ? f.position.load(std::memory_order_relaxed)
                              : v.shadowPosition;
    return frames / v.clip->SampleRate();
}

bool AudioMixer::IsPlaying(int voice) const {
    if (!Valid(voice)) return false;
    const MainVoice& v = mainVoices[size_t(voice)];
    const Feedback& f = feedback[size_t(voice)];
    if (f.serial.load(std::memory_order_acquire) == v.serial) return f.playing.load(std::memory_order_relaxed);
    return v.shadowPlaying;
}

void AudioMixer::SetMasterVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (!(volume == volume)) volume = 0;
    masterVolume = volume;
    AudioCommand c;
    c.kind = Kind::Master;
    c.value = volume;
    Submit(c);
}

void AudioMixer::Collect() {
    if (retired.empty()) return;
    const uint64_t popped = ring->Popped();
    std::erase_if(retired, [popped](const Retired& r) { return r.afterCommand <= popped; });
}

// ---- audio side -----------------------------------------------------------------------------

void AudioMixer::ApplyCommands() {
    AudioCommand c;
    while (ring->TryPop(c)) Apply(c);
}

void AudioMixer::Apply(const AudioCommand& c) {
    if (c.kind == Kind::Master) {
        masterTarget = c.value;
        if (options.volumeRampFrames <= 0) {
            masterGain = masterTarget;
            masterRampLeft = 0;
        } else {
            masterRampLeft = options.volumeRampFrames;
            masterStep = (masterTarget - masterGain) / float(masterRampLeft);
        }
        return;
    }
    RenderVoice& v = audioVoices[size_t(c.voice)];
    // A voice "sounds" once it plays and its start frame has come; only then do volume changes
    // need a glide.
    const bool sounding = v.playing && v.startFrame <= mixedFrames;
    switch (c.kind) {
    case Kind::Reset:
        v = RenderVoice{};
        v.inUse = true;
        v.serial = c.serial;
        break;
    case Kind::Release:
        v = RenderVoice{};
        v.serial = c.serial;
        break;
    case Kind::SetClip:
        v.clip = c.clip;
        v.stream = c.stream;
        v.playing = false;
        v.position = 0;
        v.serial = c.serial;
        break;
    case Kind::SetVolume:
        v.volume = c.value;
        if (!sounding || options.volumeRampFrames <= 0) {
            v.gain = v.volume;
            v.rampLeft = 0;
        } else {
            v.rampLeft = options.volumeRampFrames;
            v.gainStep = (v.volume - v.gain) / float(v.rampLeft);
        }
        break;
    case Kind::SetPitch: v.pitch = c.value; break;
    case Kind::SetLoop: v.loop = c.flag; break;
    case Kind::Play:
        v.playing = v.clip != nullptr;
        v.position = c.position;
        v.startFrame = c.startFrame < 0 ? mixedFrames : c.startFrame;
        if (v.startFrame > mixedFrames || !sounding) {
            // Not heard yet: it enters at its volume, not gliding from a stale gain.
            v.gain = v.volume;
            v.rampLeft = 0;
        }
        v.serial = c.serial;
        break;
    case Kind::Stop:
        v.playing = false;
        v.position = 0;
        v.serial = c.serial;
        break;
    case Kind::Seek:
        v.position = c.position;
        v.serial = c.serial;
        break;
    case Kind::Master: break;
    }
}

void AudioMixer::Mix(float* out, int frames) {
    ApplyCommands();
    std::memset(out, 0, sizeof(float) * size_t(frames) * kChannels);
    for (RenderVoice& v : audioVoices)
        if (v.playing) MixVoice(v, out, frames, mixedFrames);

    // Master gain, gliding like a voice's.
    float* p = out;
    int i = 0;
    for (; i < frames && masterRampLeft > 0; ++i, --masterRampLeft) {
        masterGain += masterStep;
        if (masterRampLeft == 1) masterGain = masterTarget;
        *p++ *= masterGain;
        *p++ *= masterGain;
    }
    if (masterGain != 1.0f)
        for (; i < frames; ++i) {
            *p++ *= masterGain;
            *p++ *= masterGain;
        }

    // Peak limiter: instant attack, exponential release towards unity (about 80 ms).
    constexpr float kRelease = 1.0f - 1.0f / (0.08f * kSampleRate);
    p = out;
    for (int k = 0; k < frames; ++k, p += 2) {
        const float peak = std::max(std::fabs(p[0]), std::fabs(p[1]));
        if (limiterGain < 1.0f) {
            limiterGain = 1.0f - (1.0f - limiterGain) * kRelease;
            if (limiterGain > 0.9995f) limiterGain = 1.0f;  // the last 0.004 dB at once
        }
        if (peak * limiterGain > kCeiling) limiterGain = kCeiling / peak;
        if (limiterGain != 1.0f) {
            p[0] *= limiterGain;
            p[1] *= limiterGain;
        }
    }

    mixedFrames += frames;
    Publish();
}

// Inputs: the voice's clip, position (clip frames), step per output frame, gain and its glide.
// Output: the voice added into `out` from its start frame on. State kept: position, gain, ramp,
// playing (cleared at the end of a non-looping clip, which also rewinds it).
void AudioMixer::MixVoice(RenderVoice& v, float* out, int frames, int64_t blockStart) {
    const AudioClip* clip = v.clip;
    if (clip && clip->IsStreamed() && v.stream) return MixStreamedVoice(v, out, frames, blockStart);
    if (!clip || clip->Frames() == 0 || clip->IsStreamed()) {
        v.playing = false;
        v.position = 0;
        return;
    }
    int begin = 0;
    if (v.startFrame > blockStart) {
        if (v.startFrame >= blockStart + frames) return;
        begin = int(v.startFrame - blockStart);
    }
    const float* data = clip->Samples();
    const int64_t length = clip->Frames();
    const int channels = clip->Channels();
    const double step = double(v.pitch) * clip->SampleRate() / kSampleRate;
    const double end = double(length);
    double position = v.position;
    float gain = v.gain;
    const bool loop = v.loop;
    float* o = out + size_t(begin) * kChannels;

    for (int i = begin; i < frames; ++i) {
        if (position >= end) {
            if (!loop) {
                v.playing = false;
                position = 0;
                break;
            }
            position = std::fmod(position, end);
        }
        const int64_t k = int64_t(position);
        const float t = float(position - double(k));
        float left, right;
        if (k >= 1 && k + 2 < length) {
            const float* s = data + (k - 1) * channels;
            if (channels == 2) {
                left = Cubic(s[0], s[2], s[4], s[6], t);
                right = Cubic(s[1], s[3], s[5], s[7], t);
            } else {
                left = right = Cubic(s[0], s[1], s[2], s[3], t);
            }
        } else {
            left = Cubic(SampleAt(data, length, channels, k - 1, 0, loop), SampleAt(data, length, channels, k, 0, loop),
                         SampleAt(data, length, channels, k + 1, 0, loop),
                         SampleAt(data, length, channels, k + 2, 0, loop), t);
            if (channels == 2)
                right = Cubic(SampleAt(data, length, channels, k - 1, 1, loop),
                              SampleAt(data, length, channels, k, 1, loop),
                              SampleAt(data, length, channels, k + 1, 1, loop),
                              SampleAt(data, length, channels, k + 2, 1, loop), t);
            else
                right = left;
        }
        AddFrame(v, o, left, right, gain);
        position += step;
    }
    EndBlock(v, position, gain, loop, end);
}

// MixVoice for a streamed clip: the same walk, each frame read through the voice's stream (the
// wrap-around and the silence past the end as SampleAt has them).
void AudioMixer::MixStreamedVoice(RenderVoice& v, float* out, int frames, int64_t blockStart) {
    AudioStream& stream = *v.stream;
    const int64_t length = stream.Frames();
    if (length == 0) {
        v.playing = false;
        v.position = 0;
        return;
    }
    int begin = 0;
    if (v.startFrame > blockStart) {
        if (v.startFrame >= blockStart + frames) {
            // Scheduled for later (the next loop's player): seek and decode now, so the buffer
            // it starts in pays nothing extra.
            stream.FrameAt(std::clamp<int64_t>(int64_t(v.position), 0, length - 1));
            return;
        }
        begin = int(v.startFrame - blockStart);
    }
    const int channels = stream.Channels();
    const double step = double(v.pitch) * v.clip->SampleRate() / kSampleRate;
    const double end = double(length);
    double position = v.position;
    float gain = v.gain;
    const bool loop = v.loop;
    float* o = out + size_t(begin) * kChannels;
    static const float kSilence[2] = {0, 0};
    auto frameAt = [&](int64_t k) -> const float* {
        if (k < 0) {
            k = loop ? k + length : 0;
            if (k < 0) k = 0;
        } else if (k >= length) {
            if (!loop) return kSilence;
            k %= length;
        }
        return stream.FrameAt(k);
    };

    for (int i = begin; i < frames; ++i) {
        if (position >= end) {
            if (!loop) {
                v.playing = false;
                position = 0;
                break;
            }
            position = std::fmod(position, end);
        }
        const int64_t k = int64_t(position);
        const float t = float(position - double(k));
        // Copied at once: the next frame asked for may move the stream's window.
        float p[4][2];
        auto take = [&](int n, int64_t at) {
            const float* f = frameAt(at);
            p[n][0] = f[0];
            p[n][1] = channels == 2 ? f[1] : f[0];
        };
        float left, right;
        take(1, k);
        if (t == 0.0f) {
            // On a sample (pitch 1 at the output rate): the sample itself, as Cubic gives it.
            left = p[1][0];
            right = p[1][1];
        } else {
            take(0, k - 1);
            take(2, k + 1);
            take(3, k + 2);
            left = Cubic(p[0][0], p[1][0], p[2][0], p[3][0], t);
            right = Cubic(p[0][1], p[1][1], p[2][1], p[3][1], t);
        }
        AddFrame(v, o, left, right, gain);
        position += step;
    }
    EndBlock(v, position, gain, loop, end);
}

void AudioMixer::Publish() {
    mixedFramesShared.store(uint64_t(mixedFrames), std::memory_order_release);
    for (int i = 0; i < kMaxVoices; ++i) {
        const RenderVoice& v = audioVoices[size_t(i)];
        Feedback& f = feedback[size_t(i)];
        f.position.store(v.position, std::memory_order_relaxed);
        f.playing.store(v.playing, std::memory_order_relaxed);
        f.serial.store(v.serial, std::memory_order_release);
    }
}

}  // namespace engine
