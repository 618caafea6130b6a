#pragma once
// The autopilot's rule of thumb for a toss, the way a player learns how foods fly. A toss is a
// jerk of the pan at a steady speed along a direction u: every food slides back (along -u)
// relative to the pan, dragged along by friction, and the first one to pass the rim leaves it
// there, pulled back over the pan: it flies up and along u, and comes down about where the
// pan's centre was. What the model knows (in world units and seconds):
//   - how far back a food must slide to pass the rim, from where it lies on the pan;
//   - how far the friction drags it forward (along u, in the world) before it gets there;
//   - how far along u it flies before it lands on something lower or higher than its start.
// The numbers it starts from are guesses; Learn() corrects them, per food kind, from the tosses
// it has watched.
#include <map>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class TossModel {
public:
    // The pan's speed during a jerk, world units per second.
    static constexpr float kJerkSpeed = 15;
    // Where a food leaves the pan: this far from the pan's centre.
    static constexpr float kRimRadius = 1.49f;

    // What the model has learned about one kind of food.
    struct Kind {
        float friction = 4;      // how fast a sliding food takes on the pan's speed, 1/s
        float gravity = 17;      // its fall, world units per second squared
        float dragBias = 0;      // measured drag before leaving minus the predicted one
        float flightBias = 0;    // measured flight along u minus the predicted one
        float spin = 2;          // spin per unit of distance from the stove's centre and of speed
        int tosses = 0;          // tosses watched
    };

    // How far (world units) a food lying at `relative` (to the pan's centre, horizontal) must
    // slide along -u before it passes the rim; a large number when it never does.
    static float SlideToRim(glm::vec2 relative, glm::vec2 u);
    // How far friction drags that food along u before it leaves, in a jerk at kJerkSpeed.
    float DragBeforeLeaving(const std::string& kind, float slide) const;
    // Its speed relative to the pan when it leaves.
    float LeavingSpeed(const std::string& kind, float slide) const;
    // How far along u it flies from where it leaves until it is `drop` lower than it left, and
    // for how long (seconds).
    float FlightAlong(const std::string& kind, float leavingSpeed, float drop) const;
    float FlightTime(const std::string& kind, float leavingSpeed, float drop) const;
    // How a food will lie when it comes down: it lies flat now as `rotation` (face up or not),
    // leaves the rim at `leaveAt` (world) tilted toward the pan's centre (`toPan`, horizontal),
    // turns in the air at the spin a leaving speed `leaving` gives it there (times `spinScale`,
    // to allow for error), for `seconds`. Returns the height of its top face's normal when it
    // lands: above 0 it lands face up.
    float LandingUp(const std::string& kind, const glm::quat& rotation, bool faceUp, const glm::vec3& leaveAt,
                    const glm::vec3& toPan, float leaving, float seconds, float spinScale, float frameSeconds) const;
    // The ballistic landing point, `drop` below the start, of a flight seen now.
    glm::vec3 Landing(const std::string& kind, const glm::vec3& position, const glm::vec3& velocity,
                      float landingHeight) const;

    // Learns from a toss: the drag before leaving and the flight along u as predicted and as
    // seen, and the fall seen in the air (world units per second squared; 0 when not seen).
    void Learn(const std::string& kind, float dragPredicted, float dragSeen, float flightPredicted,
               float flightSeen, float gravitySeen);
    // Learns the kind's spin from one seen just after it left (its angular velocity, where it
    // left, its speed then).
    void LearnSpin(const std::string& kind, const glm::vec3& spinSeen, const glm::vec3& leftAt, float leavingSpeed);
    // Learns how strongly the pan drags the kind along (oil makes it slip) from the speed it left
    // with after sliding `slide` to the rim in a jerk.
    void LearnFriction(const std::string& kind, float slide, float leavingSpeed);

    const Kind& Of(const std::string& kind) const;

private:
    std::map<std::string, Kind> kinds;
};
