#include "game/Tools/Autopilot/AttemptPilot.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/Tools/Autopilot/PointerHand.h"
#include "game/FlyingPan/FryingPan.h"

namespace {
// A side looks cooked when this share of its points shows cooked.
constexpr float kCookedShare = 0.97f;
// A side that has not looked any more done for this long is as done as it gets where it lies.
constexpr float kStallSeconds = 3;
// A side takes this long to fry until the pilot has seen how long a kind takes; a side burns
// about twice that long after it looks cooked. A food done on its frying side for a third of
// its frying time is tossed with any others in the way; one that is done and waits is turned
// after three fifths of it.
constexpr float kFryingGuess = 7.6f;
constexpr float kUrgentShare = 0.35f;
constexpr float kTurnShare = 0.6f;
// A toss that has not begun after this long in coming about is given up (and not tried again
// the same way for a while).
constexpr float kGiveUpSeconds = 5;
constexpr float kAvoidSeconds = 3;
// Foods that pass the rim within this much sliding of the target leave with it (and so must be
// fine to toss too); the others stay: the jerk stops, or for a serve the pan takes on their speed
// the moment the toss has left, so they slide no further.
constexpr float kPartMargin = 0.3f;
// Heights above the pan's plane: where a food leaves the rim, and where it lands on the pan and
// on the dish (the dish stands lower).
constexpr float kLeaveHeight = 0.25f;
constexpr float kPanLandHeight = 0.05f;
constexpr float kDishDrop = 0.3f;
// With a person's limits: how far past where the food should leave a flip's jerk goes on.
constexpr float kHumanJerkMargin = 0.35f;
// ...and how near the pan must come to where a toss starts.
constexpr float kHumanArrive = 0.3f;
// The pan stays this far inside its limit.
constexpr float kPanReach = FryingPan::moveLimit - 0.2f;
// When serving, the pan's rim must be clear of where the food comes down by then.
constexpr float kClearance = 1.75f;
// How far back a food may be carried before it would slide over the rim, and the slowest
// friction the pilot reckons with when carrying (per second).
constexpr float kCarryRim = 1.1f;
constexpr float kCarryFriction = 3;
constexpr float kCarryAccel = 6;
constexpr int kDirections = 36;
// A food this far from the pan's centre is past its lip (1.505).
constexpr float kLipClear = 1.62f;

glm::vec2 XZ(const glm::vec3& v) { return {v.x, v.z}; }
glm::vec3 X0Z(glm::vec2 v) { return {v.x, 0, v.y}; }

const char* AimName(int aim) { return aim == 0 ? "flip" : "serve"; }
}  // namespace

void AttemptPilot::SetHuman(const HumanLimits& limits) {
    human = limits;
    random.seed(limits.seed ^ 0x9e3779b9u);
}

void AttemptPilot::Reset() {
    phase = Phase::Wait;
    plan = Plan{};
    watch = Watch{};
    memos.clear();
    avoid.clear();
    landingChosen = false;
    phaseTime = waitTime = 0;
    refinements = 0;
    lastDelta = glm::vec3(0);
    jerked = 0;
}

const char* AttemptPilot::PhaseName() const {
    switch (phase) {
    case Phase::Wait: return "wait";
    case Phase::Hold: return "hold";
    case Phase::Approach: return "approach";
    case Phase::Rest: return "rest";
    case Phase::Unstick: return "unstick";
    case Phase::Jerk: return "jerk";
    case Phase::Flight: return "flight";
    case Phase::Retreat: return "retreat";
    }
    return "?";
}

bool AttemptPilot::DragPan(PointerHand& hand, const glm::vec3& delta) {
    // A jerk and the glide after a serve must not pause for a new hold: they may use the whole
    // screen.
    const bool moving = hand.Drag(delta, phase == Phase::Jerk || phase == Phase::Retreat);
    if (moving) lastWanted = delta;
    return moving;
}

void AttemptPilot::GiveUp(const std::string& why) {
    Say(std::string("giving up this toss (") + PhaseName() + "): " + why);
    avoid.push_back({plan.target, plan.u, kAvoidSeconds});
    phase = Phase::Hold;
    phaseTime = 0;
}

void AttemptPilot::Say(const std::string& text) const {
    if (log) log(text);
}

const PilotView::FoodView* AttemptPilot::FoodAt(const PilotView& view, int index) const {
    for (const PilotView::FoodView& f : view.foods)
        if (f.index == index) return &f;
    return nullptr;
}

bool AttemptPilot::WantsToss(const PilotView::FoodView& f) const {
    if (!f.onPan()) return false;
    auto it = memos.find(f.index);
    const bool stalled = it != memos.end() && it->second.sinceProgress > kStallSeconds && f.downCooked > 0.5f;
    const bool downDone = f.downCooked >= kCookedShare || stalled || f.downBurned > 0.02f;
    const bool needsMore = f.flipsNeeded > 0 || f.upCooked < kCookedShare;
    // A food that is done but has to wait (for the others, for the dish) is turned now and then
    // so that neither side burns.
    const bool waitingLong = it != memos.end() && it->second.doneFor > kTurnShare * FryingSeconds(f);
    return downDone && (needsMore || waitingLong);
}

bool AttemptPilot::MayToss(const PilotView::FoodView& f) const {
    // Tossing a food a little early does no harm: it fries the rest later.
    return f.onPan() && (WantsToss(f) || f.downCooked >= 0.5f || f.flipsNeeded > 0);
}

float AttemptPilot::FryingSeconds(const PilotView::FoodView& f) const {
    auto it = frying.find(f.kind);
    return it == frying.end() ? kFryingGuess : std::max(1.5f, it->second);
}

bool AttemptPilot::Urgent(const PilotView::FoodView& f) const {
    auto it = memos.find(f.index);
    return f.downBurned > 0 || (it != memos.end() && it->second.doneFor > kUrgentShare * FryingSeconds(f));
}

bool AttemptPilot::ReadyToServe(const PilotView::FoodView& f) const {
    if (!f.onPan() || f.flipsNeeded > 0) return false;
    auto it = memos.find(f.index);
    const bool stalled = it != memos.end() && it->second.sinceProgress > kStallSeconds && f.downCooked > 0.5f;
    return (f.downCooked >= kCookedShare || stalled) && f.upCooked >= kCookedShare * 0.95f;
}

void AttemptPilot::Tick(const PilotView& view, PointerHand& hand, float dt) {
    lastFrameDt = dt;
    for (Avoid& a : avoid) a.seconds -= dt;
    std::erase_if(avoid, [](const Avoid& a) { return a.seconds <= 0; });
    Remember(view, dt);
    if (!view.inGame || view.foods.empty()) {
        if (phase != Phase::Wait) Reset();
        hand.Release();
        return;
    }
    if (!view.panFree) {
        // Taken away (the tutorial holds the pan while an album is open, say): whatever was under
        // way is off; once the pan is free again, look afresh. What is known of the foods stays.
        if (phase != Phase::Wait) CallOff();
        hand.Release();
        return;
    }
    phaseTime += dt;
    CheckPanFollows(view, hand);
    WatchLeaving(view);

    switch (phase) {
    case Phase::Wait: Wait(view, hand, dt); break;
    case Phase::Hold: Hold(view, hand, dt); break;
    case Phase::Approach: Approach(view, hand, dt); break;
    case Phase::Rest: Rest(view, hand); break;
    case Phase::Unstick: Unstick(view, hand, dt); break;
    case Phase::Jerk: Jerk(view, hand, dt); break;
    case Phase::Flight: Flight(view, hand, dt); break;
    case Phase::Retreat: Retreat(view, hand, dt); break;
    }
}

void AttemptPilot::EnterPhase(Phase next) {
    phase = next;
    phaseTime = 0;
}

void AttemptPilot::Remember(const PilotView& view, float dt) {
    for (const PilotView::FoodView& f : view.foods) {
        Memo& m = memos[f.index];
        if (f.faceUp != m.faceUp || f.downCooked > m.downCooked + 1e-4f || !f.onPan()) m.sinceProgress = 0;
        else m.sinceProgress += dt;
        const bool done = f.downCooked >= kCookedShare || (m.sinceProgress > kStallSeconds && f.downCooked > 0.5f);
        // How long a side takes to fry, seen from raw to done.
        if (f.faceUp != m.faceUp) {
            m.frying = 0;
            m.fromRaw = f.downCooked < 0.1f;
        } else {
            m.frying += dt;
        }
        if (done && m.doneFor == 0 && m.fromRaw && f.onPan()) {
            frying[f.kind] = m.frying;
            m.fromRaw = false;
        }
        if (f.faceUp != m.faceUp || !done || !f.onPan()) m.doneFor = 0;
        else m.doneFor += dt;
        m.downCooked = f.downCooked;
        m.faceUp = f.faceUp;
    }
}

void AttemptPilot::CallOff() {
    phase = Phase::Wait;
    plan = Plan{};
    watch = Watch{};
    landingChosen = false;
    phaseTime = waitTime = 0;
    refinements = 0;
    lastDelta = glm::vec3(0);
    jerked = 0;
}

void AttemptPilot::CheckPanFollows(const PilotView& view, PointerHand& hand) {
    // A press the game did not take (it began over a panel that was still fading away, say):
    // the pan stands still however the pointer moves. Lift the finger and press again.
    wanted += glm::length(XZ(lastWanted));
    moved += glm::length(XZ(view.pan - lastPan));
    lastPan = view.pan;
    if (++checkFrames >= 12) {
        if (wanted > 0.1f && moved < 0.2f * wanted) {
            Say("the pan does not follow: pressing again");
            hand.Release();
        }
        wanted = moved = 0;
        checkFrames = 0;
    }
    lastWanted = glm::vec3(0);
}

void AttemptPilot::WatchLeaving(const PilotView& view) {
    if (!watch.active) return;
    const PilotView::FoodView* f = FoodAt(view, watch.food);
    if (!f || !f->inAir()) return;
    if (!watch.left) {
        watch.left = true;
        watch.leftAt = f->position;
        // Just launched: it flies at 1.8 times the speed it slid off with.
        watch.leavingSeen = glm::length(f->velocity) / 1.8f;
        model.LearnSpin(f->kind, f->spin, f->position, watch.leavingSeen);
        model.LearnFriction(f->kind, plan.slide, watch.leavingSeen);
    } else {
        watch.airVelocities.push_back(f->velocity);
    }
}

void AttemptPilot::Wait(const PilotView& view, PointerHand& hand, float dt) {
    // The foods drop in and settle; the hand stays off the screen meanwhile.
    hand.Release();
    bool still = view.CountOnPan() == int(view.foods.size());
    for (const PilotView::FoodView& f : view.foods) still = still && glm::length(XZ(f.velocity)) < 0.05f;
    waitTime = still ? waitTime + dt : 0;
    if (waitTime > 0.3f) {
        Say(fmt::format("{} food{} on the pan", view.foods.size(), view.foods.size() == 1 ? "" : "s"));
        EnterPhase(Phase::Hold);
    }
}

void AttemptPilot::Approach(const PilotView& view, PointerHand& hand, float dt) {
    if (phaseTime > kGiveUpSeconds) {
        GiveUp("the pan does not get there");
        return;
    }
    if (Carry(view, hand, plan.start, dt)) EnterPhase(Phase::Rest);
}

void AttemptPilot::Rest(const PilotView& view, PointerHand& hand) {
    if (phaseTime > kGiveUpSeconds) {
        GiveUp("the foods do not settle for this toss");
        return;
    }
    DragPan(hand, glm::vec3(0));
    lastDelta = glm::vec3(0);
    if (view.CountInAir() > 0) {
        EnterPhase(Phase::Flight);
        return;
    }
    bool still = true;
    for (const PilotView::FoodView& f : view.foods)
        if (f.onPan()) still = still && glm::length(XZ(f.velocity)) < 0.15f;
    if (!plan.here && (phaseTime < 0.15f || (!still && phaseTime < 1.5f))) return;
    // Look again from where the foods have come to rest.
    Plan again = plan;
    float cost = 0;
    if (!PlanFor(view, plan.aim, plan.target, plan.u, plan.here, again, cost)) {
        // The foods have moved so that this toss no longer parts them: think again.
        GiveUp("it no longer works: " + whyNot);
        return;
    }
    if (glm::length(XZ(again.start - view.pan)) > 0.06f && refinements < 3) {
        plan = again;
        ++refinements;
        EnterPhase(Phase::Approach);
        return;
    }
    plan = again;
    if (GroupSticks(view)) {
        Say("shaking the pan: a food sticks");
        EnterPhase(Phase::Unstick);
        return;
    }
    const float reach = plan.lastSlide + plan.drag + (plan.aim == Aim::Serve ? 2.6f : 1.0f);
    if (hand.Prepare(X0Z(plan.u), reach)) BeginJerk(view);
}

bool AttemptPilot::GroupSticks(const PilotView& view) const {
    bool stuck = false;
    for (int i : plan.group)
        if (const PilotView::FoodView* f = FoodAt(view, i)) stuck = stuck || f->stuck;
    return stuck;
}

void AttemptPilot::BeginJerk(const PilotView& view) {
    const PilotView::FoodView* t = FoodAt(view, plan.target);
    watch = Watch{};
    watch.active = true;
    watch.food = plan.target;
    watch.kind = t->kind;
    watch.startWorld = t->position;
    watch.faceUpBefore = t->faceUp;
    watch.u = plan.u;
    watch.dragPredicted = plan.drag;
    EnterPhase(Phase::Jerk);
    jerked = 0;
    if (human.enabled) {
        std::uniform_real_distribution<float> timing(-human.jerkJitter, human.jerkJitter);
        jerkStop = plan.lastSlide + plan.drag + kHumanJerkMargin + TossModel::kJerkSpeed * timing(random);
    }
}

void AttemptPilot::Unstick(const PilotView& view, PointerHand& hand, float dt) {
    // Back and forth across the toss: the rubbing wears the sticking away.
    const glm::vec2 w(-plan.u.y, plan.u.x);
    const float omega = 2 * 3.14159265f * 2.5f;
    const float v = 0.3f * omega * std::cos(omega * phaseTime);
    DragPan(hand, X0Z(w * v * dt));
    if ((!GroupSticks(view) && phaseTime > 0.8f) || phaseTime > 6) EnterPhase(Phase::Rest);
}

void AttemptPilot::Jerk(const PilotView& view, PointerHand& hand, float dt) {
    // Jerk on until every food of the group has left and the rim has passed out from under it
    // (stopping at once would bring the lip back under a food just leaving).
    if (GroupGone(view)) {
        EndJerk(view, hand, dt);
        return;
    }
    // (Seeing late, a person sees it leave that much later.)
    const float late = human.enabled ? TossModel::kJerkSpeed * human.lag : 0.0f;
    if (jerked > plan.lastSlide + plan.drag + 1.5f + late) {
        Say("the toss missed: nothing left the pan");
        watch.active = false;
        EnterPhase(Phase::Flight);
        DragPan(hand, glm::vec3(0));
        return;
    }
    const float step = TossModel::kJerkSpeed * dt;
    DragPan(hand, X0Z(plan.u * step));
    jerked += step;
}

bool AttemptPilot::GroupGone(const PilotView& view) const {
    bool allGone = true;
    for (int i : plan.group)
        if (const PilotView::FoodView* f = FoodAt(view, i))
            allGone = allGone && !f->onPan() && glm::length(XZ(f->relative)) > kLipClear;
    // Seeing late, a person stops a flip's jerk where the food should be gone by then.
    if (human.enabled && plan.aim == Aim::Flip && jerked >= jerkStop) allGone = true;
    return allGone;
}

void AttemptPilot::EndJerk(const PilotView& view, PointerHand& hand, float dt) {
    if (plan.aim == Aim::Flip) {
        lastDelta = glm::vec3(0);
        EnterPhase(Phase::Flight);
        DragPan(hand, glm::vec3(0));
        return;
    }
    // Match the speed the foods left behind have taken on, so they do not slide.
    float sum = 0;
    int n = 0;
    for (const PilotView::FoodView& f : view.foods)
        if (f.onPan()) {
            sum += glm::dot(XZ(f.velocity), plan.u);
            ++n;
        }
    // (Never faster: speeding up would slide them back over the rim.)
    retreatSpeed = n ? std::clamp(sum / float(n), 0.0f, TossModel::kJerkSpeed) : TossModel::kJerkSpeed;
    retreatKeepsFoods = n > 0;
    EnterPhase(Phase::Retreat);
    DragPan(hand, X0Z(plan.u * retreatSpeed * dt));
}

void AttemptPilot::Flight(const PilotView& view, PointerHand& hand, float dt) {
    Follow(view, hand, dt);
    if (view.CountInAir() == 0 && phaseTime > 0.05f) {
        Learn(view);
        EnterPhase(Phase::Hold);
    }
}

void AttemptPilot::Retreat(const PilotView& view, PointerHand& hand, float dt) {
    // Glide on until the rim is clear of where the food comes down, then slow to a stop.
    // However quickly the pan stops, the foods left on it slide forward by the same amount
    // (their speed over the friction): so stop briskly once clear. With foods still on it the
    // pan never speeds up (they would slide back over the rim): if it is too slow to get
    // clear, the food comes down on the pan and is served again.
    if (NearestLanding(view) < kClearance + 0.2f) {
        if (!retreatKeepsFoods) retreatSpeed = std::max(retreatSpeed, 2.5f);
    } else {
        retreatSpeed = std::max(0.0f, retreatSpeed - 25 * dt);
    }
    retreatSpeed = std::min(retreatSpeed, StoppingSpeed(view));
    DragPan(hand, X0Z(plan.u * retreatSpeed * dt));
    if (view.CountInAir() == 0 && retreatSpeed <= 0) {
        Learn(view);
        EnterPhase(Phase::Hold);
    }
}

float AttemptPilot::NearestLanding(const PilotView& view) const {
    float clear = 1e6f;
    for (int i : plan.group) {
        const PilotView::FoodView* f = FoodAt(view, i);
        if (!f || !f->inAir()) continue;
        const glm::vec3 land = model.Landing(f->kind, f->position, f->velocity, view.pan.y - kDishDrop);
        clear = std::min(clear, glm::length(XZ(land - view.pan)));
    }
    return clear;
}

float AttemptPilot::StoppingSpeed(const PilotView& view) const {
    // The pan stops before its limit: no faster than it can still stop within reach, braking at
    // 25 per second per second.
    const glm::vec2 at = XZ(view.pan);
    const float along = glm::dot(at, plan.u);
    const float left = -along + std::sqrt(std::max(0.0f, along * along - glm::dot(at, at) + kPanReach * kPanReach));
    return std::sqrt(2 * 25 * std::max(0.0f, left));
}

void AttemptPilot::Hold(const PilotView& view, PointerHand& hand, float dt) {
    if (view.CountInAir() > 0) {
        phase = Phase::Flight;
        phaseTime = 0;
        Follow(view, hand, dt);
        return;
    }
    // Serve what is ready once the dish is there; flip what is done on its side.
    Plan next;
    bool chosen = false;
    bool settled = true;
    for (const PilotView::FoodView& f : view.foods)
        if (f.onPan()) settled = settled && glm::length(XZ(f.velocity - view.panVelocity)) < 0.3f;
    if (view.dishBrought && phaseTime > 0.2f) chosen = Choose(view, Aim::Serve, false, next);
    if (!chosen && phaseTime > 0.2f && settled) chosen = Choose(view, Aim::Flip, true, next);
    if (!chosen && phaseTime > 0.2f) chosen = Choose(view, Aim::Flip, false, next);
    if (chosen) {
        plan = next;
        refinements = 0;
        const PilotView::FoodView* t = FoodAt(view, plan.target);
        Say(fmt::format("{} {}#{} toward ({:.2f}, {:.2f}) from ({:.2f}, {:.2f}), margin {:.2f}{}", AimName(int(plan.aim)),
                        t ? t->kind : "?", plan.target, plan.u.x, plan.u.y, plan.leaveAt.x, plan.leaveAt.z, plan.margin,
                        plan.group.size() > 1 ? fmt::format(" with {} more", plan.group.size() - 1) : ""));
        phaseTime = 0;
        if (plan.here) {
            phase = Phase::Rest;
            DragPan(hand, glm::vec3(0));
        } else {
            phase = Phase::Approach;
            Carry(view, hand, plan.start, dt);
        }
        return;
    }
    // Nothing to toss yet: keep the foods over the fire (not those waiting for the dish).
    glm::vec2 sum(0);
    int n = 0;
    for (const PilotView::FoodView& f : view.foods)
        if (f.onPan() && !(view.dishBrought && ReadyToServe(f))) {
            sum += XZ(f.position);
            ++n;
        }
    if (n > 0 && glm::length(sum / float(n)) > 0.3f) {
        Carry(view, hand, view.pan - X0Z(sum / float(n)), dt, 1.5f);
    } else {
        lastDelta = glm::vec3(0);
        DragPan(hand, glm::vec3(0));
    }
}

bool AttemptPilot::Choose(const PilotView& view, Aim aim, bool here, Plan& best) const {
    bool any = false;
    for (const PilotView::FoodView& f : view.foods)
        any = any || (aim == Aim::Serve ? ReadyToServe(f) : WantsToss(f));
    if (!any) return false;
    float bestCost = 1e9f;
    bool found = false;
    for (int k = 0; k < kDirections; ++k) {
        const float a = 6.2831853f * float(k) / float(kDirections);
        const glm::vec2 u(std::cos(a), std::sin(a));
        Plan p;
        float cost = 0;
        if (!PlanFor(view, aim, -1, u, here, p, cost)) continue;
        for (const Avoid& avoided : avoid)
            if (avoided.target == p.target && glm::dot(avoided.u, p.u) > 0.9f) cost += 5;
        if (cost < bestCost) {
            bestCost = cost;
            best = p;
            found = true;
        }
    }
    return found;
}

// One food tried as the one to aim a toss with, in one direction, while PlanFor weighs it.
struct AttemptPilot::Trial {
    Trial(const PilotView& view, const PilotView::FoodView& aimed, const std::vector<float>& slides, glm::vec3 u3)
        : view(view), aimed(aimed), slides(slides), u3(u3) {}

    const PilotView& view;
    const PilotView::FoodView& aimed;
    const std::vector<float>& slides;  // how far each food of the view slides back to the rim
    glm::vec3 u3;                      // the jerk direction
    Plan toss;                         // the toss taking shape
    float leaving = 0;                 // the aimed food's speed as it leaves the rim
    float travel = 0;                  // how far the pan goes along u3 until the last food is off
    float groupCost = 0;               // what taking the others along costs
};

bool AttemptPilot::PlanFor(const PilotView& view, Aim aim, int target, glm::vec2 u, bool here, Plan& best,
                           float& bestCost) const {
    // Try each food that wants this toss as the one to aim with; it takes along every food that
    // reaches the rim before it or close behind it.
    std::vector<float> slides(view.foods.size(), 1e6f);
    for (size_t i = 0; i < view.foods.size(); ++i)
        if (view.foods[i].onPan()) slides[i] = TossModel::SlideToRim(XZ(view.foods[i].relative), u);
    auto wants = [&](const PilotView::FoodView& f) { return aim == Aim::Serve ? ReadyToServe(f) : WantsToss(f); };
    bool found = false;
    bestCost = 1e9f;
    whyNot = "nothing wanted";
    for (size_t w = 0; w < view.foods.size(); ++w) {
        const PilotView::FoodView& aimed = view.foods[w];
        if (!aimed.onPan() || !wants(aimed) || (target >= 0 && aimed.index != target)) continue;
        whyNot = "too far from the rim";
        if (slides[w] > 3) continue;
        Trial t(view, aimed, slides, X0Z(u));
        t.toss.aim = aim;
        t.toss.here = here;
        t.toss.u = u;
        t.toss.target = aimed.index;
        t.toss.slide = slides[w];
        if (!GatherGroup(t)) continue;
        float cost = 0;
        bool ok = false;
        if (aim == Aim::Flip) ok = here ? FlipHere(t, cost) : FlipFromBestSpot(t, cost);
        else if (!here) ok = ServeOnDish(t, cost);
        // The food that has been done longest goes first; one that shows burning, at once.
        if (auto it = memos.find(aimed.index); it != memos.end()) cost -= 0.4f * std::min(it->second.doneFor, 10.0f);
        if (aimed.downBurned > 0) cost -= 3;
        if (ok && cost < bestCost) {
            bestCost = cost;
            best = t.toss;
            found = true;
        }
    }
    return found;
}

bool AttemptPilot::GatherGroup(Trial& t) const {
    Plan& p = t.toss;
    float lastSlide = 0;
    bool allowed = true;
    for (size_t i = 0; i < t.view.foods.size() && allowed; ++i) {
        if (t.slides[i] >= p.slide + kPartMargin) continue;
        const PilotView::FoodView& f = t.view.foods[i];
        allowed = p.aim == Aim::Serve ? ReadyToServe(f) : (MayToss(f) || (f.onPan() && Urgent(t.aimed)));
        if (!allowed) whyNot = "food " + std::to_string(f.index) + " would go too";
        p.group.push_back(f.index);
        lastSlide = std::max(lastSlide, t.slides[i]);
    }
    if (!allowed) return false;
    p.drag = model.DragBeforeLeaving(t.aimed.kind, p.slide);
    p.lastSlide = lastSlide;
    t.leaving = model.LeavingSpeed(t.aimed.kind, p.slide);
    t.travel = lastSlide + model.DragBeforeLeaving(t.aimed.kind, lastSlide) + (p.aim == Aim::Serve ? 2.4f : 0.6f);
    t.groupCost = 0.6f * float(p.group.size() - 1);
    return true;
}

float AttemptPilot::Turned(const Trial& t, const PilotView::FoodView& f, float slide, const glm::vec3& leaveAt,
                           float seconds, bool wantUp) const {
    const float frame = 1.0f / 60.0f;
    const glm::vec3 toPan = -(f.relative - slide * t.u3);
    const float speed = model.LeavingSpeed(f.kind, slide);
    float worst = 1;
    for (float spinError : {0.75f, 1.0f, 1.3f})
        for (float timeError : {0.9f, 1.1f}) {
            const float up = model.LandingUp(f.kind, f.rotation, f.faceUp, leaveAt, toPan, speed, seconds * timeError,
                                             spinError, frame);
            worst = std::min(worst, wantUp ? up : -up);
        }
    return worst;
}

bool AttemptPilot::Reachable(const Trial& t, const glm::vec3& start) const {
    return glm::length(XZ(start)) <= kPanReach && glm::length(XZ(start) + t.toss.u * t.travel) <= kPanReach + 0.2f;
}

float AttemptPilot::FlipMargin(const Trial& t, const glm::vec3& start) const {
    const std::vector<int>& group = t.toss.group;
    float worst = 1;
    for (size_t i = 0; i < t.view.foods.size(); ++i) {
        const PilotView::FoodView& f = t.view.foods[i];
        if (std::find(group.begin(), group.end(), f.index) == group.end() || !WantsToss(f)) continue;
        const float drag = model.DragBeforeLeaving(f.kind, t.slides[i]);
        const float speed = model.LeavingSpeed(f.kind, t.slides[i]);
        const glm::vec3 leaveAt = start + f.relative + drag * t.u3;
        const float seconds = model.FlightTime(f.kind, speed, kLeaveHeight - kPanLandHeight);
        worst = std::min(worst, Turned(t, f, t.slides[i], glm::vec3(leaveAt.x, 0, leaveAt.z), seconds, !f.faceUp));
    }
    return worst;
}

bool AttemptPilot::FlipHere(Trial& t, float& cost) const {
    // From where it lies: it leaves where the jerk drags it to.
    Plan& p = t.toss;
    const float along = model.FlightAlong(t.aimed.kind, t.leaving, kLeaveHeight - kPanLandHeight);
    p.start = t.view.pan;
    p.leaveAt = glm::vec3(t.aimed.position.x, 0, t.aimed.position.z) + p.drag * t.u3;
    p.landAt = p.leaveAt + along * t.u3;
    p.margin = FlipMargin(t, p.start);
    const bool ok = Reachable(t, p.start) && glm::length(XZ(p.landAt)) <= 2.2f && p.margin >= 0.35f;
    if (!ok) whyNot = "no good spin from here";
    cost = -2 * p.margin + 0.4f * glm::length(XZ(p.landAt)) + t.groupCost;
    return ok;
}

bool AttemptPilot::FlipFromBestSpot(Trial& t, float& cost) const {
    // Leave where the spin turns it over best and it comes down near the fire.
    Plan& p = t.toss;
    const float along = model.FlightAlong(t.aimed.kind, t.leaving, kLeaveHeight - kPanLandHeight);
    float bestScore = -1e9f;
    for (float radius : {0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f})
        for (int k = 0; k < 16; ++k) {
            const float a = 6.2831853f * float(k) / 16.0f;
            const glm::vec3 leaveAt(radius * std::cos(a), 0, radius * std::sin(a));
            glm::vec3 start = leaveAt - p.drag * t.u3 - t.aimed.relative;
            start.y = t.view.pan.y;
            if (!Reachable(t, start)) continue;
            const float margin = FlipMargin(t, start);
            if (margin < 0.25f) continue;
            const glm::vec3 landAt = leaveAt + along * t.u3;
            const float score =
                2 * margin - 0.4f * glm::length(XZ(landAt)) - 0.15f * glm::length(XZ(start - t.view.pan));
            if (score > bestScore) {
                bestScore = score;
                p.leaveAt = leaveAt;
                p.landAt = landAt;
                p.start = start;
                p.margin = margin;
            }
        }
    const bool ok = bestScore > -1e8f;
    if (!ok) whyNot = "no spot turns it over";
    cost = -bestScore + t.groupCost;
    return ok;
}

bool AttemptPilot::ServeOnDish(Trial& t, float& cost) const {
    // A serve is aimed at the dish's centre: the foods of the toss come down around it, each
    // where it leaves plus its flight.
    Plan& p = t.toss;
    p.landAt = glm::vec3(t.view.dish.x, 0, t.view.dish.z);
    std::vector<glm::vec3> offsets;
    glm::vec3 mean(0);
    for (size_t i = 0; i < t.view.foods.size(); ++i) {
        const PilotView::FoodView& f = t.view.foods[i];
        if (std::find(p.group.begin(), p.group.end(), f.index) == p.group.end()) continue;
        const float along =
            model.FlightAlong(f.kind, model.LeavingSpeed(f.kind, t.slides[i]), kLeaveHeight + kDishDrop);
        offsets.push_back(f.relative + (model.DragBeforeLeaving(f.kind, t.slides[i]) + along) * t.u3);
        mean += offsets.back();
    }
    mean /= float(offsets.size());
    float spread = 0;
    for (const glm::vec3& o : offsets) spread = std::max(spread, glm::length(XZ(o - mean)));
    p.start = p.landAt - mean;
    p.start.y = t.view.pan.y;
    p.leaveAt = p.start + t.aimed.relative + p.drag * t.u3;
    const bool ok = Reachable(t, p.start);
    if (!ok) whyNot = "the dish is out of reach this way";
    // Foods that come down apart miss the centre: spread costs more than the way there.
    cost = glm::length(XZ(p.start - t.view.pan)) + t.groupCost + 6 * std::max(0.0f, spread - 0.12f);
    if (ok && t.aimed.hasFace) {
        // A food with a face scores when it lands face up.
        const float seconds = model.FlightTime(t.aimed.kind, t.leaving, kLeaveHeight + kDishDrop);
        p.margin = Turned(t, t.aimed, p.slide, p.leaveAt, seconds, true);
        if (p.margin < 0.1f) cost += 1.5f;
    }
    return ok;
}

bool AttemptPilot::Carry(const PilotView& view, PointerHand& hand, const glm::vec3& to, float dt, float maxSpeed) {
    glm::vec2 gap = XZ(to - view.pan);
    const float dist = glm::length(gap);
    glm::vec2 velocity(0);
    if (dist > 0.01f) {
        const glm::vec2 dir = gap / dist;
        // No faster than lets the food lying farthest back stay inside the rim.
        float speed = std::min(maxSpeed, std::sqrt(2 * 5.0f * dist));
        for (const PilotView::FoodView& f : view.foods) {
            if (!f.onPan()) continue;
            const float back = -glm::dot(XZ(f.relative), dir);
            speed = std::min(speed, std::max(0.3f, kCarryFriction * (kCarryRim - back)));
        }
        velocity = dir * speed;
    }
    // Change speed smoothly.
    glm::vec2 last = XZ(lastDelta) / std::max(dt, 1e-4f);
    glm::vec2 change = velocity - last;
    const float maxChange = kCarryAccel * dt;
    if (glm::length(change) > maxChange) change = glm::normalize(change) * maxChange;
    glm::vec2 v = last + change;
    if (dist <= 0.01f && glm::length(v) < 0.2f) v = glm::vec2(0);
    glm::vec3 delta = X0Z(v * dt);
    if (glm::length(delta) > dist && dist > 0) delta = X0Z(gap);
    lastDelta = DragPan(hand, delta) ? delta : glm::vec3(0);
    // A person's hand wanders: near enough is there.
    const float within = human.enabled ? kHumanArrive : 0.02f;
    return dist <= within && glm::length(v) < 0.3f + (human.enabled ? 0.5f : 0.0f);
}

void AttemptPilot::Follow(const PilotView& view, PointerHand& hand, float dt) {
    // Put the pan under where the flying foods will come down, at a spot clear of the foods
    // lying on it (foods that land on one another would be tossed together ever after).
    glm::vec2 sum(0);
    std::vector<glm::vec2> landings;
    for (const PilotView::FoodView& f : view.foods) {
        if (!f.inAir()) continue;
        const glm::vec3 land = model.Landing(f.kind, f.position, f.velocity, view.pan.y + kPanLandHeight);
        landings.push_back(XZ(land));
        sum += XZ(land);
    }
    if (landings.empty()) {
        landingChosen = false;
        lastDelta = glm::vec3(0);
        DragPan(hand, glm::vec3(0));
        return;
    }
    const glm::vec2 mean = sum / float(landings.size());
    if (!landingChosen) {
        landingChosen = true;
        landingOffset = glm::vec3(0);
        float best = -1e9f;
        for (float radius : {0.0f, 0.3f, 0.55f, 0.8f})
            for (int k = 0; k < (radius == 0 ? 1 : 8); ++k) {
                const float a = 6.2831853f * float(k) / 8.0f;
                const glm::vec2 offset = radius * glm::vec2(std::cos(a), std::sin(a));
                float clearance = 0.9f;
                bool inside = true;
                for (const glm::vec2& l : landings) {
                    const glm::vec2 rel = l - mean + offset;
                    inside = inside && glm::length(rel) < 0.95f;
                    for (const PilotView::FoodView& f : view.foods)
                        if (f.onPan()) clearance = std::min(clearance, glm::length(rel - XZ(f.relative)));
                }
                if (!inside) continue;
                const glm::vec2 panTarget = mean - offset;
                const float score = clearance - 0.25f * radius - 0.1f * glm::length(panTarget - XZ(view.pan));
                if (score > best) {
                    best = score;
                    landingOffset = X0Z(offset);
                }
            }
    }
    Carry(view, hand, X0Z(mean) - landingOffset + glm::vec3(0, view.pan.y, 0), dt, 2.0f);
}

void AttemptPilot::Learn(const PilotView& view) {
    if (!watch.active) return;
    watch.active = false;
    const PilotView::FoodView* f = FoodAt(view, watch.food);
    if (!f || !watch.left) return;
    const glm::vec3 u3 = X0Z(watch.u);
    const float dragSeen = glm::dot(watch.leftAt - watch.startWorld, u3);
    const float flightSeen = glm::dot(f->position - watch.leftAt, u3);
    float gravity = 0;
    if (watch.airVelocities.size() >= 4) {
        // The fall between the second and the last frames seen in the air.
        const float dvy = watch.airVelocities[1].y - watch.airVelocities.back().y;
        const float frames = float(watch.airVelocities.size() - 2);
        if (frames > 0 && lastFrameDt > 0) gravity = dvy / (frames * lastFrameDt);
    }
    const float leaving = watch.leavingSeen > 0 ? watch.leavingSeen : model.LeavingSpeed(watch.kind, plan.slide);
    const float predicted = model.FlightAlong(watch.kind, leaving, watch.leftAt.y - f->position.y);
    model.Learn(watch.kind, watch.dragPredicted, dragSeen, predicted, flightSeen, gravity);
    std::string miss;
    if (f->state == Food::State::OnDish)
        miss = fmt::format(" {:.2f} from its centre", glm::length(XZ(f->position - view.dish)));
    Say(fmt::format("{}#{} left {:.2f} along (thought {:.2f}), flew {:.2f} (thought {:.2f}), came down {}{}", watch.kind,
                    watch.food, dragSeen, watch.dragPredicted, flightSeen, predicted,
                    f->state == Food::State::OnDish ? "on the dish"
                    : f->state == Food::State::OnPan ? (f->faceUp != watch.faceUpBefore ? "turned over" : "the same side up")
                                                     : "on the ground",
                    miss));
}
