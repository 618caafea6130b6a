/*
 * Simulates one food as a state machine: it flies, lies on the pan, and ends on the dish or the
 * ground. BeginSimulation() starts two routines. CR_Simulate() runs one step per frame for the
 * current state, and CR_Baking() derives from state and fire whether the food is heating. A
 * raycast on the layer "Pan" ends a flight, and leaving the pan's radius starts the next one
 * through Launch(). Landings, launches and failures are reported to the PlayReferee, and each step
 * passes face and contact to the Deformable.
 */
#include "game/Food/Food.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "game/Effect/Effect.h"
#include "game/Effect/SoundGate.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/FlyingPan/Move.h"
#include "game/FlyingPan/Oil.h"
#include "game/FlyingPan/Sensitivity.h"
#include "game/Food/Deformable.h"
#include "game/Food/DishCollider.h"
#include "game/Food/FoodResources.h"
#include "game/Food/Ground.h"
#include "game/Food/PlayReferee.h"
#include "game/Food/Sizzle.h"
#include "game/GeneralAsset/Basics/CNS.h"
#include "game/Seasonings/Seasonings.h"
#include "game/Stove/Stove.h"

namespace {
const glm::vec3 kUp(0, 1, 0);
const glm::vec3 kDown(0, -1, 0);

float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
float MoveTowards(float x, float t, float s) { return std::fabs(t - x) <= s ? t : x + (t > x ? s : -s); }
glm::vec3 Normalize(const glm::vec3& v) {
    float l = glm::length(v);
    // Returns zero for a vector too short to have a direction, where dividing would give invalid
    // numbers. Launch() relies on this when the food has no relative motion.
    return l > 1e-5f ? v / l : glm::vec3(0);
}
glm::vec3 ClampLength(const glm::vec3& v, float limit) {
    float l = glm::length(v);
    return l > limit ? v / l * limit : v;
}
// Finds the component on the collider's object or an ancestor, so the collider may sit on a child
// of the pan, dish or ground.
template <class T>
T* Owner(engine::Collider* collider) {
    return collider ? collider->gameObject().GetComponentInParent<T>() : nullptr;
}
}  // namespace

Deformable* Food::deformable() {
    // The flag remembers a failed lookup too, so a food without a Deformable does not search again
    // on each call.
    if (!deformableLooked) {
        deformableCache = gameObject().GetComponent<Deformable>();
        deformableLooked = true;
    }
    return deformableCache.get();
}

void Food::OnCloned(const engine::CloneMap& map) {
    model = map.Map(model);
    shadow = map.Map(shadow);
    // The cached component, sizzle, pan and contact belong to the original, so the clone drops
    // them and looks up its own.
    deformableCache.reset();
    deformableLooked = false;
    sizzle.reset();
    pan.reset();
    currentCollider.reset();
}

void Food::BeginSimulation() {
    layerMask = int(engine::LayerMask::FromLayer(engine::LayerMask::NameToLayer("Pan")));
    if (Deformable* d = deformable()) {
        // The back reference must be set before the routines start, since the Deformable reads
        // burn factor and direct fire through it.
        d->food = this;
        d->Setup();
    }
    pan = FryingPan::instance();
    // Ends the routines of an earlier run first; two simulation loops would move the food twice
    // per frame.
    StopAllRoutines();
    StartRoutine("CR_Simulate", CR_Simulate());
    StartRoutine("CR_Baking", CR_Baking());
}

bool Food::IsInsidePan() const {
    FryingPan* p = pan.get();
    if (!p) p = FryingPan::instance();
    return p && CNS::FlatDist(transform().position(), p->transform().position()) < panRadius;
}

engine::Routine Food::CR_Simulate() {
    velocity = glm::vec3(0);
    state = State::InAir;
    for (;;) {
        while (state == State::InAir) {
            SimulateInAir();
            co_await engine::NextFrame();
        }
        velocity = glm::vec3(0);
        // The height test also catches a food that left the air far below the pan, whatever state
        // it reached.
        if (state == State::OnGround || transform().position().y < -4.0f) {
            if (PlayReferee* game = PlayReferee::instance()) game->FailBy(this);
            break;
        }
        if (state == State::OnDish) {
            if (engine::GameObject* steam = FoodResources::MakeSteam(transform())) {
                steam->transform().SetLocalPosition(glm::vec3(0));
            }
            break;
        }
        while (state == State::OnPan) {
            SimulateOnPan();
            co_await engine::NextFrame();
        }
        while (state != State::InAir) co_await engine::NextFrame();
        // A new angle in degrees for the next stay on the pan, where PanCast() applies it about
        // the world's up axis.
        upRotationBias = engine::Random::Current().Range(-20.0f, 20.0f);
    }
    Deformable* d = deformable();
    if (!d) co_return;
    // Only a food on the dish or the ground gets here. Face and contact no longer change, so they
    // are handed over once, while the deformation keeps running each frame.
    d->faceUp = faceUp;
    d->currentCollider = currentCollider;
    for (;;) {
        if ((d = deformable())) d->ApplyDeformation();
        co_await engine::NextFrame();
    }
}

engine::Routine Food::CR_Baking() {
    for (;;) {
        PlayReferee* game = PlayReferee::instance();
        if (game && game->fireOn) {
            // A food heats while it lies on the pan, or in flight while SimulateInAir() finds it
            // in the direct fire. Without a referee or with the fire off it does not heat.
            isHeating = state == State::OnPan || isDirectFire;
        } else {
            isHeating = false;
        }
        co_await engine::NextFrame();
    }
}

void Food::LandOnSurface(const glm::vec3& point, const glm::vec3& normal) {
    glm::vec3 p = transform().position();
    // Lifts a food that sank below the surface, but does not pull down one that is above it.
    if (p.y < point.y) transform().SetPosition(glm::vec3(p.x, point.y, p.z));
    transform().SetUp(normal);
    // SetUp() turns the upper face along the normal, so a food lying face down must be turned over
    // again, or each landing would show its upper side.
    if (!faceUp) transform().Rotate(glm::vec3(180, 0, 0), engine::Space::Self);
}

void Food::SimulateInAir() {
    const float dt = world().time.deltaTime;
    PlayReferee* game = PlayReferee::instance();
    currentStick = 0;
    velocity += kDown * dt * CNS::foodFallSpeed * gravityFactor;
    transform().Rotate(angularVelocity * dt * CNS::foodRotateSpeed, engine::Space::Self);

    // The face changes when the food's up axis passes the horizontal, so one full turn in the air
    // counts as two half spins.
    bool newFaceUp = glm::dot(transform().up(), kUp) > 0;
    if (newFaceUp != faceUp) {
        faceUp = newFaceUp;
        count_halfSpinInAir += 1;
        if (Effect* effect = Effect::instance()) effect->MakeSpinAt(transform().position());
    }

    glm::vec3 position = transform().position();
    float dy = position.y - lastPos.y;
    // The ray grows with the last frame's drop so that a fast food cannot pass through the pan
    // between frames. A drop of 0.3 gives length 0.7, from 0.42 above the food to 0.28 below it,
    // which covers the whole last step. A slow food probes only from 0.06 above to 0.04 below.
    float length = dy < -0.1f ? 0.4f - dy : 0.1f;
    lastPos = position;
    currentCollider.reset();

    auto hit = engine::Physics::Raycast(position + kUp * (0.6f * length), kDown, length, uint32_t(layerMask));
    if (hit) {
        if (state == State::InAir) {
            // Both factors still date from the last contact with the pan, because slideForce is
            // renewed only further down.
            velocity = slideForce * glm::length(relativePanVelocity);
            if (Effect* effect = Effect::instance()) effect->MakeSmokeAt(position);
            SoundGate::PlayRV("slap", 0.1f);
            if (Effect* effect = Effect::instance()) effect->MakeSplashAt(position);
            count_halfSpinInAir = 0;
        }
        currentCollider = hit->collider;
        // The owner decides the next state. A collider that belongs to none of the three leaves
        // the food in the air, although it is still placed on the surface.
        if (Owner<FryingPan>(hit->collider)) {
            slideForce = kDown + hit->normal;
            state = State::OnPan;
            if (game) game->LandedOnPan(this);
        }
        if (Owner<DishCollider>(hit->collider)) {
            state = State::OnDish;
            if (game) game->LandedOnDish(this);
        }
        if (Owner<Ground>(hit->collider)) {
            state = State::OnGround;
            if (game) game->LandedOnGround(this);
        }
        LandOnSurface(hit->point, hit->normal);
    } else if (position.y < groundHeight) {
        // Catches a food that missed every collider, so a flight cannot go on forever.
        state = State::OnGround;
        if (game) game->LandedOnGround(this);
        transform().SetPosition(glm::vec3(position.x, -4.4f, position.z));
    }

    // Cleared each frame and set again only while the food is in the air, outside the pan and
    // inside the stove's direct fire. Landing therefore ends it at once.
    isDirectFire = false;
    if (state == State::InAir && !IsInsidePan() && game) {
        Stove* stove = game->stove.get();
        if (stove && stove->IsInsideDirectFire(transform().position())) {
            isDirectFire = true;
            game->AddDirectFire();
        }
    }

    if (Deformable* d = deformable()) {
        d->faceUp = faceUp;
        d->currentCollider.reset();
        d->ApplyDeformation();
    }

    velocity = ClampLength(velocity, 6.0f);
    // The move comes last, so the next frame's cast looks back over this step.
    transform().SetPosition(transform().position() + velocity * dt);
}

void Food::SimulateOnPan() {
    const float dt = world().time.deltaTime;
    FryingPan* p = pan.get();
    if (!p) p = FryingPan::instance();
    engine::Transform& panTransform = p->transform();

    // Measures motion in the pan's own space: a pan sliding under a resting food gives the food a
    // velocity the opposite way. If local x goes from 0.10 to 0.08 in 0.02 s, the result is -1.
    glm::vec3 local = panTransform.InverseTransformPoint(transform().position());
    if (dt > 0 && hasLastFrameData) {
        relativePanVelocity = glm::vec3((local.x - lastRelativePanPosition.x) / dt, 0,
                                        (local.z - lastRelativePanPosition.z) / dt);
    } else {
        // In the first frame after a landing the stored position is from before the toss, and
        // comparing with it would give a huge false speed.
        relativePanVelocity = glm::vec3(0);
    }
    lastRelativePanPosition = local;

    Oil* oil = Oil::s();
    const float oilLevel = oil ? oil->oilLevel : 0.0f;
    const float relativeSpeed = glm::length(relativePanVelocity);
    if (stuckToPan) {
        if (stuck > 0) {
            // Time cancels out, so the glue wears by distance: a tenth of the path the pan travels
            // under the food. A glue of 0.05 holds for 0.5 units.
            stuck = MoveTowards(stuck, 0, dt * relativeSpeed * 0.1f);
            if (stuck == 0) stuckToPan = false;
        }
    } else if (relativeSpeed < staticFCE * (1 - oilLevel)) {
        // A nearly resting food starts to stick, and currentStick fills in 1 / stickSpeed seconds,
        // so 0.5 takes 2 s. Oil lowers the speed limit for this; at level 1 it is 0 and nothing
        // new sticks.
        if (stickSpeed > 0) {
            currentStick = MoveTowards(currentStick, 1, dt * stickSpeed);
            if (currentStick == 1) {
                currentStick = 0;
                stuckPanPosition = local;
                stuckToPan = true;
                stuck = stickLevel;
            }
        }
    } else {
        // Sliding too fast loses the progress, so the slow phase must be unbroken.
        currentStick = 0;
    }

    float g = std::clamp(1 - oilLevel, 0.05f, 1.0f);
    // Friction makes the food follow the pan by removing the share k of the relative motion. With
    // dt 0.02, kineticFCE 10 and oil 0.5, k is 0.1. The cap at 1 stops a long frame from
    // overshooting, and even full oil leaves a grip of 0.05.
    float k = Clamp01(dt * kineticFCE * g);
    velocity += -relativePanVelocity * k;

    // Fat runs out only while the food heats; an oilFactor of 1 would fill a dry pan in 10 s.
    if (oilFactor > 0 && isHeating && oil) oil->oilLevel = Clamp01(oil->oilLevel + oilFactor * dt * 0.1f);

    // slideForce is the surface normal plus a downward unit vector: zero on level ground, and
    // pointing downhill on a slope. A normal of (0.6, 0.8, 0) gives (0.6, -0.2, 0).
    velocity += slideForce * dt * 10.0f;
    velocity = ClampLength(velocity, 6.0f);
    transform().SetPosition(transform().position() + velocity * dt);

    if (stuckToPan) {
        velocity = glm::vec3(0);
        relativePanVelocity = glm::vec3(0);
        // Overrides the move made just above: a glued food rides along at its fixed point in the
        // pan's space.
        transform().SetPosition(panTransform.TransformPoint(stuckPanPosition));
        // The food now lies at the glue point: that is where the next frame measures the pan's
        // motion from, so every unit the pan travels under it wears the glue (not only changes
        // in the pan's speed).
        lastRelativePanPosition = stuckPanPosition;
    }
    hasLastFrameData = true;

    if (IsInsidePan()) {
        PanCast();
    } else {
        Launch();
    }

    if (Deformable* d = deformable()) {
        d->faceUp = faceUp;
        d->currentCollider = currentCollider;
        d->ApplyDeformation();
    }
}

void Food::PanCast() {
    glm::vec3 position = transform().position();
    // Kept up to date here so that the first frame of a flight measures its drop from the pan, not
    // from an earlier flight.
    lastPos = position;
    // The ray starts well above the food and reaches from y = 5 to y = -5, so the pan is found
    // even if the food sank into it.
    auto hit = engine::Physics::Raycast(glm::vec3(position.x, 5.0f, position.z), kDown, 10.0f, uint32_t(layerMask));
    if (hit && Owner<FryingPan>(hit->collider)) {
        slideForce = kDown + hit->normal;
        LandOnSurface(hit->point, hit->normal);
        transform().Rotate(kUp, upRotationBias, engine::Space::World);
    }
    position = transform().position();
    if (position.y < groundHeight) {
        state = State::OnGround;
        if (PlayReferee* game = PlayReferee::instance()) game->LandedOnGround(this);
        transform().SetPosition(glm::vec3(position.x, -4.4f, position.z));
    }
}

void Food::Launch() {
    Sensitivity* sensitivity = Sensitivity::s();
    const int jump = sensitivity ? sensitivity->jump : 0;
    const float oilLevel = Oil::Level();
    const float pull = TossPull(glm::length(Move::delta()), pullBackFactor, oilLevel, jump);
    const glm::vec3 m = relativePanVelocity;
    const float o = glm::length(m);
    const glm::vec3 dir = Normalize(m);
    auto& random = engine::Random::Current();
    const float r1 = random.value();
    const float r2 = random.value();
    // Mostly upward, tilted back against the direction in which the food slid off, with a jitter
    // of up to 0.1 per axis. A pull of 1 leans it about 18 degrees. The upward part keeps the
    // vector from being zero.
    const glm::vec3 v = 3.0f * kUp - pull * dir + glm::vec3((r1 - 0.5f) * 0.2f, 0, (r2 - 0.5f) * 0.2f);
    // The toss speed is 1.8 times the relative speed, so 2 gives 3.6. A food that leaves without
    // relative motion simply drops.
    velocity = Normalize(v) * o * 1.8f;
    const glm::vec3 p = transform().position();
    // The spin axis is horizontal and at right angles to the line from the world origin to the
    // food. The spin grows with that distance and with the toss speed, up to the limit.
    angularVelocity = ClampLength(glm::cross(p, kUp) * o * flipFactor, CNS::angularVelocityLimit);
    state = State::InAir;
    // Makes the first pan frame after the next landing start without a relative velocity.
    hasLastFrameData = false;
    isHeating = false;
    // Reported last, when state and velocities already describe the flight.
    if (PlayReferee* game = PlayReferee::instance()) game->LaunchInAir(this);
}

float Food::TossPull(float drag, float pullBack, float oilLevel, int jump) {
    // Integer division truncates toward zero. In 64 bits: `jump` is a stored value, and 3 - jump
    // overflows 32 bits for the lowest ones.
    const int64_t q = (3 - int64_t(jump)) / 6;
    // Drag 0.2, pullBack 2 and oil 0.1 give 0.2 * 2 * 2 = 0.8 while q is 0, which holds for jump
    // from -2 to 8. A jump of -3 makes q 1 and the pull 0; a jump of 9 makes q -1 and the pull 1.
    return Clamp01(drag * pullBack * (oilLevel * 10 + 1) - float(q));
}

// The former materials are not kept, so nothing here can undo the cloak.
void Food::SetHidden() {
    engine::GameObject* m = model.get();
    if (!m) return;
    // The whole food is cloaked, its decorations (an egg's yolk) too.
    for (engine::Renderer* r : m->GetComponentsInChildren<engine::Renderer>(true))
        r->SetSharedMaterial(FoodResources::CloakMaterial());
}

void Food::SetupDeformable() {
    if (Deformable* d = deformable()) d->SetupMesh();
}

void Food::TurnRaw() {
    if (Deformable* d = deformable()) d->TurnRaw();
}

void Food::Season(int ind) {
    // An index outside the list or an empty id is ignored silently.
    if (ind < 0 || size_t(ind) >= seasoningIDs.size() || seasoningIDs[size_t(ind)].empty()) return;
    if (Seasonings* s = Seasonings::s()) s->Summon(seasoningIDs[size_t(ind)], transform().position());
}

void Food::Die() {
    if (engine::GameObject* s = shadow.get()) engine::Destroy(s);
    engine::Destroy(&gameObject());
    if (PlayReferee* game = PlayReferee::instance()) game->Fail();
}

void Food::MakeSizzle() {
    engine::GameObject* made = FoodResources::MakeSizzle();
    if (!made) return;
    Sizzle* s = made->GetComponent<Sizzle>();
    if (!s) return;
    // The sizzle must know its food before Enter() starts it.
    s->currentFood = this;
    sizzle = s;
    s->Enter();
}
