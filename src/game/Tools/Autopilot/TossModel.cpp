#include "game/Tools/Autopilot/TossModel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace {
const TossModel::Kind kUnknown{};
// A food leaving the rim is sent up three times as steeply as it is pulled back; its speed is
// at most 6 (what the game allows in the air).
constexpr float kMaxAirSpeed = 6;
constexpr float kLeaveSpeedFactor = 1.8f;
// Where a food leaves, the rim is tilted this much (degrees) toward the pan's centre.
constexpr float kRimTilt = 61;
// The fastest a food spins, and the degrees it turns per second per unit of spin.
constexpr float kMaxSpin = 120;
constexpr float kDegreesPerSpin = 10;
}  // namespace

const TossModel::Kind& TossModel::Of(const std::string& kind) const {
    auto it = kinds.find(kind);
    return it == kinds.end() ? kUnknown : it->second;
}

float TossModel::SlideToRim(glm::vec2 relative, glm::vec2 u) {
    const float p = -glm::dot(relative, u);  // how far back it lies already
    const float q2 = glm::dot(relative, relative) - p * p;
    const float r2 = kRimRadius * kRimRadius;
    if (q2 >= r2) return 1e6f;
    return std::sqrt(r2 - q2) - p;
}

float TossModel::DragBeforeLeaving(const std::string& kind, float slide) const {
    const Kind& k = Of(kind);
    const float a = std::min(0.95f, std::max(0.0f, slide) * k.friction / kJerkSpeed);
    const float t = -std::log(1 - a) / k.friction;
    return std::max(0.0f, kJerkSpeed * t - slide + k.dragBias);
}

float TossModel::LeavingSpeed(const std::string& kind, float slide) const {
    const Kind& k = Of(kind);
    const float a = std::min(0.95f, std::max(0.0f, slide) * k.friction / kJerkSpeed);
    return kJerkSpeed * (1 - a);
}

float TossModel::FlightTime(const std::string& kind, float leavingSpeed, float drop) const {
    const Kind& k = Of(kind);
    const float speed = std::min(kMaxAirSpeed, leavingSpeed * kLeaveSpeedFactor);
    const float vy = speed * 3 / std::sqrt(10.0f);
    return (vy + std::sqrt(std::max(0.0f, vy * vy + 2 * k.gravity * drop))) / k.gravity;
}

float TossModel::FlightAlong(const std::string& kind, float leavingSpeed, float drop) const {
    const float speed = std::min(kMaxAirSpeed, leavingSpeed * kLeaveSpeedFactor);
    return speed / std::sqrt(10.0f) * FlightTime(kind, leavingSpeed, drop) + Of(kind).flightBias;
}

float TossModel::LandingUp(const std::string& kind, const glm::quat& rotation, bool faceUp, const glm::vec3& leaveAt,
                           const glm::vec3& toPan, float leaving, float seconds, float spinScale,
                           float frameSeconds) const {
    // On the pan a food lies as (its yaw) * (the surface's tilt) * (half a turn when face down).
    const glm::quat half = engine::Quat::Euler(glm::vec3(180, 0, 0));
    const glm::quat yaw = faceUp ? rotation : rotation * glm::inverse(half);
    glm::vec3 d(toPan.x, 0, toPan.z);
    d = glm::length(d) > 1e-5f ? glm::normalize(d) : glm::vec3(1, 0, 0);
    const float tilt = glm::radians(kRimTilt);
    const glm::vec3 n = std::sin(tilt) * d + std::cos(tilt) * glm::vec3(0, 1, 0);
    glm::quat at = yaw * engine::Quat::FromToRotation(glm::vec3(0, 1, 0), n);
    if (!faceUp) at = at * half;
    // Then it turns about its own axis cross(where it left, up) scaled by its speed.
    glm::vec3 spin = glm::vec3(-leaveAt.z, 0, leaveAt.x) * leaving * Of(kind).spin * spinScale;
    if (glm::length(spin) > kMaxSpin) spin = glm::normalize(spin) * kMaxSpin;
    const float step = std::max(frameSeconds, 1e-3f);
    const int frames = std::max(0, int(std::lround(seconds / step)));
    const glm::quat perFrame = engine::Quat::Euler(spin * step * kDegreesPerSpin);
    const float angle = 2 * std::acos(std::clamp(perFrame.w, -1.0f, 1.0f));
    glm::vec3 axis(perFrame.x, perFrame.y, perFrame.z);
    glm::quat turn(1, 0, 0, 0);
    if (glm::length(axis) > 1e-7f) turn = glm::angleAxis(angle * float(frames), glm::normalize(axis));
    const glm::quat landed = at * turn;
    return (landed * glm::vec3(0, 1, 0)).y;
}

glm::vec3 TossModel::Landing(const std::string& kind, const glm::vec3& position, const glm::vec3& velocity,
                             float landingHeight) const {
    const Kind& k = Of(kind);
    glm::vec3 v = velocity;
    if (glm::length(v) > kMaxAirSpeed) v = glm::normalize(v) * kMaxAirSpeed;
    const float drop = position.y - landingHeight;
    const float t = (v.y + std::sqrt(std::max(0.0f, v.y * v.y + 2 * k.gravity * drop))) / k.gravity;
    return glm::vec3(position.x + v.x * t, landingHeight, position.z + v.z * t);
}

void TossModel::LearnSpin(const std::string& kind, const glm::vec3& spinSeen, const glm::vec3& leftAt,
                          float leavingSpeed) {
    const float reach = glm::length(glm::vec2(leftAt.x, leftAt.z)) * leavingSpeed;
    const float seen = glm::length(spinSeen);
    if (reach < 0.5f || seen < 1 || seen >= kMaxSpin * 0.99f) return;
    Kind& k = kinds[kind];
    k.spin += (seen / reach - k.spin) * 0.7f;
}

void TossModel::LearnFriction(const std::string& kind, float slide, float leavingSpeed) {
    if (slide < 0.3f || leavingSpeed <= 0) return;
    // Sliding `slide` back in a jerk at speed V loses slide * friction of the speed.
    const float seen = std::clamp((kJerkSpeed - leavingSpeed) / slide, 0.1f, 8.0f);
    Kind& k = kinds[kind];
    k.friction += (seen - k.friction) * 0.6f;
}

void TossModel::Learn(const std::string& kind, float dragPredicted, float dragSeen, float flightPredicted,
                      float flightSeen, float gravitySeen) {
    Kind& k = kinds[kind];
    // Weighted toward the newest toss, never all the way: one odd toss does not undo the rest.
    const float w = k.tosses == 0 ? 0.8f : 0.5f;
    if (gravitySeen > 1) k.gravity += (gravitySeen - k.gravity) * (k.tosses == 0 ? 1.0f : 0.5f);
    k.dragBias += (dragSeen - dragPredicted) * w;
    k.flightBias += (flightSeen - flightPredicted) * w;
    k.dragBias = std::clamp(k.dragBias, -1.0f, 1.0f);
    k.flightBias = std::clamp(k.flightBias, -1.0f, 1.0f);
    ++k.tosses;
}
