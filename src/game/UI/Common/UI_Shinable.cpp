/*
 * Drives a shader effect through the graphic's vertex colour, one step a frame in a coroutine.
 * Awake fills in a graphic that was not set and checks its material, but a failed check only logs
 * and does not stop Shine.
 */
#include "game/UI/Common/UI_Shinable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/UIShaders.h"

void UI_Shinable::Awake() {
    if (!graphic) graphic = gameObject().GetComponent<engine::Graphic>();
    Validate();
}

bool UI_Shinable::Validate() const {
    engine::Graphic* g = graphic.get();
    if (!g) return false;
    if (!g->material || g->material->shader().name() != engine::UIShaders::Shinable) {
        engine::Log::Error("Assign Shinable shader.");
        return false;
    }
    return true;
}

engine::RoutineHandle UI_Shinable::Shine() {
    return RestartRoutine("CR_Shine", CR_Shine());
}

engine::Routine UI_Shinable::CR_Shine() {
    float f = 0;
    do {
        // The first write is already one frame's step in, and the clamp makes the last write
        // exactly 1, the colour the graphic then keeps.
        f = std::min(1.0f, f + world().time.deltaTime);
        if (engine::Graphic* g = graphic.get()) g->color = {f, 0, 0, f};
        co_await engine::NextFrame();
    } while (f < 1);
}
