/*
 * Moves one typed value between a node's fields, its text forms and the key-value store. SetValue
 * fills one field and the tag in memory; nothing reaches the store until Write, which puts the
 * value under the path and the tag under the path plus "_type". Read takes the same two entries
 * back, tag first, since the tag decides which field and entry kind to expect. The GetValue
 * overloads look at their own field alone, not at the tag.
 */
#include "game/GeneralAsset/Save/Node.h"

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "game/GeneralAsset/Save/IPrefData.h"
#include "game/GeneralAsset/Save/PrefsState.h"
#include "game/GeneralAsset/Serialization/NodeFields.h"

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr stops at the end of the text, so a text shorter than the prefix compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

// Splits at every separator, keeping empty parts.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The parts are views into `text`, which must outlive them. "a,,b" gives "a", "" and "b"; an
    // empty text gives one empty part, so the result is never empty.
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

// --- Node ---

Prefs::Node::Node(const NodeFields& fields)
    : isPending(fields.isPending),
      isDeleted(fields.isDeleted),
      isUsed(fields.isUsed),
      path(fields.path),
      type(fields.type),
      value_int(fields.value_int),
      value_float(fields.value_float),
      value_string(fields.value_string) {}

NodeFields Prefs::Node::ToFields() const {
    NodeFields fields;
    fields.isPending = isPending;
    fields.isDeleted = isDeleted;
    fields.isUsed = isUsed;
    fields.path = path;
    fields.type = type;
    fields.value_int = value_int;
    fields.value_float = value_float;
    fields.value_string = value_string;
    return fields;
}

// Fields of other kinds keep their old contents here and in the other setters; only the tag tells
// which one counts.
void Prefs::Node::SetValue(int32_t value) {
    value_int = value;
    type = "int";
}

void Prefs::Node::SetValue(bool value) {
    value_int = value ? 1 : 0;
    type = "bool";
}

void Prefs::Node::SetValue(float value) {
    value_float = value;
    type = "float";
}

void Prefs::Node::SetValue(const glm::vec4& value) {
    using PrefsTags::FormatFloat;
    value_string = FormatFloat(value.x) + "," + FormatFloat(value.y) + "," + FormatFloat(value.z) + "," +
                   FormatFloat(value.w);
    type = "vector4";
}

void Prefs::Node::SetValue(const std::string& value) {
    value_string = value;
    type = "string";
}

void Prefs::Node::SetValue(const PrefsFlag& value) {
    // The id must hold no comma: GetValue accepts exactly two parts, so "gem,3" reads back as
    // "gem" and 3, while "a,b,3" is refused.
    value_string = value.id + "," + std::to_string(value.count);
    type = "flag";
}

void Prefs::Node::SetValue(const IPrefData& value) {
    value_string = value.GetString();
    type = "prefData";
}

void Prefs::Node::SetGenericValue(std::string serialized) {
    // The empty text is still stored after the error.
    if (serialized.empty()) engine::Log::Error("Saving empty value.");
    value_string = std::move(serialized);
    type = "generic";
}

bool Prefs::Node::GetValue(int32_t& value, int32_t) const {
    value = value_int;
    return true;
}

bool Prefs::Node::GetValue(bool& value, bool) const {
    // Any integer other than 1 reads as false.
    value = value_int == 1;
    return true;
}

bool Prefs::Node::GetValue(float& value, float) const {
    value = value_float;
    return true;
}

bool Prefs::Node::GetValue(glm::vec4& value, glm::vec4 failsafe) const {
    const std::string text = value_string.value_or("");
    std::vector<std::string_view> parts = Split(text, ',');
    // These stay empty unless there are exactly four parts, so a wrong count such as "1,2,3" and
    // an unreadable number end in the same error branch.
    std::optional<float> x, y, z, w;
    if (parts.size() == 4) {
        x = PrefsTags::ParseFloat(parts[0]);
        y = PrefsTags::ParseFloat(parts[1]);
        z = PrefsTags::ParseFloat(parts[2]);
        w = PrefsTags::ParseFloat(parts[3]);
    }
    if (!x || !y || !z || !w) {
        engine::Log::Error("Malformed vector4 value \"" + text + "\" at " + std::string(Path()));
        value = failsafe;
        return false;
    }
    value = glm::vec4(*x, *y, *z, *w);
    return true;
}

bool Prefs::Node::GetValue(std::string& value, std::string) const {
    // A missing string reads as "" and counts as success, unlike an empty flag.
    value = value_string.value_or("");
    return true;
}

bool Prefs::Node::GetValue(PrefsFlag& value, const PrefsFlag& failsafe) const {
    if (!value_string || value_string->empty()) {
        engine::Log::Error("value_string is empty");
        value = failsafe;
        return false;
    }
    std::vector<std::string_view> parts = Split(*value_string, ',');
    std::optional<int32_t> count = parts.size() == 2 ? PrefsTags::ParseInt(parts[1]) : std::nullopt;
    if (!count) {
        engine::Log::Error("Malformed flag value \"" + *value_string + "\" at " + std::string(Path()));
        value = failsafe;
        return false;
    }
    value = PrefsFlag{std::string(parts[0]), *count};
    return true;
}

bool Prefs::Node::GetValue(IPrefData& value, const IPrefData* failsafe) const {
    if (value_string && !value_string->empty()) {
        value.SetString(*value_string);
        return true;
    }
    // False is returned even when the failsafe's state was copied in; without a failsafe `value`
    // stays untouched. The pointer test spares an object from being restored from itself.
    if (failsafe && failsafe != &value) value.SetString(failsafe->GetString());
    return false;
}

void Prefs::Node::Write() {
    // Set before the lock test, so a locked call returns with the mark in place and the store
    // unchanged.
    isPending = true;
    if (PrefsState::Current().writeLock) return;
    isPending = false;

    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    std::string key(Path());
    std::string_view tag = Type();
    if (PrefsTags::IsInteger(tag))
        store.SetInt(key, value_int);
    else if (tag == "float")
        store.SetFloat(key, value_float);
    else if (PrefsTags::IsText(tag))
        store.SetString(key, value_string.value_or(""));
    // Written for every tag, so a node with an unknown tag gets a type entry but no value entry.
    store.SetString(key + "_type", tag);
    isUsed = true;
}

bool Prefs::Node::Read() {
    if (isDeleted) {
        engine::Log::Error("An attempt to read deleted node.");
        return false;
    }
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    std::string key(Path());
    const engine::StoreEntry* tag = store.Find(key + "_type");
    if (!tag || tag->kind != engine::StoreKind::String) {
        engine::Log::Error("The stored node " + key + " has no type entry " + key + "_type; left out.");
        return false;
    }
    // From here on a false return leaves the new type in place beside the old value fields.
    type = tag->stringValue;
    // An unknown tag also lands on String, but hasValue is then false and the kind goes unused.
    const engine::StoreKind wanted = PrefsTags::IsInteger(*type) ? engine::StoreKind::Int
                                     : *type == "float"          ? engine::StoreKind::Float
                                                                 : engine::StoreKind::String;
    const bool hasValue = PrefsTags::IsInteger(*type) || *type == "float" || PrefsTags::IsText(*type);
    if (hasValue) {
        const engine::StoreEntry* value = store.Find(key);
        // The kind is checked before a field is touched: a "float" node whose entry holds an Int
        // is refused, not converted.
        if (!value || value->kind != wanted) {
            engine::Log::Error("The stored node " + key + " of type " + *type + " has " +
                               (value ? "a " + std::string(engine::ToString(value->kind)) + " value entry"
                                      : std::string("no value entry")) +
                               ", not the " + std::string(engine::ToString(wanted)) + " its type needs; left out.");
            return false;
        }
        if (wanted == engine::StoreKind::Int)
            value_int = value->intValue;
        else if (wanted == engine::StoreKind::Float)
            value_float = value->floatValue;
        else
            value_string = value->stringValue;
    }
    isUsed = true;
    return true;
}

// Acts at once without consulting writeLock, and leaves the node's own fields and flags as they
// are.
void Prefs::Node::Delete() {
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    std::string key(Path());
    store.DeleteKey(key);
    store.DeleteKey(key + "_type");
}

// The slash belongs to the prefix, so "locals/x" is not local.
bool Prefs::Node::IsLocal() const { return StartsWith(Path(), "local/"); }

bool Prefs::Node::IsGlobal() const { return StartsWith(Path(), "global/"); }
