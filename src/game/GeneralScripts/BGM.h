#pragma once
// Background music by vote. Requests are BGMProfiles voted under their id with their authority;
// the winning profile decides which track plays (none, or "STOP": silence). A change of winner
// fades the old track out in 0.1 s while the new one fades in from 0, each a BGMInstance child.
//
// One BGM component lives in the scene (SceneServices); the static entry points log
// "BGM not initialized!" and do nothing while there is none. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/GeneralAsset/Priority/PriorityGeneric.h"
#include "game/GeneralScripts/BGMAttribute.h"
#include "game/GeneralScripts/BGMProfile.h"

class BGMInstance;

class BGM : public engine::Component {
public:
    // One track of the music table.
    struct Entry {
        std::string id;
        engine::AudioClipPtr clip;
        float loop_start = 0;  // seconds
        float loop_end = 0;    // seconds; beyond 2 s
        float volume = 1;      // per-track level factor
    };

    // The music table, set by whoever builds the scene (see LoadEntries).
    std::vector<Entry> entries;
    // The music level factor.
    float volume = 0.7f;
    // The instance last started (it may be fading out).
    engine::Ref<BGMInstance> currentInstance;
    // The music votes.
    PriorityGeneric<std::shared_ptr<BGMProfile>> priority;

    // The scene's BGM (SceneServices), or nullptr.
    static BGM* instance();

    // Votes a profile with that id and authority (other fields at their defaults).
    static void Play(const std::string& id, int authority);
    // Votes `profile` under its id with its authority, then Apply().
    static void Play(std::shared_ptr<BGMProfile> profile);
    // Empty id: withdraws every vote; otherwise that id's vote. Then Apply().
    static void Stop(const std::string& id = {});
    // Empty tag: withdraws every vote; otherwise every profile with that tag. Then Apply().
    static void StopByTag(const std::string& tag);
    // The current instance glides to level `v`.
    static void ShiftVolume(float v);
    // Sets the pitch of both players of the current instance.
    static void SetPitch(float p);
    // The first entry (or its clip) with that id; nullptr when there is none.
    static const Entry* GetEntry(const std::string& id);
    static engine::AudioClipPtr GetClip(const std::string& id);

    // Makes the music follow the winning vote (see the class comment).
    void Apply();

    // The music table of a clip manifest (assets/audio/clips.json, "music": id, file,
    // loop_start, loop_end, volume), files looked up under `roots` in order. The clips are
    // streamed from their files (nothing is decoded ahead). Entries whose file
    // cannot be loaded, or whose fields are not of their kind (a text for a number, a number
    // beyond a float), are left out with an error in the log.
    static std::vector<Entry> LoadEntries(const std::string& manifestPath, const std::vector<std::string>& roots);
    // The game's music table: assets/audio/clips.json found under the asset roots
    // (engine::AssetRoots), its files under the same roots. Without the manifest, an error in
    // the log and no entries (the game plays on, silent).
    static std::vector<Entry> LoadGameEntries();
    // The same from the manifest's text; `where` names it in the messages.
    static std::vector<Entry> ParseEntries(std::string_view text, const std::vector<std::string>& roots,
                                           const std::string& where);
};
