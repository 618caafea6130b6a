#pragma once
// A request for music: which track (`id`, an id of BGM's entries, or "STOP" for silence), the
// group it belongs to (`tag`, for BGM::StopByTag), its level and the authority of its vote.
#include <memory>
#include <string>

#include "game/GeneralScripts/BGMAttribute.h"

struct BGMProfile {
    std::string id;  // a track id (BGMAttribute)
    std::string tag;
    float volume = 1;
    bool allowLoop = true;  // kept for the editor; nothing reads it
    int authority = 1;

    BGMProfile() = default;
    BGMProfile(std::string id, int authority) : id(std::move(id)), authority(authority) {}

    // The text a vote report shows for this profile: its track id.
    std::string ToString() const { return id; }
};
