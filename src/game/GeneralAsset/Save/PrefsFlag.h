#pragma once
// What a "flag" node holds: a counter's name and count, stored as the text "<id>,<count>". The
// player's flags (Flags/Flag.h) are saved and loaded as this.
#include <cstdint>
#include <string>

struct PrefsFlag {
    std::string id;
    int32_t count = 0;
};
