/*
 * Publishes repeating time values as global shader inputs, each worked out from the game time
 * alone, so nothing is carried from frame to frame and equal times give equal values. LateUpdate
 * leads to AssignValues, which shapes the time with Frac for sawtooth ramps and Tri for
 * back-and-forth waves.
 */
#include "game/GeneralAsset/Display/ShaderManager.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Shader.h"

namespace {
// x mod 1 for any sign (the result lies in [0, 1)).
float Frac(double x) { return float(x - std::floor(x)); }
// 0 -> 1 -> 0 over 2 units of x.
float Tri(double x) { return float(1.0 - std::fabs((x - 2.0 * std::floor(x / 2.0)) - 1.0)); }
}  // namespace

const engine::Shader* ShaderManager::shader_basic() {
    return engine::Shader::Find("Custom/Basic/Basic");
}

void ShaderManager::Awake() { engine::Shader::SetGlobalColor("_Amb", glm::vec4(0.5f, 0.5f, 0.5f, 1)); }

void ShaderManager::AssignValues() { AssignValues(world().time.time); }

void ShaderManager::AssignValues(double t) {
    using engine::Shader;
    static const struct {
        const char* name;
        double rate;
    } kTimers[] = {{"_Time1", 1},        {"_Time2", 0.5},      {"_Time3", 0.33},    {"_Time4", 0.25},
                   {"_Time10", 0.1},     {"_Time11", 0.0909},  {"_Time12", 0.08333}, {"_Time50", 0.02},
                   {"_Time100", 0.01},   {"_Time200", 0.005},  {"_Time300", 0.0033}, {"_Time400", 0.0025},
                   {"_Time1000", 0.001}, {"_Time2000", 0.0005}};
    // The product is wrapped in double before it narrows to float, so a long session keeps its
    // fraction. At t = 7, "_Time4" is frac(1.75) = 0.75.
    for (const auto& timer : kTimers) Shader::SetGlobalFloat(timer.name, Frac(timer.rate * t));
    Shader::SetGlobalFloat("_PingPong05", Tri(2 * t));
    Shader::SetGlobalFloat("_PingPong1", Tri(t));
    // Rises for two seconds and falls for two: at t = 3, Tri(1.5) gives 0.5.
    Shader::SetGlobalFloat("_PingPong2", Tri(0.5 * t));
    Shader::SetGlobalFloat("_PingPong3", Tri(0.333 * t));
    Shader::SetGlobalFloat("_PingPong4", Tri(0.25 * t));
    Shader::SetGlobalFloat("_Wind1", Frac(2 * t));
    Shader::SetGlobalFloat("_Wind2", Frac(0.2 * t));
    Shader::SetGlobalVector("_Rate_Cloud", glm::vec4(Frac(0.01 * t), Frac(0.02 * t), Frac(0.03 * t), Frac(0.04 * t)));
}
