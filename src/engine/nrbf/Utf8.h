#pragma once
// UTF-8 checks for the strings of a stream (the nrbf reader, and the game's direct node-list
// reader, which must take strings exactly as the nrbf reader does).
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::nrbf {

// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view text);
// `text` with every malformed sequence replaced by U+FFFD, as the format's own reader does.
std::string RepairUtf8(std::string_view text);
// Bytes in the sequence a lead byte starts (1 to 4), or 0 for a byte that cannot lead.
int Utf8SequenceLength(uint8_t lead);
// The code point of one well-formed sequence.
uint32_t DecodeUtf8(std::string_view sequence);

}  // namespace engine::nrbf
