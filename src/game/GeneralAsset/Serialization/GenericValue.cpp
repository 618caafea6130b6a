/*
 * Turns values into Base64 text and back in two stages. Writing has the codec produce a binary
 * stream, then pads it with zeros and encodes it. Reading runs the stages in reverse through
 * FromText, which hands the decoded bytes, padding included, to the decoder for the type asked
 * for. Nothing is kept between calls.
 */
#include "game/GeneralAsset/Serialization/GenericValue.h"

#include "engine/core/Log.h"
#include "engine/nrbf/Base64.h"
#include "game/GeneralAsset/Serialization/BinaryCodec.h"

namespace {

// The return type is the optional that the decoder yields, so each early exit can be nullopt. The
// decoded bytes live only until this returns, so a decoder's result must own its data.
template <class Decode>
auto FromText(std::string_view text, Decode decode) -> decltype(decode(std::span<const uint8_t>{})) {
    if (text.empty()) return std::nullopt;
    const std::optional<std::vector<uint8_t>> stream = GenericTextToStream(text);
    if (!stream) return std::nullopt;
    return decode(*stream);
}

}  // namespace

size_t MemoryStreamCapacity(size_t bytesWritten) {
    // A MemoryStream grows to max(needed, 256, twice its capacity); with writes of at most 256
    // bytes, "twice" always wins after the first.
    if (bytesWritten == 0) return 0;
    // 300 bytes give 512, while exactly 256 stay at 256 because the loop runs only while the
    // capacity is too small.
    size_t capacity = 256;
    while (capacity < bytesWritten) capacity *= 2;
    return capacity;
}

std::string StreamToGenericText(std::span<const uint8_t> stream) {
    // The zero fill supplies the padding, so only the stream itself has to be copied in.
    std::vector<uint8_t> buffer(MemoryStreamCapacity(stream.size()), 0);
    std::copy(stream.begin(), stream.end(), buffer.begin());
    return engine::Base64Encode(buffer);
}

std::optional<std::vector<uint8_t>> GenericTextToStream(std::string_view text) {
    std::optional<std::vector<uint8_t>> bytes = engine::Base64Decode(text);
    if (!bytes) engine::Log::Error("Cannot read a generic value: the text is not Base64.");
    return bytes;
}

std::string Serialize(LanguageType value) { return StreamToGenericText(EncodeLanguageType(value)); }
std::string Serialize(const DateTime& value) { return StreamToGenericText(EncodeDateTime(value)); }
std::string Serialize(std::span<const std::string> strings) {
    return StreamToGenericText(EncodeStringList(strings));
}
std::string Serialize(std::span<const NodeFields> nodes) { return StreamToGenericText(EncodeNodeList(nodes)); }

std::optional<LanguageType> DeserializeLanguageType(std::string_view text) {
    return FromText(text, DecodeLanguageType);
}
std::optional<DateTime> DeserializeDateTime(std::string_view text) { return FromText(text, DecodeDateTime); }
std::optional<std::vector<std::string>> DeserializeStringList(std::string_view text) {
    return FromText(text, DecodeStringList);
}
std::optional<std::vector<NodeFields>> DeserializeNodeList(std::string_view text) {
    return FromText(text, DecodeNodeList);
}
