#pragma once
// Feeds the global shader values every frame: the ambient colour "_Amb" (set once, when the
// component is made, to (0.5, 0.5, 0.5, 1)) and cyclic timers of the game time t (seconds,
// scaled), set late in every frame:
//   "_Time<N>"     frac(t / N) for N in 1 2 3 4 10 11 12 50 100 200 300 400 1000 2000 (the
//                  rates as written: 0.33 for 3, 0.0909 for 11, 0.08333 for 12, 0.0033 for 300)
//   "_PingPong05"  tri(2 t), "_PingPong1" tri(t), "_PingPong2" tri(0.5 t), "_PingPong3"
//                  tri(0.333 t), "_PingPong4" tri(0.25 t), with tri(x) = 1 - |(x mod 2) - 1|
//   "_Wind1" frac(2 t), "_Wind2" frac(0.2 t)
//   "_Rate_Cloud"  (frac(0.01 t), frac(0.02 t), frac(0.03 t), frac(0.04 t))
// A scene component; the scenery shaders read these values.
#include "engine/core/Component.h"

namespace engine {
class Shader;
}

class ShaderManager : public engine::Component {
public:
    // The shader "Custom/Basic/Basic" (the game registers its shaders: GameShaders::Register);
    // nullptr while it is not registered.
    static const engine::Shader* shader_basic();

    // Sets every timer for the World's current game time.
    void AssignValues();
    // Sets every timer for game time `t` (seconds).
    static void AssignValues(double t);

    void Awake() override;
    void LateUpdate() override { AssignValues(); }
};
