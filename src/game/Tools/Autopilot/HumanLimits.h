#pragma once
// A person's limits for the autopilot (tosspan-sim autopilot --human): it sees the world `lag`
// seconds late (its own hand it knows: the pan is where its pointer put it), its pointer carries
// a wandering error of `noise` screen widths (one standard deviation; a new aim error every
// `noiseTime` seconds, eased into, like a hand's slow unsteadiness), the moment it ends a jerk varies by up to `jerkJitter`
// seconds either way, and its pointer never moves faster than `maxSpeed` screen widths a second
// (a lifted finger too: it presses once it has got there). Taps on controls are exact.
#include <cstdint>

struct HumanLimits {
    bool enabled = false;
    float lag = 0.25f;         // seconds
    float noise = 0.015f;      // screen widths, one standard deviation
    float noiseTime = 0.5f;    // seconds from one aim error to the next
    float jerkJitter = 0.03f;  // seconds, either way (uniform)
    float maxSpeed = 3;        // screen widths per second
    uint32_t seed = 1;
};
