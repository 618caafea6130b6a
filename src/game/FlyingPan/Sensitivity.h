#pragma once
// The player's two control settings, kept under the local preference node "Sensitivity":
// `value` (key "value", default 0; nothing in the game reads it) and `jump` (key "jump",
// default 0; the toss subtracts (3 - jump) / 6, in integer arithmetic, from its pull-back).
// One in the scene (SceneServices::sensitivity); loads both keys when created.
#include <cstdint>

#include "engine/core/Component.h"

class Sensitivity : public engine::Component {
public:
    // The scene's settings, or nullptr.
    static Sensitivity* s();

    int32_t value = 0;
    int32_t jump = 0;

    void Awake() override;
    void LoadData();
    void SaveData() const;
};
