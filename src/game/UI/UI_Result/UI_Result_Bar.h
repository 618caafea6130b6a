#pragma once
// A result row with a bar: the share of the foods' points that are cooked (or burned, or raw)
// as the width of `bar`, which grows from the left of its parent at one full width per second.
// Any share above zero shows at least a tenth of the width; zero shows no bar at all.
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/UI_Result/UI_Result_Instance.h"

class UI_Result_Bar : public UI_Result_Instance {
public:
    // The bar's rectangle; its left edge stays at the left of its parent, its right anchor moves.
    engine::Ref<engine::RectTransform> bar;

    // (Re)starts the fill to `rate` (0..1).
    void SetRate(float rate);
    // The right anchor for a counter value: 0 at exactly 0, at least 0.1 otherwise.
    static float AnchorFor(float counter);

    // Switched off in the middle of the fill and on again: the bar is shown full.
    void OnEnable() override;

private:
    void Apply(float counter);
    engine::Routine CR_SetRate(float rate);
    bool filling = false;
    float fillTarget = 0;
};
