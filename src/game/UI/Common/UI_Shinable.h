#pragma once
// Sweeps a gleam across a graphic drawn with the "Custom/UI/Shinable" shader: Shine() runs the
// graphic's colour from (0, 0, 0, 0) to (1, 0, 0, 1) over a second; the shader reads the red
// channel as the gleam's progress.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"

class UI_Shinable : public engine::Component {
public:
    engine::Ref<engine::Graphic> graphic;

    // Restarts the sweep.
    engine::RoutineHandle Shine();
    // Logs "Assign Shinable shader." when the graphic's material does not use that shader.
    bool Validate() const;

    void Awake() override;

private:
    engine::Routine CR_Shine();
};
