#pragma once
// Tells the player, the first time ever that a food sticks to the pan (bacon does when it lies
// still on a dry pan), that it sticks and how to free it: a dialogue message ("Hint_Sticky"),
// shown once per installation (the flag "Stuck"). The scene's builder gives it the play
// controller and connects `tell` to the dialogue panel; unconnected, nothing is told yet.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Game;

class StickyHint : public engine::Component {
public:
    engine::Ref<Game> game;
    // Shows the message.
    std::function<void(const std::string& message)> tell;

    void Update() override;

private:
    bool told = false;
};
