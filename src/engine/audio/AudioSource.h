#pragma once
// A component that plays one clip at a time: the scene's audio player. It owns a voice of the
// World's AudioSystem mixer (taken on first use), so it plays through whatever device that
// service uses. Settings survive copies (Instantiate); playback does not.
//
// Deactivating the object (or disabling the component) stops playback; playOnAwake starts the
// clip again whenever the component is enabled.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override = default;

    // A different clip stops playback and rewinds to 0.
    void SetClip(AudioClipPtr clip);
    const AudioClipPtr& clip() const { return clipValue; }
    // 0..1, default 1.
    void SetVolume(float volume);
    float volume() const { return volumeValue; }
    // Speed factor 0..3, default 1; resampled, so 2 is an octave up and twice as fast.
    void SetPitch(float pitch);
    float pitch() const { return pitchValue; }
    // Default false: play once and stop at the clip's end.
    void SetLoop(bool loop);
    bool loop() const { return loopValue; }
    // Start the clip whenever the component becomes enabled. Default false.
    bool playOnAwake = false;

    // Starts at once, from the position last set with SetTime since the last start or stop,
    // else from 0 (a playing source restarts). Logs a warning and does nothing while the
    // component is not active and enabled.
    void Play();
    // As Play, with the first sample on the audio clock's `dspSeconds` (AudioSystem::DspTime);
    // counts as playing from this call on.
    void PlayScheduled(double dspSeconds);
    void Stop();
    bool isPlaying() const;
    // Playback position in seconds of the clip, readable and settable while playing or stopped.
    float time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioVoice& Voice() const;
    bool CanPlay();

    AudioClipPtr clipValue;
    float volumeValue = 1;
    float pitchValue = 1;
    bool loopValue = false;
    mutable AudioVoice voice;  // taken from the World's mixer on first use
    mutable bool hasVoice = false;
};

}  // namespace engine
