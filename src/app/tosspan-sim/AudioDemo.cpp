// tosspan-sim audio-demo OUT.wav
// Renders the game's music and sound effects offline into a WAV file for listening, through
// the same mixer, music looping and effect pool the game uses:
//   0 s     "CookingTime" starts (its loop hands over at 45 s)
//   70 s    "FryMe" takes over (the old track fades out as the new one fades in)
//   72 s    the frying sizzle comes in under it, then every effect in turn, 1.3 s apart,
//           at the volume and pitch the game plays it with, and a line of dialogue typing
//   ~94 s   end
// Prints when each music hand-over happened, on the audio clock.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OfflineAudioDevice.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/GeneralScripts/BGM.h"
#include "game/GeneralScripts/BGMInstance.h"
#include "game/GeneralScripts/SE.h"
#include "game/Services/SceneServices.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

struct Cue {
    double atSeconds;
    std::function<void()> run;
};

std::vector<std::string> RootStrings() {
    std::vector<std::string> roots;
    for (const auto& root : engine::AssetRoots()) roots.push_back(root.string());
    return roots;
}

// The effect clips of the manifest, found under the asset roots.
std::vector<engine::AudioClipPtr> LoadEffects(const std::string& manifestPath) {
    std::vector<engine::AudioClipPtr> clips;
    std::ifstream file(manifestPath);
    const nlohmann::json manifest = nlohmann::json::parse(file, nullptr, false);
    if (manifest.is_discarded() || !manifest.contains("clips")) return clips;
    for (const auto& entry : manifest["clips"]) {
        const std::string id = entry.value("id", ""), relative = entry.value("file", "");
        const std::filesystem::path path = engine::FindAsset(relative);
        if (path.empty()) {
            std::fprintf(stderr, "tosspan-sim audio-demo: %s not found (was the build's sound step run?)\n",
                         relative.c_str());
            continue;
        }
        if (auto clip = engine::AudioClip::Load(path.string(), id)) clips.push_back(clip);
    }
    return clips;
}

engine::AudioClipPtr Find(const std::vector<engine::AudioClipPtr>& clips, const std::string& name) {
    for (const auto& clip : clips)
        if (clip->Name() == name) return clip;
    return nullptr;
}

}  // namespace

int RunAudioDemo(int argc, char** argv) {
    if (argc != 1 || argv[0][0] == '-') {
        std::fprintf(stderr, "usage: tosspan-sim audio-demo OUT.wav\n");
        return 2;
    }
    const std::string outPath = argv[0];
    const std::filesystem::path manifest = engine::FindAsset("audio/clips.json");
    if (manifest.empty()) {
        std::fprintf(stderr, "tosspan-sim audio-demo: audio/clips.json not found in the asset folders\n");
        return 1;
    }

    engine::World world;
    auto& audio = engine::AudioSystem::Current();
    std::string error;
    if (!audio.Offline()->StartRecording(outPath, &error)) {
        std::fprintf(stderr, "tosspan-sim audio-demo: cannot write %s: %s\n", outPath.c_str(), error.c_str());
        return 1;
    }

    BGM* bgm = engine::GameObject::Create("BGM")->AddComponent<BGM>();
    SceneServices::Current().bgm = bgm;
    bgm->entries = BGM::LoadEntries(manifest.string(), RootStrings());
    const std::vector<engine::AudioClipPtr> effects = LoadEffects(manifest.string());
    if (bgm->entries.size() < 2 || effects.empty()) {
        std::fprintf(stderr, "tosspan-sim audio-demo: the music or the effects are missing\n");
        return 1;
    }
    SE::Initialize(effects);

    auto* sizzle = engine::GameObject::Create("SizzleSound")->AddComponent<engine::AudioSource>();
    sizzle->SetClip(Find(effects, "Sizzle"));
    sizzle->SetLoop(true);
    auto* typing = engine::GameObject::Create("Typing")->AddComponent<engine::AudioSource>();
    typing->SetClip(Find(effects, "Typing"));
    typing->SetLoop(true);

    std::vector<Cue> cues = {
        {0.0, [] { BGM::Play("CookingTime", 1); }},
        {70.0, [] { BGM::Play("FryMe", 1); }},
        {70.0, [] { BGM::Stop("CookingTime"); }},
        {72.0, [&] {
             sizzle->SetVolume(0.35f);
             sizzle->Play();
         }},
    };
    // Every effect, as the game plays it.
    const std::vector<std::function<void()>> shots = {
        [] { SE::PlayPV("flip", 1, 1.5f); },  [] { SE::PlayRV("slap", 0.1f); },   [] { SE::Play("point"); },
        [] { SE::Play("star"); },             [] { SE::Play("OpenWindow"); },     [] { SE::Play("Button"); },
        [] { SE::Play("Disabled"); },         [] { SE::Play("CloseWindow"); },    [] { SE::Play("fail"); },
        [] { SE::Play("success"); },          [] { SE::Play("applause"); },
    };
    for (size_t i = 0; i < shots.size(); ++i) cues.push_back({73.5 + 1.3 * double(i) + (i >= 9 ? 1.5 : 0), shots[i]});
    // A few rows of the result screen: "point" every 0.2 s.
    for (int i = 0; i < 4; ++i) cues.push_back({89.5 + 0.2 * i, [] { SE::Play("point"); }});
    // Dialogue typing: the blip loop at full level on letters, silent on spaces.
    const std::string line = "But the spatula flew away!";
    cues.push_back({91.0, [&] {
                        typing->SetVolume(1);
                        typing->Play();
                    }});
    for (size_t i = 0; i < line.size(); ++i)
        cues.push_back({91.0 + 0.02 * double(i), [&, i] { typing->SetVolume(line[i] == ' ' ? 0.0f : 1.0f); }});
    cues.push_back({91.0 + 0.02 * double(line.size()), [&] { typing->Stop(); }});
    const double end = 94.0;

    size_t nextCue = 0;
    std::sort(cues.begin(), cues.end(), [](const Cue& a, const Cue& b) { return a.atSeconds < b.atSeconds; });
    int lastIndex = -1;
    std::string lastTrack;
    for (int frame = 0; world.time.unscaledTime < end; ++frame) {
        while (nextCue < cues.size() && cues[nextCue].atSeconds <= world.time.unscaledTime + 1e-9)
            cues[nextCue++].run();
        world.Step(kStep);
        if (BGMInstance* current = bgm->currentInstance.get()) {
            if (current->id == lastTrack && current->currentIndex != lastIndex)
                std::printf("%8.3f s  %s: loop hand-over to player %d (position %.3f s)\n", audio.DspTime(),
                            current->id.c_str(), current->currentIndex, current->currentTime);
            if (current->id != lastTrack)
                std::printf("%8.3f s  %s starts\n", audio.DspTime(), current->id.c_str());
            lastTrack = current->id;
            lastIndex = current->currentIndex;
        }
    }
    audio.Offline()->StopRecording();
    std::printf("wrote %s: %.1f s, 48 kHz stereo\n", outPath.c_str(), audio.DspTime());
    return 0;
}
