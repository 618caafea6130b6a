#pragma once
// A row that becomes a column on a portrait rectangle (or the other way round): with
// landscapeIsHorizontal the children run along x while its own rectangle is at least as wide as
// tall and along y otherwise; without it, the reverse.
#include "engine/ui/LayoutGroup.h"

class OrientationLayout : public engine::HorizontalOrVerticalLayoutGroup {
public:
    bool landscapeIsHorizontal = true;

    // Whether the children run along y now (from its own rectangle).
    bool IsVerticalNow() const;
    // Flips landscapeIsHorizontal and lays out again.
    void SwitchDirection();

    void CalculateLayoutInputs() override;
    void SetLayout() override;
};
