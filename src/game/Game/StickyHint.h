#pragma once
// Tells the player, the first time ever that a food sticks to the pan (bacon does when it lies
// still on a dry pan), that it sticks and how to free it: a dialogue message ("Hint_Sticky"),
// shown once per installation (the flag "Stuck").
#include "engine/core/Component.h"

class StickyHint : public engine::Component {
public:
    void Update() override;

private:
    bool told = false;
};
