// Any bytes as a replay: refused with the line and the reason, or a replay that survives its
// own writer: written out line by line it reads back, and writing that again gives the same
// text (nothing read is lost or changed on the way).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/Replay.h"

namespace {
std::string Write(const engine::Replay& replay) {
    std::string text = engine::Replay::HeaderLine(replay.header) + "\n";
    for (const engine::ReplayFrame& frame : replay.frames) text += engine::Replay::FrameLine(frame) + "\n";
    if (!replay.end.empty()) text += engine::Replay::EndLine(replay.end) + "\n";
    return text;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto replay = engine::Replay::Parse(text, &error);
    if (!replay) {
        if (error.rfind("line ", 0) != 0) __builtin_trap();
        return 0;
    }
    replay->FirstScreen();
    const std::string written = Write(*replay);
    auto again = engine::Replay::Parse(written, &error);
    if (!again) __builtin_trap();
    if (again->frames.size() != replay->frames.size() || again->end.size() != replay->end.size() ||
        again->header.store.size() != replay->header.store.size() || Write(*again) != written)
        __builtin_trap();
    return 0;
}
