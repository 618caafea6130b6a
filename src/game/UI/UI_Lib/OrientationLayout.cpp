/*
 * Picks the direction from the rectangle's current size, then leaves the work to the base group.
 */
#include "game/UI/UI_Lib/OrientationLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

bool OrientationLayout::IsVerticalNow() const {
    glm::vec2 s = engine::RectOf(gameObject()).size();
    return landscapeIsHorizontal ? s.x < s.y : s.x >= s.y;
}

void OrientationLayout::SwitchDirection() {
    landscapeIsHorizontal = !landscapeIsHorizontal;
    SetLayout();
}

void OrientationLayout::CalculateLayoutInputs() {
    SetVertical(IsVerticalNow());
    HorizontalOrVerticalLayoutGroup::CalculateLayoutInputs();
}

void OrientationLayout::SetLayout() {
    // Decided again here, because the rectangle may have changed size since the inputs were
    // calculated.
    SetVertical(IsVerticalNow());
    HorizontalOrVerticalLayoutGroup::SetLayout();
}
