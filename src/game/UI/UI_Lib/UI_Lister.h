#pragma once
// Lays a list's entries out on a grid (UI_ListSystem): ApplyTransform() sets every entry's
// anchored position, with `offset` added, and the optional layout element's preferred height
// to the grid's height, so a scroll view's content grows with the list. Entries come from
// GetListEntries(); the base has none. The entry size is the first entry's.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/UI_Lib/UI_ListSystem.h"

class UI_Lister : public engine::Component {
public:
    int column = 5;
    glm::vec2 offset{0, 0};
    float spacing = 2;
    engine::Ref<engine::LayoutElement> layoutElement;
    glm::vec2 anchor{0.5f, 0.5f};

    void ApplyTransform();
    virtual std::vector<engine::RectTransform*> GetListEntries() { return {}; }

    // The grid of the last ApplyTransform.
    const UI_ListSystem& system() const { return list; }

private:
    UI_ListSystem list;
};
