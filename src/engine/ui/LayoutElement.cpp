/*
 * Merges what an element's enabled components say about layout into one set of sizes, and tells
 * whether any of them takes the element out of layout.
 */
#include "engine/ui/LayoutElement.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"

namespace engine {

LayoutSizes ReadLayoutSizes(const GameObject& element) {
    LayoutSizes s;
    int best[6];
    std::fill(best, best + 6, INT_MIN);
    float* out[6] = {&s.minW, &s.preferredW, &s.flexibleW, &s.minH, &s.preferredH, &s.flexibleH};
    for (auto& c : element.GetAllComponents()) {
        if (!c->isActiveAndEnabled()) continue;
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e) continue;
        float values[6] = {e->minWidth(), e->preferredWidth(), e->flexibleWidth(),
                           e->minHeight(), e->preferredHeight(), e->flexibleHeight()};
        for (int i = 0; i < 6; ++i) {
            if (values[i] < 0) continue;
            int p = e->layoutPriority();
            // Each value is contested separately, so one component may supply the minimum and
            // another the preferred size. Preferred widths of 80 at priority 0, then 50 and 60 at
            // priority 1, give 60: priority beats size, and a tie takes the larger.
            if (p > best[i] || (p == best[i] && values[i] > *out[i])) {
                best[i] = p;
                *out[i] = values[i];
            }
        }
    }
    s.preferredW = std::max(s.preferredW, s.minW);
    s.preferredH = std::max(s.preferredH, s.minH);
    return s;
}

bool IgnoresLayout(const GameObject& element) {
    for (auto& c : element.GetAllComponents())
        if (c->isActiveAndEnabled())
            if (auto* i = dynamic_cast<ILayoutIgnorer*>(c.get()); i && i->ignoreLayout()) return true;
    return false;
}

}  // namespace engine
