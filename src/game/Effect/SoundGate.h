#pragma once
// The simulation's sound effects by name, played through the sound-effect players (SE) once
// they have been set up; headless runs without them stay quiet instead of warning at every
// landing. Every request is also remembered (per World, newest last, at most 64) so tests and
// replays can see what would have sounded.
#include <string>
#include <vector>

class SoundGate {
public:
    struct Played {
        std::string id;
        float volume;
        float pitch;  // 0 means "random in [0.8, 1.2]"
    };

    // Volume `vol`, pitch chosen at random in [0.8, 1.2] by the player.
    static void PlayRV(const std::string& id, float vol);
    // Volume `vol`, pitch `pit`.
    static void PlayPV(const std::string& id, float vol, float pit);

    static const std::vector<Played>& History();
};
