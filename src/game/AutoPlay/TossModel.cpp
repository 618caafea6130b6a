/*
 * Predicts a toss for each kind of food: how far it slides to the pan's rim, how fast it leaves
 * and where it comes down. SlideToRim gives the slide that DragBeforeLeaving and LeavingSpeed
 * take, and the leaving speed feeds FlightAlong. Learn then corrects the kind's gravity and biases
 * from what was seen, which shifts later predictions.
 */
#include "game/AutoPlay/TossModel.h"

#include <algorithm>
#include <cmath>

namespace {
const TossModel::Kind kUnknown{};
// A food leaving the rim is sent up three times as steeply as it is pulled back; its speed is
// at most 6 (what the game allows in the air).
constexpr float kMaxAirSpeed = 6;
constexpr float kLeaveSpeedFactor = 1.8f;
}  // namespace

// An unseen kind gets the default constants without being added to the map; Learn is what adds it.
const TossModel::Kind& TossModel::Of(const std::string& kind) const {
    auto it = kinds.find(kind);
    return it == kinds.end() ? kUnknown : it->second;
}

// Distance from `relative` to the rim going against `u`, which must have length 1. A food 0.3 back
// already has the radius less 0.3 to go.
float TossModel::SlideToRim(glm::vec2 relative, glm::vec2 u) {
    const float p = -glm::dot(relative, u);  // how far back it lies already
    const float q2 = glm::dot(relative, relative) - p * p;
    const float r2 = kRimRadius * kRimRadius;
    // The line misses the rim circle; a huge distance stands in for the root of a negative number.
    if (q2 >= r2) return 1e6f;
    return std::sqrt(r2 - q2) - p;
}

float TossModel::DragBeforeLeaving(const std::string& kind, float slide) const {
    const Kind& k = Of(kind);
    // For a speed decaying from kJerkSpeed at the rate `friction`, `a` is the share lost once
    // `slide` is covered. The cap of 0.95 keeps the logarithm below finite.
    const float a = std::min(0.95f, std::max(0.0f, slide) * k.friction / kJerkSpeed);
    const float t = -std::log(1 - a) / k.friction;
    return std::max(0.0f, kJerkSpeed * t - slide + k.dragBias);
}

float TossModel::LeavingSpeed(const std::string& kind, float slide) const {
    const Kind& k = Of(kind);
    const float a = std::min(0.95f, std::max(0.0f, slide) * k.friction / kJerkSpeed);
    return kJerkSpeed * (1 - a);
}

float TossModel::FlightAlong(const std::string& kind, float leavingSpeed, float drop) const {
    const Kind& k = Of(kind);
    const float speed = std::min(kMaxAirSpeed, leavingSpeed * kLeaveSpeedFactor);
    // Rise and run are 3 to 1, and 3² + 1² = 10 gives the root. A leaving speed of 5 becomes 9, is
    // capped to 6, and splits into about 5.69 up and 1.90 along.
    const float vy = speed * 3 / std::sqrt(10.0f);
    const float vh = speed / std::sqrt(10.0f);
    const float t = (vy + std::sqrt(std::max(0.0f, vy * vy + 2 * k.gravity * drop))) / k.gravity;
    return vh * t + k.flightBias;
}

glm::vec3 TossModel::Landing(const std::string& kind, const glm::vec3& position, const glm::vec3& velocity,
                             float landingHeight) const {
    const Kind& k = Of(kind);
    glm::vec3 v = velocity;
    if (glm::length(v) > kMaxAirSpeed) v = glm::normalize(v) * kMaxAirSpeed;
    const float drop = position.y - landingHeight;
    // Later root of the fall equation: gravity 10, 3 upward and a drop of 0.8 give (3 + 5) / 10 =
    // 0.8 s. If the height is never reached, the max leaves the time to the top of the arc.
    const float t = (v.y + std::sqrt(std::max(0.0f, v.y * v.y + 2 * k.gravity * drop))) / k.gravity;
    return glm::vec3(position.x + v.x * t, landingHeight, position.z + v.z * t);
}

// The predictions must already include the current biases, as the methods above return them,
// because the error is added on top. A first error of 0.2 moves a bias by 0.16.
void TossModel::Learn(const std::string& kind, float dragPredicted, float dragSeen, float flightPredicted,
                      float flightSeen, float gravitySeen) {
    Kind& k = kinds[kind];
    // Weighted toward the newest toss, never all the way: one odd toss does not undo the rest.
    const float w = k.tosses == 0 ? 0.8f : 0.5f;
    // A gravity of 1 or less is not taken as a measurement; the first accepted on a kind's first
    // toss replaces the default outright.
    if (gravitySeen > 1) k.gravity += (gravitySeen - k.gravity) * (k.tosses == 0 ? 1.0f : 0.5f);
    k.dragBias += (dragSeen - dragPredicted) * w;
    k.flightBias += (flightSeen - flightPredicted) * w;
    k.dragBias = std::clamp(k.dragBias, -1.0f, 1.0f);
    k.flightBias = std::clamp(k.flightBias, -1.0f, 1.0f);
    ++k.tosses;
}
