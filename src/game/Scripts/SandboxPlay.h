#pragma once
// Free play in the cooking sandbox, for the window: an attempt runs from the start (fire on,
// pan free to move, oil in the pan, an egg dropping in), and keys drive it:
//   1 .. 9   drop a food of the library's kind in that place onto the pan
//   R        reset: foods gone, pan back to the middle, a fresh attempt
//   F        the fire on or off (the flames show it)
// When an attempt ends (a food fell, or every food was served on the dish), a fresh one starts
// a moment later (1.2 s after a fall, 2 s after serving).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/Scripts/MainWorld.h"

class Food;

class SandboxPlay : public engine::Component {
public:
    MainWorld::Handles scene;
    // Oil in the pan at the start of an attempt, 0..1.
    float startOil = 0.25f;
    // Dropped onto the pan at the start of every attempt.
    std::vector<std::string> startFoods{"Egg"};

    // Puts a food of `kind` (a library id) above the pan and lets it fall; null for an
    // unknown kind.
    Food* Drop(const std::string& kind);
    // Drops the library's `index`-th kind (0-based); null when there is none.
    Food* DropKind(int index);
    // A fresh attempt: every food gone, the pan back, the dish away.
    void Reset();
    void SetFire(bool on);
    bool fireOn() const;

    void Start() override;
    void Update() override;

private:
    void BeginAttempt();
    int drops = 0;
    bool attemptRunning = false;
};
