/*
 * Copies the lister's settings into its grid, calculates it, then writes each entry's position.
 */
#include "game/UI/UI_Lib/UI_Lister.h"

#include "engine/core/Log.h"

void UI_Lister::ApplyTransform() {
    std::vector<engine::RectTransform*> entries = GetListEntries();
    // Without entries the grid and the layout element's preferred height keep their previous
    // values.
    if (entries.empty()) return;
    list.entrySize = entries.front()->size();
    list.column = column;
    list.count = int(entries.size());
    list.spacing = spacing;
    list.anchor = anchor;
    // A zero size is only reported; entries are still placed, one spacing apart on that axis.
    if (list.entrySize.x == 0 || list.entrySize.y == 0) engine::Log::Error("entrySize is zero.");
    list.Calculate();
    for (size_t i = 0; i < entries.size(); ++i) entries[i]->anchoredPosition = list.Position(int(i)) + offset;
    // The rows' height with their spacing (every count, not only some).
    if (engine::LayoutElement* element = layoutElement.get()) element->preferredH = list.TotalSize().y;
}
