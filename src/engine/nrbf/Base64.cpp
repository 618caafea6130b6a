/*
 * Converts bytes to Base64 text and back through a 64-character alphabet and a 256-entry reverse
 * table built at compile time. Both directions work on groups of three bytes and four characters
 * held in one 24-bit number, and the decoder rejects the whole text at the first character that
 * breaks the rules.
 */
#include "engine/nrbf/Base64.h"

#include <array>

namespace engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// 0..63 for alphabet characters, 64 for "=", 65 for skipped whitespace, 255 for the rest.
constexpr std::array<uint8_t, 256> MakeDecodeTable() {
    std::array<uint8_t, 256> table{};
    for (auto& entry : table) entry = 255;
    for (int i = 0; i < 64; i++) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<uint8_t>(i);
    table['='] = 64;
    table[' '] = table['\t'] = table['\r'] = table['\n'] = 65;
    return table;
}
constexpr auto kDecode = MakeDecodeTable();

}  // namespace

std::string Base64Encode(std::span<const uint8_t> bytes) {
    std::string out;
    out.resize((bytes.size() + 2) / 3 * 4);
    size_t o = 0, i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Bytes 1, 2, 3 make 0x010203, which splits into 0, 16, 8, 3 and gives "AQID".
        const uint32_t v = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
        out[o++] = kAlphabet[v >> 18];
        out[o++] = kAlphabet[v >> 12 & 63];
        out[o++] = kAlphabet[v >> 6 & 63];
        out[o++] = kAlphabet[v & 63];
    }
    if (const size_t rest = bytes.size() - i) {
        // A lone byte 255 gives indices 63 and 48, so "/w=="; the bits with no input are zero.
        uint32_t v = uint32_t(bytes[i]) << 16;
        if (rest == 2) v |= uint32_t(bytes[i + 1]) << 8;
        out[o++] = kAlphabet[v >> 18];
        out[o++] = kAlphabet[v >> 12 & 63];
        out[o++] = rest == 2 ? kAlphabet[v >> 6 & 63] : '=';
        out[o++] = '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    uint32_t group = 0;
    int filled = 0;   // characters in the current group of four
    int padding = 0;  // "=" seen so far; only more "=" and whitespace may follow one
    for (const char c : text) {
        // The cast matters where char is signed: a byte above 127 would otherwise index before the
        // table.
        const uint8_t code = kDecode[static_cast<uint8_t>(c)];
        if (code == 65) continue;
        if (code == 255) return std::nullopt;
        if (code == 64) {
            // Padding only in the last two places of a group.
            if (filled < 2) return std::nullopt;
            padding++;
            filled++;
            group <<= 6;
        } else {
            // Catches data after padding, both inside a group ("AB=C") and in a later one.
            if (padding > 0) return std::nullopt;
            group = group << 6 | code;
            filled++;
        }
        if (filled == 4) {
            out.push_back(static_cast<uint8_t>(group >> 16));
            // Each "=" drops one byte: "/w==" yields just 255. Leftover low bits are ignored, so
            // "/x==" yields the same.
            if (padding < 2) out.push_back(static_cast<uint8_t>(group >> 8));
            if (padding < 1) out.push_back(static_cast<uint8_t>(group));
            group = 0;
            filled = 0;
            if (padding > 0) padding = 3;  // the text must end here (whitespace aside)
        }
    }
    // An unfinished group fails, so "QUI" without its "=" gives nothing, while empty text gives an
    // empty vector.
    if (filled != 0) return std::nullopt;
    return out;
}

}  // namespace engine
