#pragma once
// The master output volume: the player's volume option times a ducking level that any part of
// the game can vote on (highest authority wins, default 1). A change of the resolved ducking
// level glides there at 1 per second of scaled game time; the option applies at once.
// Invariant after every change: master output volume == volume_option * volume.
//
// The state is the World's (static in spirit); the component, made by the scene's builder (one
// of the scene's services), only hosts the glide routine.
// Main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/GeneralAsset/Priority/PriorityGeneric.h"

class AudioManager : public engine::Component {
public:
    struct Statics {
        float volume_option = 1;                  // the options' volume, 0..1
        PriorityGeneric<float> volumes{1.0f};     // ducking votes
        float volume = 1;                         // ducking level in force
        float volume_target = 1;                  // resolved ducking level the glide heads for
    };
    // The current World's state.
    static Statics& statics();

    // The scene's host of the glide routine (SceneServices); nullptr, with the error
    // "AudioManager not found." once per World, when its builder made none.
    static AudioManager* instance();

    // Votes `volume` (ducking level, 0..1) under `id` with `authority`, re-resolves and glides.
    // Returns the glide's routine, or an empty handle when the level is already there.
    static engine::RoutineHandle SetVolume(const std::string& id, float volume, int authority);
    // Withdraws the vote of `id`; re-resolves and glides as SetVolume.
    static engine::RoutineHandle CancelVolume(const std::string& id);
    // The volume option (0, 0.25, 0.5, 0.75 or 1 from the options); applies at once while the
    // ducking level keeps gliding underneath.
    static void SetOption(float v);

    // Moves `volume` toward `volume_target` by one frame's scaled time per frame.
    engine::Routine CR_SetVolume();

private:
    static engine::RoutineHandle Glide();
    static void ApplyMaster();
};
