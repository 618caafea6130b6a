#pragma once
// For the fuzz targets whose readers log what they refuse: malformed input is the normal case
// there, and its messages would only slow the run. Included by one source of a target, it
// defines the target's libFuzzer initialisation.
#include <string_view>

#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Logger::Process().SetSink([](engine::LogLevel, std::string_view) {});
    return 0;
}
