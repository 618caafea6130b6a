#include "game/GeneralAsset/Serialization/BinaryCodec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "game/GeneralAsset/Serialization/NodeListReader.h"
#include "game/GeneralAsset/Serialization/TypeNames.h"

namespace nrbf = engine::nrbf;

namespace {

using namespace type_names;

// The library id the .NET writer gives the game's assembly: ids come from the object counter,
// and the root object already took 1.
constexpr int32_t kLibraryId = 2;

using nrbf::BinaryType;
using nrbf::MemberInfo;
using nrbf::PrimitiveType;

constexpr MemberInfo kNodeListMembers[] = {
    {"_items", BinaryType::Class, PrimitiveType::None, "Prefs+Node[]", kLibraryId},
    {"_size", BinaryType::Primitive, PrimitiveType::Int32, {}, 0},
    {"_version", BinaryType::Primitive, PrimitiveType::Int32, {}, 0},
};
constexpr MemberInfo kStringListMembers[] = {
    {"_items", BinaryType::StringArray, PrimitiveType::None, {}, 0},
    {"_size", BinaryType::Primitive, PrimitiveType::Int32, {}, 0},
    {"_version", BinaryType::Primitive, PrimitiveType::Int32, {}, 0},
};
constexpr MemberInfo kNodeElement = {{}, BinaryType::Class, PrimitiveType::None, kNodeClass, kLibraryId};

// Node members in field order (also the order of NodeFields).
constexpr MemberInfo kNodeMembers[] = {
    {"isPending", BinaryType::Primitive, PrimitiveType::Boolean, {}, 0},
    {"isDeleted", BinaryType::Primitive, PrimitiveType::Boolean, {}, 0},
    {"isUsed", BinaryType::Primitive, PrimitiveType::Boolean, {}, 0},
    {"path", BinaryType::String, PrimitiveType::None, {}, 0},
    {"type", BinaryType::String, PrimitiveType::None, {}, 0},
    {"value_int", BinaryType::Primitive, PrimitiveType::Int32, {}, 0},
    {"value_float", BinaryType::Primitive, PrimitiveType::Single, {}, 0},
    {"value_string", BinaryType::String, PrimitiveType::None, {}, 0},
};
constexpr size_t kNodeMemberCount = std::size(kNodeMembers);

constexpr MemberInfo kLanguageMembers[] = {
    {"value__", BinaryType::Primitive, PrimitiveType::Int32, {}, 0},
};
constexpr MemberInfo kDateTimeMembers[] = {
    {"ticks", BinaryType::Primitive, PrimitiveType::Int64, {}, 0},
    {"dateData", BinaryType::Primitive, PrimitiveType::UInt64, {}, 0},
};

constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
constexpr int kKindShift = 62;

// --- Encoding helpers ----------------------------------------------------------------------------

size_t TextBytes(const std::optional<std::string>& text) { return text ? text->size() : 0; }

// Writes a string member the way the .NET writer does: every string record takes the next
// ObjectId, and so does every reference to a string already written.
class StringMembers {
public:
    explicit StringMembers(nrbf::Writer& writer, int32_t firstId) : writer(writer), nextId(firstId) {}

    void Unshared(const std::optional<std::string>& text) {
        if (!text) {
            writer.Null();
            return;
        }
        writer.String(nextId++, *text);
    }

    // A text written once and referenced wherever it occurs again.
    void Shared(const std::optional<std::string>& text) {
        if (!text) {
            writer.Null();
            return;
        }
        const int32_t id = nextId++;
        if (const int32_t earlier = Find(*text)) {
            writer.Reference(earlier);
            return;
        }
        writer.String(id, *text);
        if (few.size() < kFew) {
            few.emplace_back(*text, id);
        } else {
            many.emplace(*text, id);
        }
    }

private:
    // A save has a handful of tags: a short list searched in turn, a map past that.
    static constexpr size_t kFew = 16;

    int32_t Find(std::string_view text) const {
        for (const auto& [known, id] : few) {
            if (known == text) return id;
        }
        if (auto it = many.find(text); it != many.end()) return it->second;
        return 0;
    }

    nrbf::Writer& writer;
    int32_t nextId;
    std::vector<std::pair<std::string_view, int32_t>> few;
    std::unordered_map<std::string_view, int32_t> many;
};

void WriteListHead(nrbf::Writer& writer, std::string_view listClass, std::span<const MemberInfo> members,
                   int32_t itemsId, size_t count) {
    writer.SystemClassWithMembersAndTypes(1, listClass, members);
    writer.Reference(itemsId);
    writer.Int32(static_cast<int32_t>(count));  // _size
    writer.Int32(static_cast<int32_t>(count));  // _version: one change per Add
}

// --- Decoding helpers ----------------------------------------------------------------------------

// Why a graph is not the one expected; empty while it still is.
struct Problem {
    std::string text;
    bool Set(std::string why) {
        if (text.empty()) text = std::move(why);
        return false;
    }
};

void LogFailure(std::string_view what, std::string_view why, std::optional<size_t> offset = {}) {
    std::string message = "Cannot read " + std::string(what) + ": " + std::string(why);
    if (offset) message += " (at byte " + std::to_string(*offset) + ")";
    message += ".";
    engine::Log::Error(message);
}

std::optional<nrbf::Graph> ReadStream(std::span<const uint8_t> stream, std::string_view what) {
    nrbf::ReadError error;
    std::optional<nrbf::Graph> graph = nrbf::Read(stream, &error);
    if (!graph) LogFailure(what, error.message, error.offset);
    return graph;
}

// A class of the game's assembly (whatever version or culture its library name gives).
bool IsGameClass(const nrbf::Graph& graph, const nrbf::ClassInfo& info, std::string_view name) {
    if (info.name != name || info.isSystem) return false;
    const auto library = graph.LibraryName(info.libraryId);
    return library && AssemblyOf(*library) == kGameAssembly;
}

// The root of a List<T> graph with T named `elementType`: its _items array and _size.
struct ListParts {
    const nrbf::Object* items = nullptr;  // nullptr only when _size is 0 and _items is null
    uint32_t size = 0;
};

std::optional<ListParts> ReadListRoot(const nrbf::Graph& graph, std::string_view elementType, Problem& problem) {
    const nrbf::Object& root = graph.Root();
    if (root.kind != nrbf::ObjectKind::Class) {
        problem.Set("the root is not a list");
        return std::nullopt;
    }
    const auto element = ListElementType(graph.Class(root).name);
    if (!element || *element != elementType) {
        problem.Set("the root is a " + std::string(graph.Class(root).name) + ", not a List of " +
                    std::string(elementType));
        return std::nullopt;
    }
    const nrbf::Value* items = graph.Member(root, "_items");
    const nrbf::Value* size = graph.Member(root, "_size");
    if (!items || !size) {
        problem.Set("the list lacks _items or _size");
        return std::nullopt;
    }
    if (!size->Is(PrimitiveType::Int32) || size->AsInt32() < 0) {
        problem.Set("the list's _size is not a count");
        return std::nullopt;
    }
    ListParts parts;
    parts.size = static_cast<uint32_t>(size->AsInt32());
    if (items->IsNull() && parts.size == 0) return parts;
    parts.items = graph.Target(*items);
    if (!parts.items || parts.items->kind != nrbf::ObjectKind::Array) {
        problem.Set("the list's _items is not an array");
        return std::nullopt;
    }
    const nrbf::ArrayInfo& array = graph.Array(*parts.items);
    const auto bounds = graph.LowerBounds(array);
    if (array.rank != 1 || (!bounds.empty() && bounds[0] != 0) ||
        array.element.type == BinaryType::Primitive) {
        problem.Set("the list's _items is not an array of references");
        return std::nullopt;
    }
    if (parts.size > parts.items->length) {
        problem.Set("the list's _size " + std::to_string(parts.size) + " exceeds its capacity " +
                    std::to_string(parts.items->length));
        return std::nullopt;
    }
    return parts;
}

// Visits the first `count` slots of an array; `visit(slot, value, slots)` returns false to stop.
template <class Visit>
bool ForEachSlot(const nrbf::Graph& graph, const nrbf::Object& array, uint32_t count, Visit&& visit) {
    uint32_t slot = 0;
    for (const nrbf::Value& entry : graph.Entries(array)) {
        if (slot >= count) break;
        if (entry.IsNull()) {
            // A run of nulls is visited once, with its length (it may cover millions of slots).
            const uint32_t run = std::min(entry.SlotCount(), count - slot);
            if (!visit(slot, entry, run)) return false;
            slot += run;
        } else {
            if (!visit(slot, entry, 1u)) return false;
            slot++;
        }
    }
    return true;
}

// The text a decoded graph may copy out of its strings. One string object can be shared by
// any number of members, so a small stream could otherwise unfold into gigabytes of copies;
// a stream the game wrote shares only its short type tags.
class TextBudget {
public:
    explicit TextBudget(size_t streamBytes) : left(streamBytes * 64 + 4096) {}
    bool Take(size_t bytes) {
        if (bytes > left) return false;
        left -= bytes;
        return true;
    }

private:
    size_t left;
};

// Reads a string member; false when the value is neither null nor a string.
bool ReadText(const nrbf::Graph& graph, const nrbf::Value& value, std::optional<std::string>& out,
              TextBudget& budget, Problem& problem) {
    if (value.IsNull()) {
        out.reset();
        return true;
    }
    const nrbf::Object* object = graph.Target(value);
    if (!object || object->kind != nrbf::ObjectKind::String) {
        return problem.Set("a node's path, type or value_string is not a string");
    }
    if (!budget.Take(object->text.size())) return problem.Set("its shared strings unfold to too much text");
    out.emplace(object->text);
    return true;
}

// Reads node objects; the member layout of each class description is worked out once.
class NodeReader {
public:
    NodeReader(const nrbf::Graph& graph, size_t streamBytes) : graph(graph), budget(streamBytes) {}

    bool Read(const nrbf::Object& object, NodeFields& node, Problem& problem) {
        const Layout* layout = LayoutOf(object, problem);
        if (!layout) return false;
        const auto values = graph.MemberValues(object);
        const nrbf::Value& isPending = values[layout->slots[0]];
        const nrbf::Value& isDeleted = values[layout->slots[1]];
        const nrbf::Value& isUsed = values[layout->slots[2]];
        const nrbf::Value& valueInt = values[layout->slots[5]];
        const nrbf::Value& valueFloat = values[layout->slots[6]];
        if (!isPending.Is(PrimitiveType::Boolean) || !isDeleted.Is(PrimitiveType::Boolean) ||
            !isUsed.Is(PrimitiveType::Boolean)) {
            return problem.Set("a node flag is not a Boolean");
        }
        if (!valueInt.Is(PrimitiveType::Int32)) return problem.Set("a node's value_int is not an Int32");
        if (!valueFloat.Is(PrimitiveType::Single)) return problem.Set("a node's value_float is not a Single");
        node.isPending = isPending.AsBoolean();
        node.isDeleted = isDeleted.AsBoolean();
        node.isUsed = isUsed.AsBoolean();
        node.value_int = valueInt.AsInt32();
        node.value_float = valueFloat.AsSingle();
        return ReadText(graph, values[layout->slots[3]], node.path, budget, problem) &&
               ReadText(graph, values[layout->slots[4]], node.type, budget, problem) &&
               ReadText(graph, values[layout->slots[7]], node.value_string, budget, problem);
    }

private:
    struct Layout {
        std::array<uint32_t, kNodeMemberCount> slots{};
    };

    const Layout* LayoutOf(const nrbf::Object& object, Problem& problem) {
        if (object.kind != nrbf::ObjectKind::Class) {
            problem.Set("a list element is not a node");
            return nullptr;
        }
        // Known descriptions by class index: a stream may describe every node anew.
        if (layoutOf.empty()) layoutOf.resize(graph.ClassCount(), 0);
        if (const uint32_t known = layoutOf[object.info]) return &layouts[known - 1];
        const nrbf::ClassInfo& info = graph.Class(object);
        if (!IsGameClass(graph, info, kNodeClass)) {
            problem.Set("a list element is a " + std::string(info.name) + ", not a " + std::string(kNodeClass));
            return nullptr;
        }
        Layout layout;
        for (size_t i = 0; i < kNodeMemberCount; i++) {
            const auto slot = graph.MemberSlot(info, kNodeMembers[i].name);
            if (!slot) {
                problem.Set("a node has no member " + std::string(kNodeMembers[i].name));
                return nullptr;
            }
            layout.slots[i] = *slot;
        }
        layouts.push_back(layout);
        layoutOf[object.info] = static_cast<uint32_t>(layouts.size());
        return &layouts.back();
    }

    const nrbf::Graph& graph;
    TextBudget budget;
    // Usually one entry: every node after the first shares the first one's description.
    std::vector<Layout> layouts;
    std::vector<uint32_t> layoutOf;  // class index -> index in layouts + 1, 0 while unknown
};

// A member converted to a signed or unsigned 64-bit integer as .NET's Convert does for the
// integer primitives; nothing for other values or when it does not fit.
std::optional<int64_t> ToInt64(const nrbf::Value& value) {
    if (value.kind != nrbf::ValueKind::Primitive) return std::nullopt;
    switch (value.primitive) {
        case PrimitiveType::Byte:
        case PrimitiveType::UInt16:
        case PrimitiveType::UInt32: return static_cast<int64_t>(value.bits);
        case PrimitiveType::SByte: return static_cast<int8_t>(value.bits);
        case PrimitiveType::Int16: return static_cast<int16_t>(value.bits);
        case PrimitiveType::Int32: return value.AsInt32();
        case PrimitiveType::Int64: return value.AsInt64();
        case PrimitiveType::UInt64:
            if (value.bits > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
            return static_cast<int64_t>(value.bits);
        default: return std::nullopt;
    }
}

std::optional<uint64_t> ToUInt64(const nrbf::Value& value) {
    if (value.Is(PrimitiveType::UInt64)) return value.bits;
    const auto signedValue = ToInt64(value);
    if (!signedValue || *signedValue < 0) return std::nullopt;
    return static_cast<uint64_t>(*signedValue);
}

}  // namespace

// --- Lists -----------------------------------------------------------------------------------------

int32_t ListCapacityAfterAdds(size_t count) {
    // .NET doubles the array when it is full, starting at 4, up to its largest array length.
    constexpr size_t kMaxArrayLength = 0x7FEFFFFF;
    if (count == 0) return 0;
    if (count > kMaxArrayLength / 2) return static_cast<int32_t>(std::max(count, kMaxArrayLength));
    return static_cast<int32_t>(std::max<size_t>(4, std::bit_ceil(count)));
}

std::vector<uint8_t> EncodeNodeList(std::span<const NodeFields> nodes) {
    const size_t count = nodes.size();
    const int32_t capacity = ListCapacityAfterAdds(count);
    size_t textBytes = 0;
    for (const NodeFields& node : nodes) {
        textBytes += TextBytes(node.path) + TextBytes(node.type) + TextBytes(node.value_string);
    }
    nrbf::Writer writer(400 + count * 40 + textBytes);
    writer.Header();
    writer.Library(kLibraryId, kGameLibrary);

    // The list is object 1, its array 3; the nodes get 4, 5, ... when the array refers to them,
    // and their records follow the array in slot order.
    constexpr int32_t kItemsId = 3;
    constexpr int32_t kFirstNodeId = 4;
    WriteListHead(writer, kNodeListClass, kNodeListMembers, kItemsId, count);
    const int32_t lengths[] = {capacity};
    writer.BinaryArray(kItemsId, nrbf::BinaryArrayType::Single, lengths, {}, kNodeElement);
    for (size_t i = 0; i < count; i++) writer.Reference(kFirstNodeId + static_cast<int32_t>(i));
    writer.Nulls(static_cast<uint32_t>(capacity - static_cast<int32_t>(count)));

    StringMembers strings(writer, kFirstNodeId + static_cast<int32_t>(count));
    for (size_t i = 0; i < count; i++) {
        const NodeFields& node = nodes[i];
        const int32_t id = kFirstNodeId + static_cast<int32_t>(i);
        if (i == 0) {
            writer.ClassWithMembersAndTypes(id, kNodeClass, kNodeMembers, kLibraryId);
        } else {
            writer.ClassWithId(id, kFirstNodeId);
        }
        writer.Boolean(node.isPending);
        writer.Boolean(node.isDeleted);
        writer.Boolean(node.isUsed);
        strings.Unshared(node.path);
        strings.Shared(node.type);
        writer.Int32(node.value_int);
        writer.Single(node.value_float);
        strings.Unshared(node.value_string);
    }
    writer.End();
    return writer.Take();
}

std::optional<std::vector<NodeFields>> DecodeNodeList(std::span<const uint8_t> stream) {
    if (auto nodes = ReadNodeListDirect(stream)) return nodes;
    return DecodeNodeListThroughGraph(stream);
}

std::optional<std::vector<NodeFields>> DecodeNodeListThroughGraph(std::span<const uint8_t> stream) {
    constexpr std::string_view what = "the node list";
    const std::optional<nrbf::Graph> graph = ReadStream(stream, what);
    if (!graph) return std::nullopt;
    Problem problem;
    const auto list = ReadListRoot(*graph, kNodeClass, problem);
    if (!list) {
        LogFailure(what, problem.text);
        return std::nullopt;
    }
    // Every node takes a slot entry of its own, so the entries bound what is reserved.
    std::vector<NodeFields> nodes;
    if (list->items) {
        nodes.reserve(std::min<size_t>(list->size, graph->Entries(*list->items).size()));
        NodeReader reader(*graph, stream.size());
        const bool ok = ForEachSlot(*graph, *list->items, list->size,
                                    [&](uint32_t slot, const nrbf::Value& value, uint32_t) {
            const nrbf::Object* object = graph->Target(value);
            if (!object) return problem.Set("slot " + std::to_string(slot) + " holds no node");
            return reader.Read(*object, nodes.emplace_back(), problem);
        });
        if (!ok) {
            LogFailure(what, problem.text);
            return std::nullopt;
        }
    }
    return nodes;
}

std::vector<uint8_t> EncodeStringList(std::span<const std::string> strings) {
    const size_t count = strings.size();
    const int32_t capacity = ListCapacityAfterAdds(count);
    size_t textBytes = 0;
    for (const std::string& text : strings) textBytes += text.size();
    nrbf::Writer writer(200 + count * 8 + textBytes);
    writer.Header();

    // Every type is in the core library: no library record. The list is object 1, its array
    // 2, the strings 3, 4, ... written inline in their slots.
    constexpr int32_t kItemsId = 2;
    WriteListHead(writer, kStringListClass, kStringListMembers, kItemsId, count);
    writer.ArraySingleString(kItemsId, capacity);
    int32_t nextId = kItemsId + 1;
    for (const std::string& text : strings) writer.String(nextId++, text);
    writer.Nulls(static_cast<uint32_t>(capacity - static_cast<int32_t>(count)));
    writer.End();
    return writer.Take();
}

std::optional<std::vector<std::string>> DecodeStringList(std::span<const uint8_t> stream) {
    constexpr std::string_view what = "the string list";
    const std::optional<nrbf::Graph> graph = ReadStream(stream, what);
    if (!graph) return std::nullopt;
    Problem problem;
    const auto list = ReadListRoot(*graph, kStringClass, problem);
    if (!list) {
        LogFailure(what, problem.text);
        return std::nullopt;
    }
    // Nulls come in runs of any length: a list with more slots than the stream has bytes is
    // refused rather than filled with millions of empty strings.
    if (list->size > stream.size()) {
        LogFailure(what, "its _size " + std::to_string(list->size) + " is more than the stream can hold");
        return std::nullopt;
    }
    std::vector<std::string> strings(list->size);
    if (list->items) {
        TextBudget budget(stream.size());
        const bool ok = ForEachSlot(*graph, *list->items, list->size,
                                    [&](uint32_t slot, const nrbf::Value& value, uint32_t) {
            if (value.IsNull()) return true;  // the slots keep their ""
            const nrbf::Object* object = graph->Target(value);
            if (!object || object->kind != nrbf::ObjectKind::String) {
                return problem.Set("slot " + std::to_string(slot) + " holds no string");
            }
            if (!budget.Take(object->text.size())) return problem.Set("its shared strings unfold to too much text");
            strings[slot].assign(object->text);
            return true;
        });
        if (!ok) {
            LogFailure(what, problem.text);
            return std::nullopt;
        }
    }
    return strings;
}

// --- Boxed values ------------------------------------------------------------------------------------

std::vector<uint8_t> EncodeLanguageType(LanguageType value) {
    nrbf::Writer writer(160);
    writer.Header();
    writer.Library(kLibraryId, kGameLibrary);
    writer.ClassWithMembersAndTypes(1, kLanguageClass, kLanguageMembers, kLibraryId);
    writer.Int32(static_cast<int32_t>(value));
    writer.End();
    return writer.Take();
}

std::optional<LanguageType> DecodeLanguageType(std::span<const uint8_t> stream) {
    constexpr std::string_view what = "a LanguageType";
    const std::optional<nrbf::Graph> graph = ReadStream(stream, what);
    if (!graph) return std::nullopt;
    const nrbf::Object& root = graph->Root();
    if (root.kind != nrbf::ObjectKind::Class || !IsGameClass(*graph, graph->Class(root), kLanguageClass)) {
        LogFailure(what, "the root is not a LanguageType");
        return std::nullopt;
    }
    const nrbf::Value* value = graph->Member(root, "value__");
    if (!value || !value->Is(PrimitiveType::Int32)) {
        LogFailure(what, "its value__ is not an Int32");
        return std::nullopt;
    }
    return static_cast<LanguageType>(value->AsInt32());
}

std::vector<uint8_t> EncodeDateTime(const DateTime& value) {
    const int64_t ticks = std::clamp<int64_t>(value.ticks, 0, DateTime::kMaxTicks);
    const uint64_t kind = static_cast<uint64_t>(value.kind) & 3;
    nrbf::Writer writer(96);
    writer.Header();
    writer.SystemClassWithMembersAndTypes(1, kDateTimeClass, kDateTimeMembers);
    writer.Int64(ticks);
    writer.UInt64(static_cast<uint64_t>(ticks) | kind << kKindShift);
    writer.End();
    return writer.Take();
}

std::optional<DateTime> DecodeDateTime(std::span<const uint8_t> stream) {
    constexpr std::string_view what = "a DateTime";
    const std::optional<nrbf::Graph> graph = ReadStream(stream, what);
    if (!graph) return std::nullopt;
    const nrbf::Object& root = graph->Root();
    if (root.kind != nrbf::ObjectKind::Class || graph->Class(root).name != kDateTimeClass) {
        LogFailure(what, "the root is not a System.DateTime");
        return std::nullopt;
    }
    // As .NET reads it: dateData (ticks and kind) when present, else ticks with no kind.
    DateTime result;
    if (const nrbf::Value* dateData = graph->Member(root, "dateData")) {
        const auto bits = ToUInt64(*dateData);
        if (!bits) {
            LogFailure(what, "its dateData is not an unsigned integer");
            return std::nullopt;
        }
        result.ticks = static_cast<int64_t>(*bits & kTicksMask);
        const auto kind = static_cast<uint8_t>(*bits >> kKindShift);
        result.kind = kind == 0 ? DateTimeKind::Unspecified : kind == 1 ? DateTimeKind::Utc : DateTimeKind::Local;
    } else if (const nrbf::Value* ticks = graph->Member(root, "ticks")) {
        const auto count = ToInt64(*ticks);
        if (!count) {
            LogFailure(what, "its ticks is not an integer");
            return std::nullopt;
        }
        result.ticks = *count;
    } else {
        LogFailure(what, "it has neither dateData nor ticks");
        return std::nullopt;
    }
    if (result.ticks < 0 || result.ticks > DateTime::kMaxTicks) {
        LogFailure(what, "its ticks " + std::to_string(result.ticks) + " lie outside the calendar");
        return std::nullopt;
    }
    return result;
}
