#pragma once
// One stored value of the preference tree with its type tag. The eight fields, in this order, are
// also the members of a node in the binary save file ("data.bin"); never reorder them.
//
// Type tags and the field each uses:
//   "int"      value_int            "vector4"  value_string "x,y,z,w"
//   "bool"     value_int (1 or 0)   "string"   value_string
//   "float"    value_float          "flag"     value_string "<id>,<count>"
//                                   "prefData" value_string (IPrefData::GetString)
//                                   "generic"  value_string (Base64, Prefs::Serialize)
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "game/GeneralAsset/Save/Prefs.h"

struct NodeFields;

class Prefs::Node {
public:
    // A write was asked for while writing was locked and has not happened yet.
    bool isPending = false;
    // Deleted while writing was locked; its store entries go at the next unlocked tree write.
    bool isDeleted = false;
    // Read from or written to the key-value store; nodes not in use stay out of the index entry.
    bool isUsed = false;
    // Full path, also the node's key in the key-value store. Null only in foreign save files.
    std::optional<std::string> path;
    // Type tag (table above).
    std::optional<std::string> type;
    int32_t value_int = 0;
    float value_float = 0;
    std::optional<std::string> value_string;

    Node() = default;
    explicit Node(std::string path) : path(std::move(path)) {}

    // The plain record the binary codec reads and writes.
    explicit Node(const NodeFields& fields);
    NodeFields ToFields() const;

    // Set the field and the tag of one kind (see the table).
    void SetValue(int32_t value);
    void SetValue(bool value);
    void SetValue(float value);
    void SetValue(const glm::vec4& value);
    void SetValue(const std::string& value);
    void SetValue(const PrefsFlag& value);
    void SetValue(const IPrefData& value);
    // "generic": `serialized` is Prefs::Serialize of the value; an empty text is logged.
    void SetGenericValue(std::string serialized);

    // Read the field of one kind, whatever the tag. False (with `value` = `failsafe`) when the
    // field does not hold a value of that kind: a malformed "x,y,z,w", an empty or malformed flag.
    bool GetValue(int32_t& value, int32_t failsafe = 0) const;
    bool GetValue(bool& value, bool failsafe = false) const;
    bool GetValue(float& value, float failsafe = 0) const;
    bool GetValue(glm::vec4& value, glm::vec4 failsafe = glm::vec4(0)) const;
    bool GetValue(std::string& value, std::string failsafe = {}) const;
    bool GetValue(PrefsFlag& value, const PrefsFlag& failsafe) const;
    bool GetValue(IPrefData& value, const IPrefData* failsafe = nullptr) const;
    template <PrefsSerializable T>
    bool GetValue(T& value, T failsafe = T{}) const;

    // Writes the value and tag entries to the key-value store, or marks the node pending while
    // writing is locked. Flushes nothing.
    void Write();
    // Loads type and value from the key-value store (refused for a node flagged deleted). False,
    // with an error naming the key, when the entries cannot hold the node: no type entry, or a
    // value entry missing or of another kind than the tag says. A tag the tree does not know
    // reads no value and is kept.
    bool Read();
    // Removes the value and tag entries from the key-value store.
    void Delete();
    Node Clone() const { return *this; }

    bool IsLocal() const;   // path starts with "local/"
    bool IsGlobal() const;  // path starts with "global/"

    // The value as the text encoding writes it: the decimal integer for "int" and "bool", the
    // decimal float for "float", value_string for the five text tags, "null" for anything else.
    std::string GetValueString() const;
    // The reverse; false (field unchanged) when a number does not parse.
    bool SetValueString(std::string_view text);

    std::string_view Path() const { return path ? std::string_view(*path) : std::string_view(); }
    std::string_view Type() const { return type ? std::string_view(*type) : std::string_view(); }

    bool operator==(const Node&) const = default;
};

// Tag helpers shared by the tree and the file formats.
namespace PrefsTags {
// One of "vector4", "string", "flag", "prefData", "generic": the value lives in value_string.
bool IsText(std::string_view tag);
// "int" or "bool": the value lives in value_int.
bool IsInteger(std::string_view tag);
// Floats as text: shortest decimal that reads back to the same float, "." as separator,
// exponent form ("-3.5E-07") below 1e-4 and from 1e15; "NaN", "Infinity", "-Infinity".
std::string FormatFloat(float value);
// The reverse; also accepts leading and trailing spaces and a leading "+".
std::optional<float> ParseFloat(std::string_view text);
// A decimal 32-bit integer with optional spaces around it and a sign.
std::optional<int32_t> ParseInt(std::string_view text);
// Why `text` is no value of type `tag` (when SetValueString refused it), for messages:
// "is out of range for a 32-bit integer", "is not a decimal number", ...
std::string DescribeBadValue(std::string_view tag, std::string_view text);
}  // namespace PrefsTags

// A node list is one of the graphs the binary object encoding carries ("data.bin").
template <>
struct PrefsGeneric<std::vector<Prefs::Node>> {
    static constexpr bool isValueType = false;
    static std::vector<uint8_t> Encode(const std::vector<Prefs::Node>& nodes);
    static std::optional<std::vector<Prefs::Node>> Decode(std::span<const uint8_t> bytes);
};

template <PrefsSerializable T>
bool Prefs::Node::GetValue(T& value, T failsafe) const {
    std::optional<T> decoded;
    if (!value_string || value_string->empty())
        PrefsCodec::LogEmptyRead();
    else
        decoded = Prefs::TryDeserialize<T>(*value_string);
    if constexpr (PrefsGeneric<T>::isValueType) {
        value = decoded ? std::move(*decoded) : T{};
        return true;
    } else {
        if (!decoded) {
            value = std::move(failsafe);
            return false;
        }
        value = std::move(*decoded);
        return true;
    }
}


// --- Prefs templates (here, where Node is complete) ---

template <PrefsSerializable T>
std::string Prefs::Serialize(const T& value) {
    return PrefsCodec::BufferToBase64(PrefsGeneric<T>::Encode(value));
}

template <PrefsSerializable T>
std::optional<T> Prefs::TryDeserialize(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::optional<std::vector<uint8_t>> bytes = PrefsCodec::Base64ToBytes(text);
    if (!bytes) return std::nullopt;
    return PrefsGeneric<T>::Decode(*bytes);
}

template <PrefsSerializable T>
T Prefs::Deserialize(std::string_view text) {
    std::optional<T> decoded = TryDeserialize<T>(text);
    return decoded ? std::move(*decoded) : T{};
}

template <PrefsSerializable T>
void Prefs::SaveData(const std::string& id, const T& value) const {
    SaveGeneric(id, Serialize(value));
}

template <PrefsSerializable T>
bool Prefs::LoadData(const std::string& id, T& value, T failsafe) const {
    const Node* node = NodeForLoad(id);
    if (!node) {
        value = std::move(failsafe);
        return false;
    }
    return node->GetValue(value, std::move(failsafe));
}
