#pragma once
// Sets its rectangle's size to the preferred size its own layout reports (a layout group's
// totals, a text's size), per axis, so a scroll view's content grows with what it holds.
#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class ContentSizeFitter : public Component, public ILayoutController {
public:
    bool fitHorizontal = false;
    bool fitVertical = true;
    void SetLayout() override;
};

}  // namespace engine
