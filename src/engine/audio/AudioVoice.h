#pragma once
// One voice of a mixer, owned: the player behind an AudioSource, usable on its own where no
// scene object is wanted (tools, tests). Movable, not copyable; the voice goes back to the
// mixer when the handle dies. The handle keeps the mixer alive, so destruction order between
// the audio service and scene objects does not matter. Main thread only.
//
// A handle whose mixer had no free voice left is "silent": every call is accepted and nothing
// plays (IsPlaying stays false).
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioMixer;

class AudioVoice {
public:
    AudioVoice() = default;
    explicit AudioVoice(std::shared_ptr<AudioMixer> mixer);
    ~AudioVoice();
    AudioVoice(AudioVoice&& other) noexcept;
    AudioVoice& operator=(AudioVoice&& other) noexcept;
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // False for a default-made or silent handle.
    bool IsValid() const { return mixer && voice >= 0; }

    // A different clip stops the voice and rewinds it.
    void SetClip(AudioClipPtr clip);
    const AudioClipPtr& Clip() const;
    // 0..1, default 1.
    void SetVolume(float volume);
    float Volume() const;
    // Speed factor 0..3, default 1 (resampled: 2 is an octave up).
    void SetPitch(float pitch);
    float Pitch() const;
    // Default false.
    void SetLoop(bool loop);
    bool Loop() const;

    // Starts now, at the position last given to SetTime since the last start or stop, else 0.
    void Play();
    // Starts with sample accuracy when the audio clock (DspTime) reaches `dspSeconds`.
    void PlayScheduled(double dspSeconds);
    void Stop();
    bool IsPlaying() const;
    // Playback position in seconds of the clip.
    void SetTime(double seconds);
    double Time() const;

private:
    std::shared_ptr<AudioMixer> mixer;
    int voice = -1;
};

}  // namespace engine
