/*
 * Drives the frying loop's volume from the hottest value pushed since the last fall, in a routine
 * that runs every frame once Enter has started it.
 */
#include "game/Effect/SizzleSound.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/Services/Instance.h"

SizzleSound* SizzleSound::instance() { return RequiredInstance(&SceneServices::sizzleSound, "SizzleSound"); }

void SizzleSound::Enter() { RestartRoutine("CR_Enter", CR_Enter()); }

void SizzleSound::SetHeat(float f) { heat = std::max(heat, f); }

engine::Routine SizzleSound::CR_Enter() {
    auto* source = gameObject().GetComponent<engine::AudioSource>();
    if (source && source->clip() && !source->isPlaying()) {
        source->SetLoop(true);
        source->Play();
    }
    for (;;) {
        if (fireOn && fireOn()) {
            // Taken before the heat falls, so a fresh push sounds in full; the 0.05 keeps a faint
            // sizzle while the fire burns.
            volume = std::clamp(heat + 0.05f, 0.0f, 1.0f);
            float step = world().time.deltaTime * 10.0f;
            heat = heat <= step ? 0.0f : heat - step;
        } else {
            volume = 0;
        }
        if (source) source->SetVolume(volume);
        co_await engine::NextFrame();
    }
}
