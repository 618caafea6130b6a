/*
 * Keeps layer names in a fixed array where the slot number is the layer index and an empty string
 * marks a free slot. SetName, Add and Mask all resolve names through IndexOf, and the two writers
 * use it to keep names unique.
 */
#include "engine/physics/LayerTable.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

LayerTable::LayerTable() {
    names[kDefaultLayer] = "Default";
}

LayerTable& LayerTable::Current() {
    return World::Current().registry.Get<LayerTable>();
}

bool LayerTable::SetName(int index, std::string name) {
    if (index < 0 || index >= kLayerCount) {
        Log::Error("No such layer index as " + std::to_string(index) + " (layers are 0 to 31)");
        return false;
    }
    if (name.empty()) {
        Log::Error("A layer needs a name (layer " + std::to_string(index) + ")");
        return false;
    }
    int holder = IndexOf(name);
    // Giving a layer the name it already has is allowed; only a different holder is a conflict.
    if (holder >= 0 && holder != index) {
        Log::Error("Layer \"" + name + "\" is already layer " + std::to_string(holder));
        return false;
    }
    names[size_t(index)] = std::move(name);
    return true;
}

int LayerTable::Add(std::string_view name) {
    // An empty name gives -1 here and so reaches the error below.
    if (int found = IndexOf(name); found >= 0) return found;
    if (name.empty()) {
        Log::Error("A layer needs a name");
        return -1;
    }
    // Slot 0 is named by the constructor, so the first new name in a fresh table gets 1.
    for (int i = 0; i < kLayerCount; ++i) {
        if (names[size_t(i)].empty()) {
            names[size_t(i)] = std::string(name);
            return i;
        }
    }
    Log::Error("No free layer for \"" + std::string(name) + "\": all 32 are named");
    return -1;
}

int LayerTable::IndexOf(std::string_view name) const {
    // Without this, an empty name would match the first free slot.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (names[size_t(i)] == name) return i;
    return -1;
}

const std::string& LayerTable::NameOf(int index) const {
    // Static, so the returned reference stays valid for an index outside the table.
    static const std::string none;
    return index >= 0 && index < kLayerCount ? names[size_t(index)] : none;
}

uint32_t LayerTable::Mask(std::initializer_list<std::string_view> list) const {
    uint32_t mask = 0;
    for (std::string_view name : list) {
        int index = IndexOf(name);
        if (index < 0) {
            Log::Warning("No such layer as \"" + std::string(name) + "\"");
            continue;
        }
        // Layers 0 and 3 give 1 | 8 = 9.
        mask |= 1u << index;
    }
    return mask;
}

}  // namespace engine
