#pragma once
// The game's fixed numbers and the few tiny formulas built on them: the food simulation's
// constants (fall speed, spin speed and limit), doneness (burn and its three displayed steps),
// and the score values (score parts, stars, the open-flame multiplier).
#include <glm/glm.hpp>

class CNS {
public:
    // Gravity on a food in the air, world units per second squared (times the food's
    // gravityFactor).
    static constexpr float foodFallSpeed = 17.0f;
    // A food turns by angularVelocity * dt * foodRotateSpeed degrees per frame.
    static constexpr float foodRotateSpeed = 10.0f;
    // The longest spin vector a toss may give.
    static constexpr float angularVelocityLimit = 120.0f;

    // Score parts: per share of cooked / burned / raw points, for lying centred, per food face up.
    static constexpr int score_cooked = 100;
    static constexpr int score_burned = -50;
    static constexpr int score_raw = -50;
    static constexpr int score_center = 50;
    static constexpr int score_facingUp = 5;

    // Developer switches read by the message system; nothing in the game sets them.
    static inline bool debugSkip = false;
    static inline bool fastforward = false;

    // Doneness gained per second: the food's rate times the fire's.
    static float CalculateBurn(float factor_food, float rate_fire) { return factor_food * rate_fire; }
    // Doneness as shown: 0, 0.5 or 1 (twice the value rounded half to even, halved),
    // so 0.25 -> 0, 0.26 -> 0.5, 0.75 -> 1.
    static float RoundBurn(float org);
    // Distance ignoring height.
    static float FlatDist(const glm::vec3& a, const glm::vec3& b);
    // 0 below 50, 1 below 100, 2 below 150, else 3.
    static int Score2Stars(float score);
    // The score multiplier for `seconds` of open flame: 1 + 0.02 * seconds, in double so that the
    // total rounds as the exact product would (2.5 s on a 150 gives 157.5, which goes to 158; the
    // product in float is just below the half).
    static double DirectFireTime2Multiplier(double seconds) { return 1.0 + 0.02 * seconds; }
    // Round half to even ("nearest" of the scores): 2.5 -> 2, 3.5 -> 4.
    static int Nearest(double value);
};
