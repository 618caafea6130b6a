// Any bytes as an info text. Reading never fails, and what was read writes back to a text that
// reads the same: the same keys in the same order, each with the value of its first occurrence.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/GeneralAsset/Save/PrefsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Logger::Process().SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;

    std::string_view text(reinterpret_cast<const char*>(data), size);
    PrefsFile::Args args = PrefsFile::ParseInfo(text);
    std::vector<std::string> keys;
    for (const std::string& key : args.Keys()) {
        if (key.empty() || key.find_first_of("|=") != std::string::npos) __builtin_trap();
        keys.push_back(key);
    }
    for (const std::string& value : args.Values())
        if (value.find_first_of("|=") != std::string::npos) __builtin_trap();

    std::string written = PrefsFile::InfoText(args);
    PrefsFile::Args again = PrefsFile::ParseInfo(written);
    size_t i = 0;
    for (const std::string& key : again.Keys()) {
        if (i >= keys.size() || key != keys[i]) __builtin_trap();
        ++i;
    }
    if (i != keys.size()) __builtin_trap();
    i = 0;
    for (const std::string& value : again.Values()) {
        if (value != args.Read(keys[i])) __builtin_trap();
        ++i;
    }
    return 0;
}
