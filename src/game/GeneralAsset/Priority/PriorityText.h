#pragma once
// The text form of a vote's value in the vote reports (PriorityGeneric::GetReport and friends).
// Reports are debugging aids, read by people in the log or the developer console.
//   bool            -> "True" / "False"
//   integers        -> decimal
//   float, double   -> the shortest text that reads back as the same number ("1", "0.25")
//   strings         -> themselves
//   pointers, std::shared_ptr, std::optional -> "" when empty, else the pointee's text
//   a type with a member ToString() or a free ToString(const T&) found by lookup -> its result
//   enums           -> the underlying integer
//   anything else   -> ""
#include <charconv>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace priority_text_detail {
template <class T>
concept HasMemberToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept HasFreeToString = requires(const T& v) {
    { ToString(v) } -> std::convertible_to<std::string>;
};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};

template <class F>
std::string FloatText(F value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
}  // namespace priority_text_detail

template <class T>
std::string ToPriorityText(const T& value) {
    using namespace priority_text_detail;
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return FloatText(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_pointer_v<T> || IsSharedPtr<T>::value || IsOptional<T>::value) {
        if (!value) return {};
        return ToPriorityText(*value);
    } else if constexpr (HasMemberToString<T>) {
        return value.ToString();
    } else if constexpr (HasFreeToString<T>) {
        return ToString(value);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else {
        return {};
    }
}
