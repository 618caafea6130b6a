#pragma once
// Standard Base64 (the RFC 4648 alphabet with "=" padding), as the stored "generic" values and
// the index entry use it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string Base64Encode(std::span<const uint8_t> bytes);

// Decodes as .NET's Convert.FromBase64String does: spaces, tabs and line breaks are skipped,
// the rest must be whole groups of four with at most two "=" at the very end. Any other text
// gives nothing.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace engine
