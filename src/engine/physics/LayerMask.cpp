/*
 * Forwards each lookup to the current World's LayerTable, so a mask built under one World may not
 * fit another.
 */
#include "engine/physics/LayerMask.h"

#include "engine/physics/LayerTable.h"

namespace engine::LayerMask {

int NameToLayer(std::string_view name) {
    return LayerTable::Current().IndexOf(name);
}

std::string LayerToName(int layer) {
    return LayerTable::Current().NameOf(layer);
}

uint32_t GetMask(std::initializer_list<std::string_view> names) {
    return LayerTable::Current().Mask(names);
}

}  // namespace engine::LayerMask
