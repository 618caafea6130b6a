/*
 * Plays named clips on a fixed set of audio sources. The component registered in SceneServices is
 * the mark that set-up is done; the players and the clip map live in Statics, in the World's
 * registry. Initialize has to run before the first Play, and every Play variant ends in the
 * three-argument one, which picks a player, finds the clip and starts it.
 */
#include "game/GeneralScripts/SE.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/Lib/Lib.h"
#include "game/Services/Instance.h"

SE::Statics& SE::statics() { return engine::World::Current().registry.Get<Statics>(); }

SE* SE::instance() { return OptionalInstance(&SceneServices::soundEffects); }

void SE::Initialize() {
    if (instance()) return;
    std::vector<engine::AudioClipPtr> clips;
    if (Lib* lib = Lib::instance())
        for (const auto& clip : lib->audioClip()) clips.push_back(clip);
    Initialize(clips);
}

void SE::Initialize(const std::vector<engine::AudioClipPtr>& clips) {
    if (instance()) return;
    Statics& s = statics();
    engine::GameObject* host = engine::GameObject::Create("SE");
    engine::DontDestroyOnLoad(host);
    SceneServices::Current().soundEffects = host->AddComponent<SE>();
    // Statics belong to the World rather than to the component, so entries left by an earlier SE
    // are dropped before new ones are added.
    s.audios.clear();
    for (int i = 0; i < kPlayers; ++i) {
        engine::GameObject* child = engine::GameObject::Create("SE_audio", &host->transform());
        s.audios.emplace_back(child->AddComponent<engine::AudioSource>());
    }
    s.clips.clear();
    for (const engine::AudioClipPtr& clip : clips) {
        if (!clip) continue;
        if (!s.clips.emplace(clip->Name(), clip).second)
            engine::Log::Error("SE: two clips are named " + clip->Name() + "; the second is ignored");
    }
}

void SE::Play(const std::string& id) { Play(id, 1, 1); }

void SE::PlayR(const std::string& id) { Play(id, 1, engine::Random::Current().Range(0.8f, 1.2f)); }

void SE::PlayRV(const std::string& id, float vol) { Play(id, vol, engine::Random::Current().Range(0.8f, 1.2f)); }

void SE::PlayPV(const std::string& id, float vol, float pit) { Play(id, vol, pit); }

void SE::Play(const std::string& id, float vol, float pit) {
    if (!instance()) {
        engine::Log::Warning("SE not initialized!");
        return;
    }
    Statics& s = statics();
    engine::AudioSource* player = nullptr;
    // There is no break, so the last idle player wins: with 0 and 9 idle, 9 is used.
    for (const auto& audio : s.audios)
        if (audio && !audio->isPlaying()) player = audio.get();
    if (!player) return;  // all ten busy: the sound is dropped
    auto clip = s.clips.find(id);
    if (clip == s.clips.end()) {
        engine::Log::Error("SE: no clip named " + id);
        return;
    }
    player->SetClip(clip->second);
    // Volume and pitch are set every time because players are reused and would otherwise keep the
    // previous sound's values.
    player->SetVolume(vol);
    player->SetPitch(pit);
    player->Play();
}
