/*
 * Combines ducking votes and the volume option into one master output volume. A vote added or
 * withdrawn makes Glide resolve the target again and start the routine that moves the level there
 * frame by frame, while SetOption skips the glide. Both paths end in ApplyMaster, which multiplies
 * the two factors.
 */
#include "game/GeneralAsset/Settings/AudioManager.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/Services/Instance.h"

AudioManager::Statics& AudioManager::statics() { return engine::World::Current().registry.Get<Statics>(); }

AudioManager* AudioManager::instance() { return RequiredInstance(&SceneServices::audioManager, "AudioManager"); }

void AudioManager::ApplyMaster() {
    const Statics& s = statics();
    engine::AudioSystem::Current().SetMasterVolume(s.volume_option * s.volume);
}

engine::RoutineHandle AudioManager::Glide() {
    Statics& s = statics();
    // Stored before either early return, so a glide already running heads for the new target on
    // its next pass.
    s.volume_target = s.volumes.GetValue();
    if (s.volume_target == s.volume) return {};
    AudioManager* host = instance();
    if (!host) return {};
    return host->RestartRoutine("CR_SetVolume", host->CR_SetVolume());
}

engine::RoutineHandle AudioManager::SetVolume(const std::string& id, float volume, int authority) {
    statics().volumes.Add(id, volume, authority);
    return Glide();
}

engine::RoutineHandle AudioManager::CancelVolume(const std::string& id) {
    statics().volumes.Remove(id);
    return Glide();
}

void AudioManager::SetOption(float v) {
    statics().volume_option = v;
    ApplyMaster();
}

engine::Routine AudioManager::CR_SetVolume() {
    // State lives in the World, looked up again after every wait.
    while (statics().volume != statics().volume_target) {
        Statics& s = statics();
        const float step = engine::Time::Current().deltaTime;
        const float remaining = s.volume_target - s.volume;
        // Landing exactly on the target ends the loop: with 0.05 left and a step of 0.1, adding
        // the step would overshoot and swing around it.
        if (std::fabs(remaining) <= step)
            s.volume = s.volume_target;
        else
            s.volume += remaining > 0 ? step : -step;
        ApplyMaster();
        co_await engine::NextFrame();
    }
}
