// sound_gen: synthesizes every sound and music track of the game into Ogg Vorbis (or WAV) files.
//
//     sound_gen --manifest assets/audio/clips.json --out <asset root> [--only NAME]
//
// The manifest names each clip and the file it goes to (relative to the asset root); this tool
// knows how to make each name. Both must agree: a name without a recipe, a recipe without a
// manifest entry, or music loop points that differ from the rendered bars fail the run, so the
// build stops instead of shipping a silent or mis-looped asset. Output is deterministic.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "Effects.h"
#include "Music.h"
#include "OggWriter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavWriter.h"

namespace {

// Vorbis quality of the shipped clips: about 128 kbit/s for the stereo music.
constexpr float kOggQuality = 0.4f;
// The loudest sample an OGG clip may decode to (headroom for the codec's overshoot).
constexpr float kOggPeak = 0.95f;

// The file's name says the format: ".ogg" (what the game ships) or ".wav".
bool Write(const std::filesystem::path& path, const sg::Stereo& audio, int channels) {
    std::filesystem::create_directories(path.parent_path());
    std::vector<float> interleaved;
    interleaved.reserve(size_t(audio.Size()) * size_t(channels));
    for (int i = 0; i < audio.Size(); ++i) {
        interleaved.push_back(audio.left[size_t(i)]);
        if (channels == 2) interleaved.push_back(audio.right[size_t(i)]);
    }
    std::string error;
    if (path.extension() == ".ogg") {
        // Vorbis's reconstruction overshoots the source's peaks: a noisy clip near full scale
        // (the sizzle) would clip when decoded. The file is decoded again, and a clip whose
        // decoded peak goes beyond kOggPeak is turned down by as much and encoded anew.
        for (int pass = 0; pass < 3; ++pass) {
            if (!sg::WriteOgg(path.string(), interleaved, audio.Size(), channels, int(sg::kRate), kOggQuality, &error)) {
                std::fprintf(stderr, "sound_gen: cannot write %s: %s\n", path.c_str(), error.c_str());
                return false;
            }
            auto decoded = engine::AudioClip::Load(path.string());
            if (!decoded) {
                std::fprintf(stderr, "sound_gen: %s does not decode\n", path.c_str());
                return false;
            }
            float peak = 0;
            for (int64_t i = 0; i < decoded->Frames() * decoded->Channels(); ++i)
                peak = std::max(peak, std::fabs(decoded->Samples()[i]));
            if (peak <= kOggPeak) return true;
            for (float& v : interleaved) v *= kOggPeak / peak * 0.98f;
        }
        return true;
    }
    engine::WavWriter wav;
    if (!wav.Open(path.string(), int(sg::kRate), channels, &error)) {
        std::fprintf(stderr, "sound_gen: cannot write %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return wav.Write(interleaved.data(), audio.Size());
}

}  // namespace

int main(int argc, char** argv) {
    std::string manifestPath, outDir, only;
    // Reads flags and values in pairs. A last flag without a value is ignored, as is an unknown
    // flag along with its value; the test below then catches a path that was never set.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--manifest") manifestPath = argv[i + 1];
        else if (flag == "--out") outDir = argv[i + 1];
        else if (flag == "--only") only = argv[i + 1];
    }
    if (manifestPath.empty() || outDir.empty()) {
        std::fprintf(stderr, "usage: sound_gen --manifest clips.json --out DIR [--only NAME]\n");
        return 2;
    }
    std::ifstream file(manifestPath);
    // The final `false` turns off exceptions, so a missing file or broken JSON comes back as a
    // discarded value for the next test to report.
    const nlohmann::json manifest = nlohmann::json::parse(file, nullptr, false);
    if (manifest.is_discarded() || !manifest.contains("clips") || !manifest.contains("music")) {
        std::fprintf(stderr, "sound_gen: %s is not a clip manifest\n", manifestPath.c_str());
        return 1;
    }

    // The tables hold functions, not audio, so a sound is rendered only when its manifest entry is
    // reached and `--only` doesn't pay for the others.
    const std::map<std::string, std::function<sg::Sound()>> effects = {
        {"fail", sg::MakeFail},           {"success", sg::MakeSuccess},         {"flip", sg::MakeFlip},
        {"slap", sg::MakeSlap},           {"applause", sg::MakeApplause},       {"star", sg::MakeStar},
        {"point", sg::MakePoint},         {"OpenWindow", sg::MakeOpenWindow},   {"CloseWindow", sg::MakeCloseWindow},
        {"Button", sg::MakeButton},       {"Disabled", sg::MakeDisabled},       {"Sizzle", sg::MakeSizzleLoop},
        {"Typing", sg::MakeTypingLoop},
    };
    const std::map<std::string, std::function<sg::Track()>> music = {
        {"CookingTime", sg::MakeCookingTime},
        {"FryMe", sg::MakeFryMe},
    };

    bool ok = true;
    std::set<std::string> seen;
    for (const auto& entry : manifest["clips"]) {
        const std::string name = entry.value("id", ""), target = entry.value("file", "");
        // Recorded before the tests below, so an entry that `--only` skips still counts as present
        // in the checks at the end.
        seen.insert(name);
        auto recipe = effects.find(name);
        if (recipe == effects.end()) {
            std::fprintf(stderr, "sound_gen: no recipe for clip \"%s\"\n", name.c_str());
            ok = false;
            continue;
        }
        if (!only.empty() && only != name) continue;
        const sg::Sound sound = recipe->second();
        // Write stands to the left of `&&` so that it runs even after an earlier failure; the rest
        // of the clips are still made, and `ok` stays false.
        ok = Write(std::filesystem::path(outDir) / target, sound.audio, sound.channels) && ok;
    }
    for (const auto& entry : manifest["music"]) {
        const std::string id = entry.value("id", ""), target = entry.value("file", "");
        seen.insert(id);
        auto recipe = music.find(id);
        if (recipe == music.end()) {
            std::fprintf(stderr, "sound_gen: no recipe for music \"%s\"\n", id.c_str());
            ok = false;
            continue;
        }
        if (!only.empty() && only != id) continue;
        const sg::Track track = recipe->second();
        // A missing loop point reads as -1, which no rendered loop time can match, so it is
        // reported like a wrong one. The manifest needs 5 and 45 for CookingTime, 3.75 and 48.75
        // for FryMe.
        const double start = entry.value("loop_start", -1.0), end = entry.value("loop_end", -1.0);
        if (std::fabs(start - track.loopStart) > 1e-6 || std::fabs(end - track.loopEnd) > 1e-6) {
            std::fprintf(stderr, "sound_gen: \"%s\" loops %.6f..%.6f, the manifest says %.6f..%.6f\n", id.c_str(),
                         track.loopStart, track.loopEnd, start, end);
            // The track is still written below; the mismatch shows in the message and the exit
            // status.
            ok = false;
        }
        ok = Write(std::filesystem::path(outDir) / target, track.audio, 2) && ok;
    }
    // The reverse check, for recipes that the manifest doesn't name. It holds under `--only` too,
    // since `seen` covers the whole manifest.
    for (const auto& [name, recipe] : effects)
        if (!seen.count(name)) {
            std::fprintf(stderr, "sound_gen: clip \"%s\" is missing from the manifest\n", name.c_str());
            ok = false;
        }
    for (const auto& [name, recipe] : music)
        if (!seen.count(name)) {
            std::fprintf(stderr, "sound_gen: music \"%s\" is missing from the manifest\n", name.c_str());
            ok = false;
        }
    return ok ? 0 : 1;
}
