// Every input goes through the record reader and the four decoders. Whatever decodes must
// encode and decode back to itself; anything else may only fail cleanly.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/core/Log.h"
#include "engine/nrbf/Reader.h"
#include "game/GeneralAsset/Serialization/BinaryCodec.h"
#include "game/GeneralAsset/Serialization/GenericValue.h"

namespace {

bool SameBits(const std::vector<NodeFields>& a, const std::vector<NodeFields>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++) {
        const NodeFields& x = a[i];
        const NodeFields& y = b[i];
        if (x.isPending != y.isPending || x.isDeleted != y.isDeleted || x.isUsed != y.isUsed ||
            x.path != y.path || x.type != y.type || x.value_int != y.value_int ||
            std::bit_cast<uint32_t>(x.value_float) != std::bit_cast<uint32_t>(y.value_float) ||
            x.value_string != y.value_string) {
            return false;
        }
    }
    return true;
}

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Malformed input is the normal case here: its error lines would only slow the run.
    engine::Log::Current().SetSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> stream(data, size);

    if (const auto graph = engine::nrbf::Read(stream)) {
        Check(graph->StreamSize() <= size);
        Check(graph->RootIndex() < graph->ObjectCount());
    }
    const auto nodes = DecodeNodeList(stream);
    // The direct node-list reader takes a stream only where the graph reader gives the same.
    const auto throughGraph = DecodeNodeListThroughGraph(stream);
    Check(nodes.has_value() == throughGraph.has_value() && (!nodes || SameBits(*nodes, *throughGraph)));
    if (nodes) {
        const auto again = DecodeNodeList(EncodeNodeList(*nodes));
        Check(again && SameBits(*again, *nodes));
    }
    if (const auto strings = DecodeStringList(stream)) {
        Check(DecodeStringList(EncodeStringList(*strings)) == strings);
    }
    if (const auto language = DecodeLanguageType(stream)) {
        Check(DecodeLanguageType(EncodeLanguageType(*language)) == language);
    }
    if (const auto stamp = DecodeDateTime(stream)) {
        Check(DecodeDateTime(EncodeDateTime(*stamp)) == stamp);
    }
    // The same bytes as the text of a "generic" value.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)DeserializeStringList(text);
    return 0;
}
