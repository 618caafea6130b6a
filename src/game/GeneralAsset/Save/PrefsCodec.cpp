/*
 * Bridges the typed preference values to the binary object encoding and to Base64 text. Each
 * PrefsGeneric specialization hands its value to the matching serializer function, and the
 * decoders pass on an empty optional when the stream does not hold that type. Node lists take one
 * extra step, through NodeFields, because the serializer works on plain fields rather than on
 * nodes.
 */
#include "game/GeneralAsset/Save/PrefsCodec.h"

#include "engine/core/Log.h"
#include "engine/nrbf/Base64.h"
#include "game/GeneralAsset/Save/Node.h"
#include "game/GeneralAsset/Serialization/BinaryCodec.h"
#include "game/GeneralAsset/Serialization/GenericValue.h"

std::vector<uint8_t> PrefsGeneric<LanguageType>::Encode(LanguageType value) { return EncodeLanguageType(value); }

std::optional<LanguageType> PrefsGeneric<LanguageType>::Decode(std::span<const uint8_t> bytes) {
    return DecodeLanguageType(bytes);
}

std::vector<uint8_t> PrefsGeneric<DateTime>::Encode(const DateTime& value) { return EncodeDateTime(value); }

std::optional<DateTime> PrefsGeneric<DateTime>::Decode(std::span<const uint8_t> bytes) { return DecodeDateTime(bytes); }

std::vector<uint8_t> PrefsGeneric<std::vector<std::string>>::Encode(const std::vector<std::string>& strings) {
    return EncodeStringList(strings);
}

std::optional<std::vector<std::string>> PrefsGeneric<std::vector<std::string>>::Decode(std::span<const uint8_t> bytes) {
    return DecodeStringList(bytes);
}

std::vector<uint8_t> PrefsGeneric<std::vector<Prefs::Node>>::Encode(const std::vector<Prefs::Node>& nodes) {
    std::vector<NodeFields> fields;
    fields.reserve(nodes.size());
    // Order is kept: element i of the encoded list is node i of the input.
    for (const Prefs::Node& node : nodes) fields.push_back(node.ToFields());
    return EncodeNodeList(fields);
}

std::optional<std::vector<Prefs::Node>> PrefsGeneric<std::vector<Prefs::Node>>::Decode(std::span<const uint8_t> bytes) {
    std::optional<std::vector<NodeFields>> fields = DecodeNodeList(bytes);
    // An unreadable stream gives nullopt, while a valid stream of zero nodes gives an empty
    // vector; callers can tell the two apart.
    if (!fields) return std::nullopt;
    std::vector<Prefs::Node> nodes;
    nodes.reserve(fields->size());
    for (const NodeFields& field : *fields) nodes.emplace_back(field);
    return nodes;
}

namespace PrefsCodec {

// Unlike ToBase64, the result may include trailing zero padding, so the two texts can differ for
// equal input.
std::string BufferToBase64(std::span<const uint8_t> stream) { return StreamToGenericText(stream); }

std::string ToBase64(std::span<const uint8_t> bytes) { return engine::Base64Encode(bytes); }

std::optional<std::vector<uint8_t>> Base64ToBytes(std::string_view text) { return GenericTextToStream(text); }

void LogEmptyRead() { engine::Log::Error("Reading empty value."); }

}  // namespace PrefsCodec
