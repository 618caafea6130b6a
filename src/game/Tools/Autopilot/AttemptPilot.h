#pragma once
// Plays one attempt through the pointer alone, from what it sees (PilotView): it fries each side
// of every food until it looks cooked, tosses the foods that need flipping one at a time (or a
// few together when they lie too close to be parted), and once the dish has come serves them
// onto it, aimed at its centre.
//
// A toss: pick the food and a direction u in which that food lies farthest back, so that it is
// the first to pass the rim; carry the pan (gently, so nothing slides off) to where the jerk must
// start for the food to leave at the wanted spot; let everything come to rest; jerk along u until
// it leaves; then
//   - a flip: stop and catch it (the pan under where it comes down), then bring the foods back
//     over the fire. It leaves on the side of the pan away from the stove's centre, so the rim's
//     tilt and its spin turn it the same way: about half a turn, the other face up.
//   - a serve: it leaves so that it comes down on the dish's centre; the pan slows to the speed
//     the other foods have taken on (so they do not slide after it) and glides out from under it.
//
// Tick() once per frame, before the frame runs; it drives the hand and never touches the game.
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/Tools/Autopilot/HumanLimits.h"
#include "game/Tools/Autopilot/PilotView.h"
#include "game/Tools/Autopilot/TossModel.h"

class PointerHand;

class AttemptPilot {
public:
    // Tells what it decides ("toss Egg#0 ...").
    std::function<void(const std::string&)> log;

    // Looks at `view` and moves `hand` for this frame.
    void Tick(const PilotView& view, PointerHand& hand, float dt);
    // Forgets the attempt (what it has learned about the foods stays).
    void Reset();
    // The phase it is in, for logs ("hold", "approach" ...).
    const char* PhaseName() const;

    // What it has learned about each kind of food, kept across attempts.
    TossModel model;

    // A person's limits (off: the pilot sees at once and times exactly). Seeing late, it cannot
    // wait to see a flip's food leave before it stops: it stops the jerk where the food should
    // have left, give or take the person's timing.
    void SetHuman(const HumanLimits& limits);

private:
    enum class Phase { Wait, Hold, Approach, Rest, Unstick, Jerk, Flight, Retreat };
    enum class Aim { Flip, Serve };

    struct Plan {
        Aim aim = Aim::Flip;
        int target = -1;            // the food aimed with
        std::vector<int> group;     // the foods that will leave together (target included)
        glm::vec2 u{1, 0};          // jerk direction
        glm::vec3 start{0};         // where the pan must be when the jerk begins
        float slide = 0;            // how far the target slides back to the rim
        float lastSlide = 0;        // ...and the last food of the toss
        float drag = 0;             // ...and how far it is dragged along u meanwhile
        glm::vec3 leaveAt{0};       // where it should leave the pan
        glm::vec3 landAt{0};        // where it should come down
        float margin = 0;           // how surely it lands with the wanted face (up to 1)
        bool here = false;          // tossed from where the pan is
    };

    // What the pilot remembers of each food during the attempt.
    struct Memo {
        float downCooked = 0;
        float sinceProgress = 0;  // seconds since the side frying looked more done
        float doneFor = 0;        // seconds since the side frying looked done
        float frying = 0;         // seconds the side has faced the pan
        bool fromRaw = true;      // ...and it was raw when it turned to it
        bool faceUp = true;
    };

    // One toss watched from jerk to landing, to learn from.
    struct Watch {
        bool active = false;
        int food = -1;
        std::string kind;
        glm::vec3 startWorld{0};
        glm::vec2 u{1, 0};
        float dragPredicted = 0;
        bool left = false;
        glm::vec3 leftAt{0};
        bool faceUpBefore = true;
        float leavingSeen = 0;
        std::vector<glm::vec3> airVelocities;
    };

    // What Tick does every frame before the phase's own step: what is seen of each food's frying,
    // whether the pan follows the hand, and a watched toss leaving the pan.
    void Remember(const PilotView& view, float dt);
    void CheckPanFollows(const PilotView& view, PointerHand& hand);
    void WatchLeaving(const PilotView& view);
    // Drops whatever toss was under way and waits afresh; what is known of the foods stays.
    void CallOff();
    void EnterPhase(Phase next);

    // One step of each phase, run by Tick while the pilot is in it.
    void Wait(const PilotView& view, PointerHand& hand, float dt);
    void Hold(const PilotView& view, PointerHand& hand, float dt);
    void Approach(const PilotView& view, PointerHand& hand, float dt);
    // Once the foods lie still, plans the toss again from where they are and jerks.
    void Rest(const PilotView& view, PointerHand& hand);
    void Unstick(const PilotView& view, PointerHand& hand, float dt);
    void Jerk(const PilotView& view, PointerHand& hand, float dt);
    void Flight(const PilotView& view, PointerHand& hand, float dt);
    void Retreat(const PilotView& view, PointerHand& hand, float dt);

    // Whether a food of the planned toss sticks to the pan.
    bool GroupSticks(const PilotView& view) const;
    // Starts watching the aimed food and jerking (a person's stop drawn now).
    void BeginJerk(const PilotView& view);
    // Whether every food of the toss is off the pan and past its lip (or a person would stop).
    bool GroupGone(const PilotView& view) const;
    // After a flip, catches; after a serve, glides out from under at the speed the others keep.
    void EndJerk(const PilotView& view, PointerHand& hand, float dt);
    // How far from the pan's centre the nearest food of a serve comes down.
    float NearestLanding(const PilotView& view) const;
    // The fastest the gliding pan may go and still stop within its reach.
    float StoppingSpeed(const PilotView& view) const;

    // The best toss to make now; `here`: from where the pan is, without carrying the foods first.
    bool Choose(const PilotView& view, Aim aim, bool here, Plan& plan) const;
    bool PlanFor(const PilotView& view, Aim aim, int target, glm::vec2 u, bool here, Plan& plan, float& cost) const;
    // PlanFor's steps, for one aimed food in one direction (the Trial).
    struct Trial;
    // The foods that leave with the aimed one (false when one of them must not go).
    bool GatherGroup(Trial& t) const;
    // The face a food comes down with, in the worst of a few errors in its spin and flight time:
    // how far past the edge it turns (1: exactly the other face up, -1 not at all).
    float Turned(const Trial& t, const PilotView::FoodView& f, float slide, const glm::vec3& leaveAt, float seconds,
                 bool wantUp) const;
    // Whether the pan can start a toss at `start` and go on as far as the toss carries it.
    bool Reachable(const Trial& t, const glm::vec3& start) const;
    // For a flip from `start`: the worst margin over the foods of the toss that want turning.
    float FlipMargin(const Trial& t, const glm::vec3& start) const;
    // A flip from where the pan is, a flip from the best spot to start from, a serve onto the
    // dish: where the toss starts, leaves and lands, and its cost; false when it will not do.
    bool FlipHere(Trial& t, float& cost) const;
    bool FlipFromBestSpot(Trial& t, float& cost) const;
    bool ServeOnDish(Trial& t, float& cost) const;
    // Carries the pan toward `to` no faster than lets every food stay on it; true on arrival.
    bool Carry(const PilotView& view, PointerHand& hand, const glm::vec3& to, float dt, float maxSpeed = 3.0f);
    void Follow(const PilotView& view, PointerHand& hand, float dt);
    // Drags the pan by `delta` this frame (false when the hand could not move it).
    bool DragPan(PointerHand& hand, const glm::vec3& delta);
    void Learn(const PilotView& view);
    void Say(const std::string& text) const;
    // Abandons the toss being prepared and keeps from trying it the same way for a while.
    void GiveUp(const std::string& why);

    bool WantsToss(const PilotView::FoodView& f) const;
    bool MayToss(const PilotView::FoodView& f) const;
    // A food whose side has been done a while: better toss it with others than let it burn.
    bool Urgent(const PilotView::FoodView& f) const;
    // How long a side of the food's kind takes to fry from raw to cooked, as seen.
    float FryingSeconds(const PilotView::FoodView& f) const;
    bool ReadyToServe(const PilotView::FoodView& f) const;
    const PilotView::FoodView* FoodAt(const PilotView& view, int index) const;

    struct Avoid {
        int target;
        glm::vec2 u;
        float seconds;
    };
    std::vector<Avoid> avoid;
    Phase phase = Phase::Wait;
    Plan plan;
    Watch watch;
    std::map<int, Memo> memos;
    std::map<std::string, float> frying;  // by kind, kept across attempts
    float phaseTime = 0;     // seconds in the current phase
    float waitTime = 0;      // seconds the foods have lain still
    int refinements = 0;
    glm::vec3 lastDelta{0};
    float jerked = 0;        // distance of the jerk so far
    float jerkStop = 0;      // with a person's limits: where a flip's jerk stops
    HumanLimits human;
    std::mt19937 random;
    float retreatSpeed = 0;
    bool retreatKeepsFoods = false;  // foods stay on the pan while it glides from under a serve
    float lastFrameDt = 0;
    mutable std::string whyNot;  // why the last plan looked at would not do (for the log)
    // Whether the pan follows the hand: motion asked for and seen over the last few frames.
    glm::vec3 lastWanted{0}, lastPan{0};
    float wanted = 0, moved = 0;
    int checkFrames = 0;
    // Where on the pan the flying foods should come down (relative to its centre), chosen once
    // per flight away from the foods lying there.
    bool landingChosen = false;
    glm::vec3 landingOffset{0};
};
