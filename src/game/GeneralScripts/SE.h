#pragma once
// One-shot sound effects by clip name, from a fixed pool of ten players: a sound takes the last
// idle player of the ten; with all ten busy it is dropped. The clips are the asset library's
// audio list (Lib::audioClip), by name.
//
// SE::Initialize() makes the object "SE" (kept across scene loads) with ten children
// "SE_audio" and puts it in SceneServices; until then every Play logs "SE not initialized!" and
// does nothing.
// Main thread only.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class SE : public engine::Component {
public:
    static constexpr int kPlayers = 10;

    struct Statics {
        std::vector<engine::Ref<engine::AudioSource>> audios;
        std::map<std::string, engine::AudioClipPtr> clips;
    };
    static Statics& statics();
    // The World's players (SceneServices), or nullptr before Initialize.
    static SE* instance();

    // Start-up: the players and the clip map from the asset library. Nothing when already done.
    static void Initialize();
    // The same with the clips given (tools and tests without a library).
    static void Initialize(const std::vector<engine::AudioClipPtr>& clips);

    // Volume 1, pitch 1.
    static void Play(const std::string& id);
    // Volume 1, pitch uniformly random in [0.8, 1.2].
    static void PlayR(const std::string& id);
    // Volume `vol`, pitch uniformly random in [0.8, 1.2].
    static void PlayRV(const std::string& id, float vol);
    // Volume `vol`, pitch `pit`.
    static void PlayPV(const std::string& id, float vol, float pit);
    static void Play(const std::string& id, float vol, float pit);
};
