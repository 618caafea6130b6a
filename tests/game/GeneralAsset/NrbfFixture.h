/*
 * Loads binary streams and the JSON manifest that describes them, and turns manifest entries into
 * the values a decoder should give. Tests fetch a stream with Bytes and its expected content with
 * NodesOf or StringsOf, both of which look the file up through Entry in a manifest parsed once per
 * process. SameBits then compares the decoded nodes with the expected ones. kNodeMembers serves
 * tests that write node records themselves, so its order has to stay that of the streams.
 */
#pragma once
// The .NET-written streams of tests/fixtures/nrbf and their decoded content (manifest.json),
// for the binary codec tests.
#include <nlohmann/json.hpp>

#include <bit>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/nrbf/Graph.h"
#include "game/GeneralAsset/Serialization/NodeFields.h"

namespace nrbf_fixture {

// The members of a saved node (Prefs+Node), in the order .NET and the game write them.
inline constexpr engine::nrbf::MemberInfo kNodeMembers[] = {
    {"isPending", engine::nrbf::BinaryType::Primitive, engine::nrbf::PrimitiveType::Boolean},
    {"isDeleted", engine::nrbf::BinaryType::Primitive, engine::nrbf::PrimitiveType::Boolean},
    {"isUsed", engine::nrbf::BinaryType::Primitive, engine::nrbf::PrimitiveType::Boolean},
    {"path", engine::nrbf::BinaryType::String},
    {"type", engine::nrbf::BinaryType::String},
    {"value_int", engine::nrbf::BinaryType::Primitive, engine::nrbf::PrimitiveType::Int32},
    {"value_float", engine::nrbf::BinaryType::Primitive, engine::nrbf::PrimitiveType::Single},
    {"value_string", engine::nrbf::BinaryType::String},
};

// TOSSPAN_FIXTURE_DIR must be defined by the build as a string literal.
inline std::string Path(const std::string& name) {
    std::string path = TOSSPAN_FIXTURE_DIR;
    path += "/nrbf/";
    path += name;
    return path;
}

// A file that cannot be opened gives an empty vector and no error, so a wrong name shows up later,
// in the decoder or the JSON parser.
inline std::vector<uint8_t> Bytes(const std::string& name) {
    std::ifstream file(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline std::string Text(const std::string& name) {
    const std::vector<uint8_t> bytes = Bytes(name);
    return {bytes.begin(), bytes.end()};
}

inline const nlohmann::json& Manifest() {
    // Parsed on first use; if parsing throws, the static stays uninitialised and the next call
    // tries again.
    static const nlohmann::json manifest = nlohmann::json::parse(Text("manifest.json"));
    return manifest;
}

// The returned reference points into the static manifest, so it stays valid after the call. An
// unknown name throws, which fails the test with the file's name.
inline const nlohmann::json& Entry(const std::string& file) {
    for (const auto& entry : Manifest()["fixtures"]) {
        if (entry["file"] == file) return entry;
    }
    throw std::runtime_error("no manifest entry for " + file);
}

// Keeps a JSON null apart from an empty string, a difference the decoders must preserve.
inline std::optional<std::string> OptionalText(const nlohmann::json& value) {
    if (value.is_null()) return std::nullopt;
    return value.get<std::string>();
}

inline NodeFields NodeFrom(const nlohmann::json& j) {
    NodeFields node;
    node.isPending = j["isPending"];
    node.isDeleted = j["isDeleted"];
    node.isUsed = j["isUsed"];
    node.path = OptionalText(j["path"]);
    node.type = OptionalText(j["type"]);
    node.value_int = j["value_int"];
    // The manifest stores the float as hexadecimal bits, since JSON numbers cannot carry NaN
    // payloads: "3f000000" becomes 0.5 and "80000000" becomes -0.
    node.value_float = std::bit_cast<float>(static_cast<uint32_t>(
        std::stoul(j["value_float_bits"].get<std::string>(), nullptr, 16)));
    node.value_string = OptionalText(j["value_string"]);
    return node;
}

inline std::vector<NodeFields> NodesOf(const std::string& file) {
    std::vector<NodeFields> nodes;
    for (const auto& node : Entry(file)["expected"]["nodes"]) nodes.push_back(NodeFrom(node));
    return nodes;
}

inline std::vector<std::string> StringsOf(const std::string& file) {
    return Entry(file)["expected"]["strings"].get<std::vector<std::string>>();
}

// Field-by-field equality with floats compared by their bits (NaN payloads, -0).
inline bool SameBits(const NodeFields& a, const NodeFields& b) {
    // Ordinary float equality would reject equal NaNs and accept 0 for -0. The optional texts
    // compare unequal when one is null and the other empty.
    return a.isPending == b.isPending && a.isDeleted == b.isDeleted && a.isUsed == b.isUsed &&
           a.path == b.path && a.type == b.type && a.value_int == b.value_int &&
           std::bit_cast<uint32_t>(a.value_float) == std::bit_cast<uint32_t>(b.value_float) &&
           a.value_string == b.value_string;
}

inline bool SameBits(const std::vector<NodeFields>& a, const std::vector<NodeFields>& b) {
    // Checked first because the loop indexes both vectors by the size of a.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++) {
        if (!SameBits(a[i], b[i])) return false;
    }
    return true;
}

}  // namespace nrbf_fixture
