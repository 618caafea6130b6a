#pragma once
// The input blocker: a full-screen image in front of the whole interface, normally fully
// transparent, that swallows pointer presses while any block is in force. Blocks are votes
// (id -> level); the image is switched on while the highest level is at least 1. Panels block
// at level 1 under their name during their fades; BlockFor blocks as "Auto" and Enter() as
// "Default", both at level 2.
//
// After the last block ends the image keeps swallowing presses for kExitTail seconds more
// (IsBlocked() already reads false), so a tap that comes right after a fade is not taken by what
// is behind. A press on the blocker flashes it faintly white for a quarter second.
//
// One in the scene, on the object "Blocker_All" (the tutorial looks it up by that name).
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "game/GeneralAsset/Priority/Disjunction.h"

class UI_Blocker : public engine::Component, public engine::IPointerDownHandler {
public:
    // Scaled seconds between the last Exit and the image going away.
    static constexpr float kExitTail = 0.2f;
    // The flash: seconds, and its peak alpha (reached halfway).
    static constexpr float kFlashSeconds = 0.25f;
    static constexpr float kFlashPeak = 0.1f;

    // Enabled exactly while blocking; taken from the object when not set.
    engine::Ref<engine::Image> image;
    // The blocks: id -> level.
    Disjunction priority;

    // The scene's blocker (SceneServices), or nullptr.
    static UI_Blocker* instance();

    // Adds the block `id` at `level` (an id already present keeps its first level) and switches
    // the image to match the highest level.
    void Enter(int level, std::string_view id);
    void Enter() { Enter(2, "Default"); }
    // Removes the block `id`; the image follows kExitTail seconds later (Check).
    void Exit(std::string_view id);
    void Exit() { Exit("Default"); }
    // The image on exactly while the highest level is at least 1.
    void Check();
    // Any block of level 1 or more is in force (the votes, not the image).
    bool IsBlocked() const { return priority.highestLevel >= 1; }
    // Blocks as "Auto" for `seconds` of game time; the handle ends when the block is lifted.
    engine::RoutineHandle BlockFor(float seconds);

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    engine::Routine CR_Flash();
    engine::Routine CR_BlockFor(float seconds);
    void ShowImage(bool on);
};
