/*
 * Turns music requests into one current track. The static calls find the scene's BGM, change the
 * votes in priority and call Apply, which compares the winning profile with currentInstance and
 * keeps, fades or replaces the track. ShiftVolume and SetPitch bypass the votes and touch only the
 * current instance, so they do not carry over to the next track.
 */
#include "game/GeneralScripts/BGM.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/GeneralScripts/BGMInstance.h"
#include "game/Services/Instance.h"

BGM* BGM::instance() { return OptionalInstance(&SceneServices::bgm); }

void BGM::Play(const std::string& id, int authority) { Play(std::make_shared<BGMProfile>(id, authority)); }

void BGM::Play(std::shared_ptr<BGMProfile> profile) {
    BGM* bgm = instance();
    if (!bgm) {
        engine::Log::Warning("BGM not initialized!");
        return;
    }
    if (!profile) return;
    // Copied out first, because the same call that uses the id moves the profile away.
    const std::string id = profile->id;
    const int authority = profile->authority;
    bgm->priority.Add(id, std::move(profile), authority);
    bgm->Apply();
}

void BGM::Stop(const std::string& id) {
    BGM* bgm = instance();
    if (!bgm) {
        engine::Log::Warning("BGM not initialized!");
        return;
    }
    if (id.empty())
        bgm->priority.Clear();
    else
        bgm->priority.Remove(std::string_view(id));
    bgm->Apply();
}

void BGM::StopByTag(const std::string& tag) {
    BGM* bgm = instance();
    if (!bgm) {
        engine::Log::Warning("BGM not initialized!");
        return;
    }
    if (tag.empty())
        bgm->priority.Clear();
    else
        bgm->priority.Remove([&tag](const std::shared_ptr<BGMProfile>& p) { return p && p->tag == tag; });
    bgm->Apply();
}

void BGM::ShiftVolume(float v) {
    BGM* bgm = instance();
    if (!bgm) return;
    if (BGMInstance* current = bgm->currentInstance.get()) current->volume_target = v;
}

void BGM::SetPitch(float p) {
    BGM* bgm = instance();
    if (!bgm) return;
    if (BGMInstance* current = bgm->currentInstance.get()) {
        current->audios()[0]->SetPitch(p);
        current->audios()[1]->SetPitch(p);
    }
}

const BGM::Entry* BGM::GetEntry(const std::string& id) {
    BGM* bgm = instance();
    if (!bgm) return nullptr;
    // The pointer returned leads into entries, so it holds only until that vector is changed.
    for (const Entry& entry : bgm->entries)
        if (entry.id == id) return &entry;
    return nullptr;
}

engine::AudioClipPtr BGM::GetClip(const std::string& id) {
    const Entry* entry = GetEntry(id);
    return entry ? entry->clip : nullptr;
}

void BGM::Apply() {
    const std::shared_ptr<BGMProfile> p = priority.GetValue();
    BGMInstance* current = currentInstance.get();
    // A destroyed instance counts as none, so a vote for the same id starts a fresh track.
    if (current && current->IsDestroyed()) current = nullptr;
    if (!p) {
        // currentInstance keeps pointing at the fading track, which lets a quick replay find and
        // revive it below.
        if (current) current->FadeOut();
        return;
    }
    if (current && current->id == p->id) {
        // volume_target is left alone unless the track is fading, so a level set by ShiftVolume
        // survives a repeated vote.
        current->volume_raw = p->volume;
        // A track asked for again while it is still fading out (stopped and replayed within
        // the 0.1 s fade) keeps playing instead of dying with its fade.
        if (current->isFadingOut) {
            current->isFadingOut = false;
            current->volume_target = p->volume;
        }
        return;
    }
    if (current) current->FadeOut();
    // The old track is already fading here, so "STOP", an empty id and an id missing from the
    // table all end in silence. The other votes stay: once "STOP" is withdrawn, the next Apply
    // follows whichever of them wins.
    if (p->id == "STOP" || p->id.empty()) return;
    const Entry* entry = GetEntry(p->id);
    if (!entry) return;

    engine::GameObject* object = engine::GameObject::Create("BGMInstance", &transform());
    auto* track = object->AddComponent<BGMInstance>();
    object->name = "BGM_" + p->id;
    currentInstance = track;
    track->id = p->id;
    track->SetClip(entry->clip);
    track->loop_start = entry->loop_start;
    track->loop_end = entry->loop_end;
    track->volumeFactor = entry->volume;
    track->volume_target = p->volume;
    track->Play();
}
