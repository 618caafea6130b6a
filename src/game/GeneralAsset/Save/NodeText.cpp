// The text form of a node's value (the text save format) and the number text it uses. Kept apart
// from the store side of Node so the text reader stands on its own.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>

#include "game/GeneralAsset/Save/Node.h"

namespace {

// The result is a view into the caller's characters, so it must not outlive them. Empty or
// all-space text gives an empty view, which the parsers below refuse.
std::string_view Trimmed(std::string_view text) {
    // The whitespace .NET's number parsing skips around a number.
    constexpr std::string_view spaces = " \t\n\v\f\r";
    size_t first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(spaces);
    return text.substr(first, last - first + 1);
}

// Folds only the ASCII letters A to Z, so the outcome does not depend on the locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? char(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? char(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

}  // namespace

// --- tags and number text ---

namespace PrefsTags {

bool IsText(std::string_view tag) {
    return tag == "vector4" || tag == "string" || tag == "flag" || tag == "prefData" || tag == "generic";
}

// A "bool" node keeps its value in the same integer field as an "int", so its text is a number and
// words such as "true" do not parse for it.
bool IsInteger(std::string_view tag) { return tag == "int" || tag == "bool"; }

// Floating-point to_chars/from_chars, or (where the standard library lacks them: the browser
// build's libc++) the same results through printf and strtod.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
char* ShortestScientific(char* first, char* last, float value) {
    // Tries one significant digit, then two, up to nine, and stops at the first text that reads
    // back as the same float. 0.1f already succeeds at precision 0 as "1e-01". Nine significant
    // digits are enough to tell any two floats apart.
    for (int precision = 0; precision < 9; ++precision) {
        const int n = std::snprintf(first, size_t(last - first), "%.*e", precision, double(value));
        if (std::strtof(first, nullptr) == value) return first + n;
    }
    return first + std::snprintf(first, size_t(last - first), "%.8e", double(value));
}
template <class T>
std::from_chars_result FloatFromChars(const char* first, const char* last, T& value) {
    // Only what from_chars takes: digits, a point, an exponent (no hexadecimal, no spaces).
    std::string copy(first, size_t(last - first));
    const size_t stop = copy.find_first_not_of("0123456789.eE+-");
    if (stop != std::string::npos) copy.resize(stop);
    // Both callers strip one sign before the call, so a sign here is a second one, as in "--5",
    // and the number is refused.
    if (copy.empty() || copy.front() == '+' || copy.front() == '-') return {first, std::errc::invalid_argument};
    errno = 0;
    char* end = nullptr;
    const T parsed = std::is_same_v<T, float> ? T(std::strtof(copy.c_str(), &end)) : T(std::strtod(copy.c_str(), &end));
    if (end == copy.c_str()) return {first, std::errc::invalid_argument};
    const char* at = first + (end - copy.c_str());
    // strtof and strtod may also set ERANGE for results that are too small. Those keep the tiny or
    // zero value; only an overflow to infinity counts as out of range.
    if (errno == ERANGE && std::isinf(parsed)) return {at, std::errc::result_out_of_range};
    value = parsed;
    return {at, std::errc()};
}
#else
char* ShortestScientific(char* first, char* last, float value) {
    return std::to_chars(first, last, value, std::chars_format::scientific).ptr;
}
template <class T>
std::from_chars_result FloatFromChars(const char* first, const char* last, T& value) {
    return std::from_chars(first, last, value, std::chars_format::general);
}
#endif

std::string FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Zero has no leading digit to lay out, so it is handled here. Its sign is kept, and
    // ParseFloat turns "-0" back into negative zero.
    if (value == 0) return std::signbit(value) ? "-0" : "0";

    // Shortest round-trip digits, then our own layout of them.
    char buffer[64];
    const char* end = ShortestScientific(buffer, buffer + sizeof buffer, value);
    std::string_view scientific(buffer, size_t(end - buffer));  // "-d.ddde-07"
    bool negative = scientific.front() == '-';
    if (negative) scientific.remove_prefix(1);
    // Splits the text into bare digits and a power of ten: "1.5e-07" becomes digits "15" and
    // exponent -7.
    size_t e = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, e))
        if (c != '.') digits += c;
    int exponent = 0;
    // from_chars refuses a leading plus, so the one in "e+03" is stepped over.
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+' ? 1 : 0), scientific.data() + scientific.size(),
                    exponent);

    std::string text = negative ? "-" : "";
    int count = int(digits.size());
    // Exponents from -4 to 14 are written without a power. 1500 has digits "15" and exponent 3, so
    // two zeros are appended; 12.5 has "125" and exponent 1, so the point goes after two digits;
    // 0.00025 has "25" and exponent -4, so three zeros follow "0.".
    if (exponent >= -4 && exponent < 15) {
        if (exponent >= count - 1) {
            text += digits + std::string(size_t(exponent - (count - 1)), '0');
        } else if (exponent >= 0) {
            text += digits.substr(0, size_t(exponent + 1)) + "." + digits.substr(size_t(exponent + 1));
        } else {
            text += "0." + std::string(size_t(-exponent - 1), '0') + digits;
        }
        return text;
    }
    // Outside that range one digit stands before the point and the power has at least two digits:
    // "1.5E-07", "1E+20".
    text += digits.substr(0, 1);
    if (count > 1) text += "." + digits.substr(1);
    std::string power = std::to_string(std::abs(exponent));
    if (power.size() < 2) power.insert(0, "0");
    text += (exponent < 0 ? "E-" : "E+") + power;
    return text;
}

std::optional<float> ParseFloat(std::string_view text) {
    text = Trimmed(text);
    // Tested before the sign is taken off, so "-NaN" matches nothing here and is refused further
    // down.
    if (EqualsIgnoringCase(text, "NaN")) return std::nanf("");
    bool negative = false;
    std::string_view body = text;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (EqualsIgnoringCase(body, "Infinity")) return negative ? -INFINITY : INFINITY;
    // from_chars would also take "inf" and "nan" spellings; only digits and a point start a number.
    if (body.empty() || !((body.front() >= '0' && body.front() <= '9') || body.front() == '.')) return std::nullopt;
    float value = 0;
    auto [end, error] = FloatFromChars(body.data(), body.data() + body.size(), value);
    // The whole text must be used up, so "1.5x" and "1,5" are refused, as is a number too large
    // for a float such as "1e39".
    if (error != std::errc() || end != body.data() + body.size()) return std::nullopt;
    return negative ? -value : value;
}

std::optional<int32_t> ParseInt(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes a minus but no plus, so the plus is removed by hand. The second check is
    // needed because "+-5" would otherwise be read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Does not test whether the value is valid: the wording holds only for text that ParseInt or
// ParseFloat has already refused. An integer made of digits alone can then only have been too
// large.
std::string DescribeBadValue(std::string_view tag, std::string_view text) {
    std::string_view number = Trimmed(text);
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) number.remove_prefix(1);
    if (IsInteger(tag)) {
        bool digits = !number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos;
        return digits ? "is out of range for a 32-bit integer" : "is not a decimal integer";
    }
    if (tag == "float") {
        // Reads into a double to tell a bad spelling from a big number: "1e39" fits a double but
        // not a float, and "1e400" fits neither. Both are reported as out of range.
        double wide = 0;
        auto [end, error] = FloatFromChars(number.data(), number.data() + number.size(), wide);
        bool whole = !number.empty() && end == number.data() + number.size() &&
                     ((number.front() >= '0' && number.front() <= '9') || number.front() == '.');
        if (whole && (error == std::errc::result_out_of_range || error == std::errc()))
            return "is out of range for a 32-bit float";
        return "is not a decimal number";
    }
    return "is not a value of type " + std::string(tag);
}

}  // namespace PrefsTags

// --- Node ---

std::string Prefs::Node::GetValueString() const {
    std::string_view tag = Type();
    if (PrefsTags::IsInteger(tag)) return std::to_string(value_int);
    if (tag == "float") return PrefsTags::FormatFloat(value_float);
    if (PrefsTags::IsText(tag)) return value_string.value_or("");
    return "null";
}

// On a failed parse the node keeps its old value and false is returned. A tag of no known kind
// stores nothing and still returns true.
bool Prefs::Node::SetValueString(std::string_view text) {
    std::string_view tag = Type();
    if (PrefsTags::IsInteger(tag)) {
        std::optional<int32_t> parsed = PrefsTags::ParseInt(text);
        if (!parsed) return false;
        value_int = *parsed;
    } else if (tag == "float") {
        std::optional<float> parsed = PrefsTags::ParseFloat(text);
        if (!parsed) return false;
        value_float = *parsed;
    } else if (PrefsTags::IsText(tag)) {
        // Text is taken exactly as given, without trimming, since spaces may be part of the value.
        value_string = std::string(text);
    }
    return true;
}
