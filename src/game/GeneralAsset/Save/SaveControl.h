#pragma once
// The save lock: while any holder is present, writes to the preference tree are deferred
// (Prefs::LockWriting); when the last holder leaves, one tree write puts everything in place.
// Holders are ids at level 2 (the job queue holds "ModalThread" while it has jobs).
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/GeneralAsset/Priority/Disjunction.h"

class SaveControl : public engine::Component {
public:
    // The holders of the save lock by id.
    Disjunction lockPriority;

    // The scene's SaveControl (SceneServices); nullptr, with the error "SaveControl not found." once per World,
    // when its builder made none.
    static SaveControl* instance();

    // Adds `id` as a holder (level 2), then locks or unlocks writing to match.
    static void Lock(std::string_view id);
    // Removes `id`, then locks or unlocks writing to match.
    static void Unlock(std::string_view id);

    // The holders as text, e.g. "->[ModalThread, 2]".
    std::string GetStatus() const { return lockPriority.GetStatus(); }

    // The level SaveControl adds its holders at.
    static constexpr int32_t kLockLevel = 2;

private:
    void Apply();
};
