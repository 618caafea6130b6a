/*
 * Keeps a player's clip, volume, pitch and loop as plain fields and passes them on to a mixer
 * voice once there is one. Voice() takes that voice on demand and copies the fields into it, so
 * the setters work before it exists. Starting playback goes through Voice(), while stopping and
 * querying do not take a voice. The enable, disable and destroy callbacks start, stop and finally
 * give back the voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      playOnAwake(other.playOnAwake),
      clipValue(other.clipValue),
      volumeValue(other.volumeValue),
      pitchValue(other.pitchValue),
      loopValue(other.loopValue) {}

AudioVoice& AudioSource::Voice() const {
    if (!hasVoice) {
        hasVoice = true;
        voice = world().registry.Get<AudioSystem>().CreateVoice();
        voice.SetClip(clipValue);
        voice.SetVolume(volumeValue);
        voice.SetPitch(pitchValue);
        voice.SetLoop(loopValue);
    }
    return voice;
}

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the same clip again ends here, so it does not disturb a voice that is playing it.
    if (clip == clipValue) return;
    clipValue = std::move(clip);
    if (hasVoice) voice.SetClip(clipValue);
}

void AudioSource::SetVolume(float volume) {
    // Only NaN differs from itself, and clamp would let it through, so it becomes 0 first: 1.7
    // gives 1, NaN gives 0.
    volumeValue = std::clamp(volume == volume ? volume : 0.0f, 0.0f, 1.0f);
    if (hasVoice) voice.SetVolume(volumeValue);
}

void AudioSource::SetPitch(float pitch) {
    pitchValue = std::clamp(pitch == pitch ? pitch : 1.0f, 0.0f, 3.0f);
    if (hasVoice) voice.SetPitch(pitchValue);
}

void AudioSource::SetLoop(bool loop) {
    loopValue = loop;
    if (hasVoice) voice.SetLoop(loopValue);
}

bool AudioSource::CanPlay() {
    if (isActiveAndEnabled()) return true;
    Log::Warning("Cannot play a disabled audio source on " + gameObject().name);
    return false;
}

void AudioSource::Play() {
    if (CanPlay()) Voice().Play();
}

void AudioSource::PlayScheduled(double dspSeconds) {
    if (CanPlay()) Voice().PlayScheduled(dspSeconds);
}

void AudioSource::Stop() {
    if (hasVoice) voice.Stop();
}

bool AudioSource::isPlaying() const { return hasVoice && voice.IsPlaying(); }

float AudioSource::time() const { return hasVoice ? float(voice.Time()) : 0.0f; }

// The position is kept in the voice alone, so this takes one even if the source has never played.
void AudioSource::SetTime(float seconds) { Voice().SetTime(seconds); }

void AudioSource::OnEnable() {
    if (playOnAwake && clipValue) Voice().Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    // Give the voice back now; later calls in this frame reach an empty (silent) handle.
    voice = AudioVoice();
    // Stays true beside the empty handle, so Voice() does not take a new voice for a destroyed
    // component.
    hasVoice = true;
}

}  // namespace engine
