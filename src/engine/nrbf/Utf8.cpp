#include "engine/nrbf/Utf8.h"

#include <cstring>

namespace engine::nrbf {

namespace {

// Length of the well-formed sequence at text[i], or 0 when it is malformed.
size_t ValidSequenceAt(std::string_view text, size_t i) {
    const auto b0 = static_cast<uint8_t>(text[i]);
    if (b0 < 0x80) return 1;
    const int length = Utf8SequenceLength(b0);
    if (length == 0 || text.size() - i < static_cast<size_t>(length)) return 0;
    const auto b1 = static_cast<uint8_t>(text[i + 1]);
    // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
    uint8_t low = 0x80, high = 0xBF;
    if (b0 == 0xE0) low = 0xA0;
    if (b0 == 0xED) high = 0x9F;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;
    if (b1 < low || b1 > high) return 0;
    for (int k = 2; k < length; k++) {
        const auto b = static_cast<uint8_t>(text[i + k]);
        if (b < 0x80 || b > 0xBF) return 0;
    }
    return static_cast<size_t>(length);
}

}  // namespace

int Utf8SequenceLength(uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        // Plain ASCII eight bytes at a time: almost every string of a save is ASCII.
        while (i + 8 <= text.size()) {
            uint64_t chunk;
            std::memcpy(&chunk, text.data() + i, 8);
            if (chunk & 0x8080808080808080ull) break;
            i += 8;
        }
        if (i >= text.size()) break;
        const size_t length = ValidSequenceAt(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string RepairUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    size_t i = 0;
    while (i < text.size()) {
        const size_t length = ValidSequenceAt(text, i);
        if (length > 0) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        out.append("\xEF\xBF\xBD");
        // Skip the lead byte and the continuation bytes that still fit its pattern, so one
        // broken sequence gives one replacement character.
        i++;
        while (i < text.size() && (static_cast<uint8_t>(text[i]) & 0xC0) == 0x80 &&
               ValidSequenceAt(text, i) == 0) {
            i++;
        }
    }
    return out;
}

uint32_t DecodeUtf8(std::string_view sequence) {
    const auto b0 = static_cast<uint8_t>(sequence[0]);
    switch (sequence.size()) {
        case 1: return b0;
        case 2: return uint32_t(b0 & 0x1F) << 6 | (static_cast<uint8_t>(sequence[1]) & 0x3F);
        case 3:
            return uint32_t(b0 & 0x0F) << 12 | uint32_t(static_cast<uint8_t>(sequence[1]) & 0x3F) << 6 |
                   (static_cast<uint8_t>(sequence[2]) & 0x3F);
        default:
            return uint32_t(b0 & 0x07) << 18 | uint32_t(static_cast<uint8_t>(sequence[1]) & 0x3F) << 12 |
                   uint32_t(static_cast<uint8_t>(sequence[2]) & 0x3F) << 6 |
                   (static_cast<uint8_t>(sequence[3]) & 0x3F);
    }
}

}  // namespace engine::nrbf
