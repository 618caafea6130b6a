#pragma once
// The named layers of a World: 32 slots, layer 0 is "Default". A GameObject's `layer` holds an
// index into this table; physics queries filter by a mask with one bit per layer
// (bit i = layer i). The game names its own layers at start-up ("Pan", for instance).
// Lives in the World's registry: world.registry.Get<LayerTable>(), or LayerTable::Current().
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerTable {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kDefaultLayer = 0;

    LayerTable();

    // The current World's table. Main thread only.
    static LayerTable& Current();

    // Names layer `index` (replacing its old name). Logs an error and returns false when the
    // index is outside 0..31, the name is empty, or another layer already has the name.
    bool SetName(int index, std::string name);
    // The index of the layer named `name`, naming the lowest unnamed layer so when there is none
    // yet. Returns -1 (and logs an error) when the name is empty or all 32 layers are named.
    int Add(std::string_view name);
    // The index of the layer named `name`, or -1.
    int IndexOf(std::string_view name) const;
    // The name of layer `index`; empty when unnamed or out of range.
    const std::string& NameOf(int index) const;
    // A mask of the named layers. A name no layer has adds nothing and logs a warning.
    uint32_t Mask(std::initializer_list<std::string_view> names) const;

private:
    std::array<std::string, kLayerCount> names;
};

}  // namespace engine
