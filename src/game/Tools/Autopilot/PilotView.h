#pragma once
// What the autopilot sees of an attempt in one frame, the way a player watches the screen: where
// each food lies and how it moves, which face is up, how many flips it still needs, how done
// each of its sides looks (the colour shown: raw, cooked or burned), whether it sticks to the
// pan; where the pan and the dish are. Read from the scene, never written back.
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/Food/Food.h"

struct PilotView {
    struct FoodView {
        Food* food = nullptr;
        int index = 0;             // place in the attempt (spawn order)
        std::string kind;
        Food::State state = Food::State::InAir;
        glm::vec3 position{0};     // world
        glm::vec3 velocity{0};     // world units per second
        glm::vec3 relative{0};     // position minus the pan's, y = 0
        glm::quat rotation{1, 0, 0, 0};  // how it lies (world)
        glm::vec3 spin{0};         // how fast it turns in the air (its angular velocity)
        bool faceUp = true;
        bool hasFace = false;
        int flipsNeeded = 0;       // flips still to count
        bool stuck = false;        // glued to the pan
        // Share of each side's points shown cooked or burned (0..1), and shown burned. The side
        // facing the pan is the one frying now.
        float downCooked = 0, upCooked = 0;
        float downBurned = 0, upBurned = 0;
        bool onPan() const { return state == Food::State::OnPan; }
        bool inAir() const { return state == Food::State::InAir; }
    };

    bool inGame = false;       // an attempt runs and the pan may move
    bool panFree = false;      // the pan follows the drag now
    glm::vec3 pan{0};
    glm::vec3 panVelocity{0};  // world units per second
    float oil = 0;             // the oil in the pan (0 dry .. 1 full: slippery)
    bool dishBrought = false;  // the dish has slid in
    bool dishActive = false;
    glm::vec3 dish{0};
    std::vector<FoodView> foods;

    // Looks at the current World's attempt.
    static PilotView Look();

    int CountInAir() const;
    int CountOnPan() const;
    const FoodView* Find(const Food* food) const;
};
