#pragma once
// The values the preference tree can keep as "generic" nodes, and how they are encoded: each has
// a PrefsGeneric<T> with Encode (the binary object encoding, one record stream) and Decode
// (nothing for any stream that is not a T). A type without one is not serializable, and the
// generic Prefs overloads, Prefs::Serialize and ObjectCopier refuse it at compile time.
//
// Encodable today: LanguageType (a boxed enumeration), DateTime (a date-time), a list of strings
// (the index entry) and a list of nodes (Node.h).
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/SL/LanguageType.h"
#include "game/GeneralAsset/Serialization/DateTime.h"

template <class T>
struct PrefsGeneric;

template <class T>
concept PrefsSerializable = requires(const T& value, std::span<const uint8_t> bytes) {
    { PrefsGeneric<T>::Encode(value) } -> std::same_as<std::vector<uint8_t>>;
    { PrefsGeneric<T>::Decode(bytes) } -> std::same_as<std::optional<T>>;
    { PrefsGeneric<T>::isValueType } -> std::convertible_to<bool>;
};

template <>
struct PrefsGeneric<LanguageType> {
    static constexpr bool isValueType = true;
    static std::vector<uint8_t> Encode(LanguageType value);
    static std::optional<LanguageType> Decode(std::span<const uint8_t> bytes);
};

template <>
struct PrefsGeneric<DateTime> {
    static constexpr bool isValueType = true;
    static std::vector<uint8_t> Encode(const DateTime& value);
    static std::optional<DateTime> Decode(std::span<const uint8_t> bytes);
};

// A list of strings; a null element reads as "".
template <>
struct PrefsGeneric<std::vector<std::string>> {
    static constexpr bool isValueType = false;
    static std::vector<uint8_t> Encode(const std::vector<std::string>& strings);
    static std::optional<std::vector<std::string>> Decode(std::span<const uint8_t> bytes);
};

namespace PrefsCodec {
// Standard Base64 of `stream` as a growable memory buffer holds it after writing: the stream,
// then zero bytes up to the buffer's capacity. Readers stop at the stream's end record.
std::string BufferToBase64(std::span<const uint8_t> stream);
// Plain standard Base64 of `bytes`.
std::string ToBase64(std::span<const uint8_t> bytes);
// Nothing (logged) when `text` is not standard Base64.
std::optional<std::vector<uint8_t>> Base64ToBytes(std::string_view text);
// Logs "Reading empty value." (a generic node with no text).
void LogEmptyRead();
}  // namespace PrefsCodec
