#include "game/GeneralScripts/BGMInstance.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Time.h"
#include "game/GeneralScripts/BGM.h"

engine::AudioSource* const* BGMInstance::audios() {
    if (!players[0]) {
        players[0] = gameObject().AddComponent<engine::AudioSource>();
        players[1] = gameObject().AddComponent<engine::AudioSource>();
        players[1]->SetVolume(0);
    }
    return players;
}

float BGMInstance::GetAudioSourceVolume() const {
    const BGM* bgm = BGM::instance();
    return volume_raw * (bgm ? bgm->volume : 0.7f) * volumeFactor;
}

void BGMInstance::SetClip(engine::AudioClipPtr clip) {
    audios()[0]->SetClip(clip);
    audios()[1]->SetClip(std::move(clip));
}

void BGMInstance::Play() {
    current()->Play();
    StartRoutine("CR_Play", CR_Play());
}

void BGMInstance::FadeOut() {
    isFadingOut = true;
    volume_target = 0;
}

void BGMInstance::Stop() { engine::Destroy(&gameObject()); }

// Inputs each frame: the scaled frame time, the current player's position and the audio clock.
// Kept between frames: volume_raw, currentIndex, currentTime, isScheduled.
// Output: the two players' volumes, the next player's scheduled start, the hand-over.
engine::Routine BGMInstance::CR_Play() {
    buffer = std::min(loop_start, 1.0f);
    for (;;) {
        const float dt = engine::Time::Current().deltaTime;

        // a. Level, gliding at 10 per second.
        if (volume_raw != volume_target) {
            const float step = 10 * dt;
            const float remaining = volume_target - volume_raw;
            volume_raw = std::fabs(remaining) <= step ? volume_target : volume_raw + (remaining > 0 ? step : -step);
        }
        current()->SetVolume(GetAudioSourceVolume());
        if (isFadingOut && current()->volume() == 0) {
            Stop();
            co_return;
        }
        // b.
        const float v = GetAudioSourceVolume();

        // c. Schedule the next pass two seconds before the loop end, on the audio clock.
        if (currentTime >= loop_end - 2 && !isScheduled) {
            isScheduled = true;
            next()->SetTime(std::max(0.0f, loop_start - buffer));
            next()->PlayScheduled(engine::AudioSystem::Current().DspTime() + (2 - buffer));
        }

        // d. Cross-fade over the last 0.2 * buffer seconds.
        const float w = 0.2f * buffer;
        if (isScheduled && w > 0 && currentTime >= loop_end - w) {
            const float f = std::clamp((currentTime - (loop_end - w)) / w, 0.0f, 1.0f);
            current()->SetVolume(v * (1 - f));
            next()->SetVolume(v * f);
        }

        // e. Position.
        if (current()->isPlaying())
            currentTime = current()->time();
        else
            currentTime += dt;

        // f. Hand-over at the loop end.
        if (currentTime >= loop_end) {
            currentIndex = 1 - currentIndex;
            current()->SetVolume(v);
            next()->SetVolume(0);
            currentTime = current()->time();
            isScheduled = false;
        }

        co_await engine::NextFrame();
    }
}
