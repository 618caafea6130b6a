// Any bytes as the text save format: the reader must neither crash nor hang, and whatever it
// returns must come from the text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "game/GeneralAsset/Save/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Logger::Process().SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;

    std::string_view text(reinterpret_cast<const char*>(data), size);
    size_t openings = 0;
    for (size_t at = text.find("<node>"); at != std::string_view::npos; at = text.find("<node>", at + 1)) ++openings;

    std::vector<Prefs::Node> nodes = Prefs::TextToNodes(text);
    if (nodes.size() > openings) __builtin_trap();
    for (const Prefs::Node& node : nodes) {
        if (node.Path().size() > size || node.Type().size() > size) __builtin_trap();
        if (node.value_string && node.value_string->size() > size) __builtin_trap();
        if (node.isUsed || node.isPending || node.isDeleted) __builtin_trap();
        (void)node.GetValueString();
    }
    return 0;
}
