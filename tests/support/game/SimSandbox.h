#pragma once
// A test world holding the cooking scene (MainWorld, zoom off as in the scenario runner), with
// a few handles and helpers:
//     SimSandbox sim;                 // built, pan routine started, an attempt under way
//     Food* egg = sim.Place("Egg", {0, 1, 0});
//     sim.panDelta = {0.1f, 0, 0};    // the drag of every following frame
//     sim.Frames(30);
// Reports from the foods are recorded in `events` (name, food, frame).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/Scripts/Scene/MainWorld.h"
#include "support/TestWorld.h"

class Food;
class PanDeltaScript;  // support/game/PanDeltaScript.h
class Stage;

struct SimEvent {
    std::string name;
    Food* food;
    int frame;
};

class SimSandbox {
public:
    explicit SimSandbox(bool play = true, uint32_t seed = 1);
    ~SimSandbox();

    // Starts an attempt through the play controller, at a stage made in code with no foods of
    // its own (tests place theirs), and runs the frames until its start is over: fire, oil,
    // sound, and the vote "Game" that lets the pan move.
    void StartPlay();

    Food* Template(const std::string& kind);

    // A copy of the kind's template at `position`, started (and recorded by the play controller).
    Food* Place(const std::string& kind, glm::vec3 position, bool faceUp = true);

    void Frames(int n, double dt = 1.0 / 60.0);
    // Runs frames until `done` holds (at most `limit`); true when it did.
    bool RunUntil(const std::function<bool()>& done, int limit, double dt = 1.0 / 60.0);

    int Count(const std::string& name, const Food* food = nullptr) const;

    testing_support::TestWorld world;
    MainWorld::Handles scene;
    std::shared_ptr<Stage> stage;
    PanDeltaScript* script = nullptr;
    glm::vec3 panDelta{0};
    std::vector<SimEvent> events;
    int frame = 0;
};
