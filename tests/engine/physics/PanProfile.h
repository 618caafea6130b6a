#pragma once
// A pan-like profile shared by the physics tests: a flat bottom of radius 1.1, an arc of radius
// 0.5 turning 60 degrees up into the rim, and a straight wall of 0.2 ending at the lip.
#include <cmath>
#include <numbers>

#include "engine/physics/RevolutionProfile.h"

namespace physics_test {

constexpr double kBottomRadius = 1.1;
constexpr double kFilletRadius = 0.5;
constexpr double kWallLength = 0.2;
// The arc ends at -30 degrees about its centre (1.1, 0.5); the wall leaves at 60 degrees.
inline const double kArcEndR = kBottomRadius + kFilletRadius * std::cos(-std::numbers::pi / 6);
inline const double kArcEndY = kFilletRadius + kFilletRadius * std::sin(-std::numbers::pi / 6);
inline const double kLipR = kArcEndR + kWallLength * 0.5;
inline const double kLipY = kArcEndY + kWallLength * std::sqrt(3.0) / 2;

inline engine::RevolutionProfile PanProfile() {
    engine::RevolutionProfile pan({0, 0});
    pan.LineTo({float(kBottomRadius), 0}).TurnArc(float(kFilletRadius), 60).Line(float(kWallLength));
    return pan;
}

}  // namespace physics_test
