#pragma once
// Layer masks over the current World's LayerTable: one bit per layer, bit i for layer i.
//     uint32_t panOnly = LayerMask::GetMask({"Pan"});
// Prefer GetMask or FromLayer to shifting by NameToLayer yourself: an unknown name gives -1,
// and a shift by -1 is undefined.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine::LayerMask {

// Every layer.
constexpr uint32_t kEverything = 0xFFFFFFFFu;

// The index of the layer named `name`, or -1.
int NameToLayer(std::string_view name);
// The name of layer `layer`; empty when unnamed.
std::string LayerToName(int layer);
// A mask of the named layers; unknown names add nothing (with a warning).
uint32_t GetMask(std::initializer_list<std::string_view> names);
// The mask of one layer index; 0 for an index outside 0..31.
constexpr uint32_t FromLayer(int layer) {
    return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}

}  // namespace engine::LayerMask
