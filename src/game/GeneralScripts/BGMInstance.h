#pragma once
// One playing music track: a component on its own object ("BGM_" + track id, a child of the
// BGM object) that loops the track between `loop_start` and `loop_end` with two players. The
// audible ("current") player runs up to the loop end while the other ("next") one is started
// on the audio clock so that it sits `buffer` seconds before the loop start as the current one
// reaches the loop end; the two cross-fade over the last 0.2 * buffer seconds and trade roles
// at the loop end. The level glides to `volume_target` at 10 per second (a whole fade in 0.1 s),
// and an instance that has faded out to silence destroys itself.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class BGMInstance : public engine::Component {
public:
    std::string id;
    float volume_raw = 0;     // current level, 0..1
    float volume_target = 0;  // level it glides to
    bool isFadingOut = false;
    float volumeFactor = 1;   // the entry's per-track level
    float loop_start = 0;     // seconds
    float loop_end = 0;       // seconds

    // The two players (made together on first use, on this object). audios()[currentIndex]
    // is the audible one.
    engine::AudioSource* const* audios();
    int currentIndex = 0;
    float currentTime = 0;  // seconds: the current player's position
    bool isScheduled = false;  // the next player is set up for the coming loop
    float buffer = 0;          // lead time of the hand-over: min(loop_start, 1)

    engine::AudioSource* current() { return audios()[currentIndex]; }
    engine::AudioSource* next() { return audios()[1 - currentIndex]; }

    // Output level of a player: volume_raw * BGM volume * volumeFactor.
    float GetAudioSourceVolume() const;

    // Gives the clip to both players.
    void SetClip(engine::AudioClipPtr clip);
    // Starts the current player, then the routine CR_Play.
    void Play();
    // Fades to silence; the instance then removes itself.
    void FadeOut();
    void SetVolume(float v) { volume_raw = v; }
    void SetTargetVolume(float v) { volume_target = v; }
    // Destroys the instance's object.
    void Stop();

    engine::Routine CR_Play();

private:
    engine::AudioSource* players[2] = {nullptr, nullptr};
};
