/*
 * Builds a report as one growing string. Each addition puts its line break in front of the
 * message, and Error and Warning go through the coloured Add with a fixed colour.
 */
#include "game/GeneralAsset/Basics/Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A channel as the byte a 32-bit colour holds: clamped to 0..1, scaled and rounded.
unsigned Channel(float value) { return unsigned(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

void Report::Add(const std::string& message) { text += "\n" + message; }

void Report::Add(const std::string& message, const glm::vec4& colour) {
    // Eight hex digits plus the terminating zero; Channel's clamp to 255 keeps each part at two
    // digits.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", Channel(colour.x), Channel(colour.y), Channel(colour.z),
                  Channel(colour.w));
    text += "\n<color=#" + std::string(hex) + ">" + message + "</color>";
}

void Report::Error(const std::string& message) { Add(message, glm::vec4(1, 0, 0, 1)); }

// 0.92156863 * 255 rounds to 235 (EB), 0.015686275 * 255 to 4 (04).
void Report::Warning(const std::string& message) { Add(message, glm::vec4(1, 0.92156863f, 0.015686275f, 1)); }
