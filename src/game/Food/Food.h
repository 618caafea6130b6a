#pragma once
// One piece of food in the scene and its own small hand-made simulation, one step per frame:
// it falls (17 units/s² times gravityFactor), spins, and casts a short ray downwards on the layer
// "Pan" to find what it lands on; on the pan it is dragged toward the pan's motion by friction,
// slides downhill, may stick, and is tossed off when it slides past 1.49 units from the pan's
// centre, with a speed 1.8 times its sliding speed and a spin that grows with its distance from
// the world origin. Every landing and launch is reported to the play controller at once.
// There is no bounce: landing sets the food onto the surface with its recorded face up.
//
// Units: world units, seconds, degrees. The food turns by angularVelocity * dt * 10 degrees per
// frame about its own axes.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}
class Deformable;
class FryingPan;
class Sizzle;

class Food : public engine::Component {
public:
    enum class State : int32_t { InAir = 0, OnPan = 1, OnDish = 2, OnGround = 3 };

    // Horizontal distance from the pan's position beyond which a food has slid over the rim.
    static constexpr float panRadius = 1.49f;
    // Below this height without a hit the food counts as on the ground (and is put at -4.4).
    static constexpr float groundHeight = -4.5f;

    // --- tuning, per food kind ---
    engine::Ref<engine::GameObject> model;  // the visible object (SetHidden re-skins it)
    std::string id = "Egg";                 // the kind, for lookups
    float kineticFCE = 1;      // kinetic friction against the pan, share of relative speed per second
    float staticFCE = 1;       // below this relative speed (times the pan's dryness) sticking builds up
    float flipFactor = 1;      // scales a toss's spin
    float oilFactor = 0;       // oil released into the pan while heated, level per 10 s (0: none)
    float gravityFactor = 1;   // scales gravity in the air
    float pullBackFactor = 1;  // how much a toss is pulled back against the sliding direction
    float burnFactor = 0.1f;   // browning speed (see Deformable::burnFactor)
    float stickSpeed = 0;      // sticking build-up per second at rest; 0 never sticks
    float stickLevel = 1;      // firmness once stuck: units of relative travel times 0.1; 0 for good
    int flipNum = 1;           // flips needed in a stage
    bool hasFace = false;      // has a distinguished top face (scored when it ends face up)
    bool faceUp = true;        // which face is up now; also the starting orientation
    std::vector<std::string> seasoningIDs;  // seasoning summoned at each counted flip, by index
    engine::Ref<engine::GameObject> shadow;
    int layerMask = 0;         // set by BeginSimulation: the layer "Pan" only

    // --- simulation state ---
    State state = State::InAir;
    glm::vec3 velocity{0};         // world units per second
    glm::vec3 angularVelocity{0};  // spin: Euler degrees / 10 per second, about the food's own axes
    float upRotationBias = 0;      // the food's yaw on the pan, degrees
    // The food's velocity in the pan's local frame, horizontal only (y = 0).
    glm::vec3 relativePanVelocity{0};
    bool isHeating = false;        // frying now (on the pan or in the open flame, fire on)
    bool isDirectFire = false;     // in the stove's open flame this frame
    int count_halfSpinInAir = 0;   // face changes during this flight
    engine::Ref<Sizzle> sizzle;

    // The deformation component on the same object (looked up once), or nullptr.
    Deformable* deformable();
    bool isStuckToPan() const { return stuckToPan; }
    float currentStickLevel() const { return currentStick; }
    float stuckRemaining() const { return stuck; }
    glm::vec3 slideForceNow() const { return slideForce; }
    engine::Collider* currentColliderNow() const { return currentCollider.get(); }

    // How far a toss is pulled back against the sliding direction, 0..1: the frame's drag
    // length `drag` (world units) times pullBackFactor times (oil * 10 + 1), less
    // (3 - jump) / 6 in integer arithmetic (1 for jump -8..-3, 0 for -2..8, -1 for 9..14).
    static float TossPull(float drag, float pullBackFactor, float oilLevel, int jump);

    // Starts the food: layer mask, deformable set-up, pan, then (after stopping every routine of
    // the food) the simulation and the heating routines. Called once per spawned food.
    void BeginSimulation();
    // Horizontal distance from the pan below 1.49.
    bool IsInsidePan() const;
    // The per-frame steps; called by the simulation routine.
    void PanCast();
    void SimulateInAir();
    void SimulateOnPan();
    // Shows the food cloaked (material "Cloak"): a locked stage's preview.
    void SetHidden();
    void SetupDeformable();
    // Back to the raw look (through the deformable).
    void TurnRaw();
    // Summons seasoningIDs[ind] at the food, when there is such an entry.
    void Season(int ind);
    // Destroys the food and its shadow and fails the attempt.
    void Die();
    // Makes the food's sizzle (from the template "Sizzle").
    void MakeSizzle();

    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Routine CR_Simulate();
    engine::Routine CR_Baking();
    void Launch();
    void LandOnSurface(const glm::vec3& point, const glm::vec3& normal);

    glm::vec3 lastRelativePanPosition{0};
    bool hasLastFrameData = false;
    glm::vec3 slideForce{0};
    float currentStick = 0;
    bool stuckToPan = false;
    float stuck = 0;
    glm::vec3 stuckPanPosition{0};
    glm::vec3 lastPos{0};
    engine::Ref<engine::Collider> currentCollider;
    engine::Ref<FryingPan> pan;
    engine::Ref<Deformable> deformableCache;
    bool deformableLooked = false;
};
