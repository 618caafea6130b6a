// Any bytes as a JSON node list for tosspan-save convert: refused with a reason, or nodes that
// write back to JSON which reads as the same nodes, bit for bit.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "NodesJson.h"

namespace {

bool Same(const Prefs::Node& a, const Prefs::Node& b) {
    const bool sameFloat = std::bit_cast<uint32_t>(a.value_float) == std::bit_cast<uint32_t>(b.value_float) ||
                           (std::isnan(a.value_float) && std::isnan(b.value_float));
    return a.isPending == b.isPending && a.isDeleted == b.isDeleted && a.isUsed == b.isUsed && a.path == b.path &&
           a.type == b.type && a.value_int == b.value_int && sameFloat && a.value_string == b.value_string;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto nodes = NodesFromJson("fuzz", text, error);
    if (!nodes) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    auto again = NodesFromJson("fuzz", NodesJson(*nodes).dump(), error);
    if (!again || again->size() != nodes->size()) __builtin_trap();
    for (size_t i = 0; i < nodes->size(); ++i)
        if (!Same((*nodes)[i], (*again)[i])) __builtin_trap();
    return 0;
}
