#include "NodesJson.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "game/GeneralAsset/Save/Node.h"

using Json = nlohmann::ordered_json;
using Nodes = std::vector<Prefs::Node>;

// An empty string stays "" and so remains distinct from null. The bytes are not checked for UTF-8
// here; a strict dump() of the result throws on bad ones.
Json StringJson(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

namespace {

// Why the text is no node list; caught at the end of NodesFromJson.
struct Failure {
    std::string message;
};

// 1-based line of byte `offset` in `text`.
size_t LineAt(std::string_view text, size_t offset) {
    return 1 + size_t(std::count(text.begin(), text.begin() + std::ptrdiff_t(std::min(offset, text.size())), '\n'));
}


Json NodeJson(const Prefs::Node& node) {
    // ordered_json keeps insertion order, so the assignments below set the order of the fields in
    // the output.
    Json object = Json::object();
    object["isPending"] = node.isPending;
    object["isDeleted"] = node.isDeleted;
    object["isUsed"] = node.isUsed;
    object["path"] = StringJson(node.path);
    object["type"] = StringJson(node.type);
    object["value_int"] = node.value_int;
    object["value_float"] = FloatJson(node.value_float);
    object["value_string"] = StringJson(node.value_string);
    return object;
}

// Where each element of the top-level array starts (byte offsets), for messages with line
// numbers. `text` is known to be a valid JSON array.
std::vector<size_t> ElementOffsets(std::string_view text) {
    std::vector<size_t> offsets;
    int depth = 0;
    // expectElement is true between the outer '[' or a top-level comma and the next character that
    // isn't white space.
    bool inString = false, escaped = false, expectElement = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        // Must run before the bracket handling below, while depth is still 1, or an element that
        // is itself an object or array would be missed. [1, {"a":[2]}] gives offsets 1 and 4.
        if (depth == 1 && expectElement) {
            offsets.push_back(i);
            expectElement = false;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') expectElement = ++depth == 1;
        else if (c == ']' || c == '}') --depth;
        else if (c == ',' && depth == 1) expectElement = true;
    }
    return offsets;
}

// nlohmann's message without its "[json.exception...] " prefix, raw bytes escaped. A number
// too large for a double is named with the line it stands on.
std::string JsonProblem(const std::exception& error, std::string_view text) {
    std::string message = error.what();
    if (size_t close = message.find("] "); message.rfind("[json.exception.", 0) == 0 && close != std::string::npos)
        message.erase(0, close + 2);
    const std::string overflow = "number overflow parsing '";
    if (message.rfind(overflow, 0) == 0) {
        // The extra 1 drops the closing quote after the number.
        std::string number = message.substr(overflow.size(), message.size() - overflow.size() - 1);
        size_t at = text.find(number);
        return "line " + std::to_string(LineAt(text, at)) + ": the number " + Printable(number) +
               " is out of range for a double";
    }
    return Printable(message);
}

Nodes ReadNodeArray(const std::string& path, const std::string& text) {
    Json array;
    try {
        array = Json::parse(text);
    } catch (const Json::exception& error) {
        throw Failure{path + ": " + JsonProblem(error, text)};
    }
    if (!array.is_array())
        throw Failure{path + ": the JSON root is " + std::string(array.type_name()) + ", not an array of nodes"};
    const std::vector<size_t> offsets = ElementOffsets(text);
    auto where = [&](size_t i) {
        std::string at = "node " + std::to_string(i);
        if (i < offsets.size()) at += " (line " + std::to_string(LineAt(text, offsets[i])) + ")";
        return at;
    };
    Nodes nodes;
    for (size_t i = 0; i < array.size(); ++i) {
        const Json& object = array[i];
        if (!object.is_object()) throw Failure{path + ": " + where(i) + " is not an object"};
        auto fail = [&](const std::string& what) { return Failure{path + ": " + where(i) + ": " + what}; };
        auto flag = [&](const char* name) {
            if (!object.contains(name)) return false;
            if (!object[name].is_boolean()) throw fail(std::string(name) + " is not true or false");
            return object[name].get<bool>();
        };
        auto text = [&](const char* name) -> std::optional<std::string> {
            if (!object.contains(name) || object[name].is_null()) return std::nullopt;
            if (!object[name].is_string()) throw fail(std::string(name) + " is not a string or null");
            return object[name].get<std::string>();
        };
        Prefs::Node node;
        node.isPending = flag("isPending");
        node.isDeleted = flag("isDeleted");
        node.isUsed = flag("isUsed");
        node.path = text("path");
        node.type = text("type");
        if (object.contains("value_int")) {
            const Json& value = object["value_int"];
            if (value.is_number_unsigned() ? value.get<uint64_t>() > uint64_t(INT32_MAX)
                : value.is_number_integer() ? value.get<int64_t>() < INT32_MIN || value.get<int64_t>() > INT32_MAX
                                            : false)
                throw fail("value_int " + value.dump() + " is out of range for a 32-bit integer");
            if (!value.is_number_integer()) throw fail("value_int " + value.dump() + " is not an integer");
            node.value_int = int32_t(value.get<int64_t>());
        }
        if (object.contains("value_float")) {
            const Json& value = object["value_float"];
            if (value.is_number()) {
                const double wide = value.get<double>();
                // A double that rounds to a float beyond the range has no float, nor one too
                // small for it (it would read as 0). The shortest decimal of the largest float,
                // 3.4028235e+38, is a little above it and rounds to it: up to half a step beyond
                // (2^103 at this size) rounds down, from there on up to infinity.
                const double limit = double(FLT_MAX) + std::ldexp(1.0, 103);
                if (!(std::fabs(wide) < limit) || (wide != 0 && float(wide) == 0))
                    throw fail("value_float " + value.dump() + " is out of range for a 32-bit float");
                node.value_float = float(std::clamp(wide, -double(FLT_MAX), double(FLT_MAX)));
            } else if (value.is_string()) {
                const std::string number = value.get<std::string>();
                std::optional<float> parsed = PrefsTags::ParseFloat(number);
                if (!parsed)
                    throw fail("value_float \"" + Printable(number) + "\" " + PrefsTags::DescribeBadValue("float", number));
                node.value_float = *parsed;
            } else {
                throw fail("value_float is not a number");
            }
        }
        node.value_string = text("value_string");
        nodes.push_back(std::move(node));
    }
    return nodes;
}

}  // namespace

// `text` with bytes that are not printable ASCII as \xNN, for a message quoting raw input.
std::string Printable(std::string_view text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    // Unsigned, so that bytes from 0x80 up don't turn negative and index outside `hex`. Byte 0xe3
    // becomes \xe3; a backslash in the input is printable and is not doubled.
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f) {
            out += char(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// For 0.1f this gives 0.1, where plain widening would print 0.10000000149011612.
Json FloatJson(float value) {
    // JSON has no NaN or infinity; those go as the text the save formats use.
    if (!std::isfinite(value)) return PrefsTags::FormatFloat(value);
    // The shortest decimal that reads back to the same float, not the float widened to double.
    return std::stod(PrefsTags::FormatFloat(value));
}

Json NodesJson(const Nodes& nodes) {
    // Made an array explicitly, so that an empty list is [] and not null.
    Json array = Json::array();
    for (const Prefs::Node& node : nodes) array.push_back(NodeJson(node));
    return array;
}

std::optional<Nodes> NodesFromJson(const std::string& path, const std::string& text, std::string& error) {
    try {
        return ReadNodeArray(path, text);
    } catch (const Failure& failure) {
        // Set only on failure; after a successful read `error` keeps what the caller had in it.
        error = failure.message;
        return std::nullopt;
    }
}
