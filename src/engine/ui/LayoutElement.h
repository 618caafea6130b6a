#pragma once
// Overrides the sizes a layout group reads for this element; -1 leaves a value unset.
#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignore = false;
    float minW = -1, minH = -1;
    float preferredW = -1, preferredH = -1;
    float flexibleW = -1, flexibleH = -1;
    int priority = 1;

    float minWidth() const override { return minW; }
    float preferredWidth() const override { return preferredW; }
    float flexibleWidth() const override { return flexibleW; }
    float minHeight() const override { return minH; }
    float preferredHeight() const override { return preferredH; }
    float flexibleHeight() const override { return flexibleH; }
    int layoutPriority() const override { return priority; }
    bool ignoreLayout() const override { return ignore; }
};

// The sizes a layout reads for an element: for each value, the set value of the highest-priority
// ILayoutElement on it (unset values, -1, are skipped); preferred is at least min.
struct LayoutSizes {
    float minW = 0, preferredW = 0, flexibleW = 0;
    float minH = 0, preferredH = 0, flexibleH = 0;
};
class GameObject;
LayoutSizes ReadLayoutSizes(const GameObject& element);
bool IgnoresLayout(const GameObject& element);

}  // namespace engine
