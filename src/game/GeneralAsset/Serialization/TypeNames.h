#pragma once
// The names the .NET runtime gives the game's types in a binary stream, and the two name
// readers both node-list decoders use (BinaryCodec.cpp, NodeListReader.cpp).
#include <optional>
#include <string_view>

namespace type_names {

inline constexpr std::string_view kGameLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kGameAssembly = "Assembly-CSharp";
inline constexpr std::string_view kNodeListClass =
    "System.Collections.Generic.List`1[[Prefs+Node, Assembly-CSharp, Version=0.0.0.0, "
    "Culture=neutral, PublicKeyToken=null]]";
inline constexpr std::string_view kStringListClass =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
inline constexpr std::string_view kNodeClass = "Prefs+Node";
inline constexpr std::string_view kStringClass = "System.String";
inline constexpr std::string_view kLanguageClass = "LanguageType";
inline constexpr std::string_view kDateTimeClass = "System.DateTime";

// The assembly name in a library name: the text before the first comma, trimmed.
inline std::string_view AssemblyOf(std::string_view libraryName) {
    libraryName = libraryName.substr(0, libraryName.find(','));
    while (!libraryName.empty() && libraryName.front() == ' ') libraryName.remove_prefix(1);
    while (!libraryName.empty() && libraryName.back() == ' ') libraryName.remove_suffix(1);
    return libraryName;
}

// The element type's name in "System.Collections.Generic.List`1[[T, assembly...]]" (or the
// unqualified "...List`1[T]"), or nothing for any other class name.
inline std::optional<std::string_view> ListElementType(std::string_view className) {
    constexpr std::string_view prefix = "System.Collections.Generic.List`1[";
    if (!className.starts_with(prefix) || !className.ends_with("]")) return std::nullopt;
    std::string_view inner = className.substr(prefix.size(), className.size() - prefix.size() - 1);
    if (inner.starts_with("[")) {
        if (!inner.ends_with("]")) return std::nullopt;
        inner = inner.substr(1, inner.size() - 2);
    }
    return AssemblyOf(inner);  // the type name is also "the text before the first comma"
}

}  // namespace type_names
