/*
 * Wraps a mixer's voice number in a handle that acquires it on construction and releases it on
 * destruction. Calls are forwarded with that number while the handle has a mixer; without one,
 * setters do nothing and getters return fixed defaults. A handle that got no voice still has its
 * mixer and forwards the number -1. Moving passes on both mixer and number, so one handle at a
 * time releases a voice.
 */
#include "engine/audio/AudioVoice.h"

#include <utility>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace engine {

AudioVoice::AudioVoice(std::shared_ptr<AudioMixer> owner) : mixer(std::move(owner)) {
    if (!mixer) return;
    voice = mixer->AcquireVoice();
    if (voice < 0) Log::Warning("Every audio voice is in use; a new audio player stays silent");
}

AudioVoice::~AudioVoice() {
    if (mixer) mixer->ReleaseVoice(voice);
}

// The source is left with a null mixer and -1, so its destructor releases nothing.
AudioVoice::AudioVoice(AudioVoice&& other) noexcept
    : mixer(std::move(other.mixer)), voice(std::exchange(other.voice, -1)) {}

AudioVoice& AudioVoice::operator=(AudioVoice&& other) noexcept {
    if (this != &other) {
        // The voice held so far goes back before its number is overwritten, or it would stay
        // taken. Assigning a default-made handle is thus a way to release early.
        if (mixer) mixer->ReleaseVoice(voice);
        mixer = std::move(other.mixer);
        voice = std::exchange(other.voice, -1);
    }
    return *this;
}

void AudioVoice::SetClip(AudioClipPtr clip) {
    if (mixer) mixer->SetClip(voice, std::move(clip));
}
const AudioClipPtr& AudioVoice::Clip() const {
    // The getter returns a reference, so the empty result needs an object that outlives the call.
    static const AudioClipPtr none;
    return mixer ? mixer->Clip(voice) : none;
}
void AudioVoice::SetVolume(float volume) {
    if (mixer) mixer->SetVolume(voice, volume);
}
float AudioVoice::Volume() const { return mixer ? mixer->Volume(voice) : 0.0f; }
void AudioVoice::SetPitch(float pitch) {
    if (mixer) mixer->SetPitch(voice, pitch);
}
float AudioVoice::Pitch() const { return mixer ? mixer->Pitch(voice) : 1.0f; }
void AudioVoice::SetLoop(bool loop) {
    if (mixer) mixer->SetLoop(voice, loop);
}
bool AudioVoice::Loop() const { return mixer && mixer->Loop(voice); }
void AudioVoice::Play() {
    if (mixer) mixer->Play(voice);
}
void AudioVoice::PlayScheduled(double dspSeconds) {
    if (mixer) mixer->PlayScheduled(voice, dspSeconds);
}
void AudioVoice::Stop() {
    if (mixer) mixer->Stop(voice);
}
bool AudioVoice::IsPlaying() const { return mixer && mixer->IsPlaying(voice); }
void AudioVoice::SetTime(double seconds) {
    if (mixer) mixer->SetTime(voice, seconds);
}
double AudioVoice::Time() const { return mixer ? mixer->Time(voice) : 0.0; }

}  // namespace engine
