#pragma once
// The game's state as the headless player reports it at the end of a run (the "final" line of
// docs/play-script.md): the panels shown, the stage select's page, every stage with its record,
// the flags, the options, the language, the time scale, slow motion and the attempt.
#include <nlohmann/json_fwd.hpp>

class PlayState {
public:
    static nlohmann::ordered_json Final();
};
