// A whole file read into memory in one go (its size first, then one read), for the decoders
// that take a buffer: pictures, sounds, fonts. Reading byte by byte through a stream iterator
// cost a third of a test's start-up in the debug build.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The file's bytes; nothing, with `error` naming the file and the cause, when it cannot be
// opened or read.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path, std::string* error = nullptr);

}  // namespace engine
