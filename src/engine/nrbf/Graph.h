#pragma once
// The object graph of one MS-NRBF stream, as Read (Reader.h) builds it: every object the
// stream defines (class instances, strings, arrays) with its values, in one flat store.
//
// Values refer to objects by index into the graph; null runs inside arrays stay compact (one
// entry covers the whole run), so the graph's size follows the stream's size whatever lengths
// the stream declares. Text (strings, class and member names) points into the stream bytes the
// graph was read from: keep those bytes alive while the graph is in use.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/nrbf/Records.h"

namespace engine::nrbf {

// One member of a class, or the element type of an array, as its record describes it.
// Records without member type information give every member BinaryType::Object.
struct MemberInfo {
    constexpr MemberInfo() = default;
    constexpr MemberInfo(std::string_view name, BinaryType type = BinaryType::Object,
                         PrimitiveType primitive = PrimitiveType::None, std::string_view className = {},
                         int32_t libraryId = 0)
        : name(name), type(type), primitive(primitive), className(className), libraryId(libraryId) {}

    std::string_view name;
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // for Primitive and PrimitiveArray
    std::string_view className;                     // for SystemClass and Class
    int32_t libraryId = 0;                          // for Class
};

// The description of a class that a class record carries; ClassWithId records share the
// description of the object they name.
struct ClassInfo {
    std::string_view name;        // e.g. "System.DateTime"
    int32_t libraryId = 0;        // 0 for system classes (they live in the core library)
    bool isSystem = false;        // SystemClassWith... records
    bool hasMemberTypes = false;  // ...WithMembersAndTypes records
    uint32_t firstMember = 0;     // into the graph's member table
    uint32_t memberCount = 0;
};

enum class ValueKind : uint8_t {
    Null,       // a null reference; in arrays one entry may stand for a run of nulls
    Primitive,  // a raw or MemberPrimitiveTyped value
    Object,     // a class instance, string or array, inline or by reference
};

// A member value or an array entry.
struct Value {
    ValueKind kind = ValueKind::Null;
    PrimitiveType primitive = PrimitiveType::None;
    // Object: index of the object in the graph. Null: number of consecutive null slots.
    uint32_t index = 1;
    // Primitive: the value's bits, zero-extended (Single and Double as their IEEE-754 bits,
    // Boolean 0 or 1, Char a code point, Decimal an index for Graph::DecimalText).
    uint64_t bits = 0;

    bool IsNull() const { return kind == ValueKind::Null; }
    bool IsObject() const { return kind == ValueKind::Object; }
    bool Is(PrimitiveType type) const { return kind == ValueKind::Primitive && primitive == type; }
    // Number of array slots this entry covers.
    uint32_t SlotCount() const { return kind == ValueKind::Null ? index : 1; }

    bool AsBoolean() const { return bits != 0; }
    int32_t AsInt32() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
    uint32_t AsUInt32() const { return static_cast<uint32_t>(bits); }
    int64_t AsInt64() const { return static_cast<int64_t>(bits); }
    uint64_t AsUInt64() const { return bits; }
    float AsSingle() const;
    double AsDouble() const;
};

enum class ObjectKind : uint8_t { Class, String, Array };

// The shape of an array object.
struct ArrayInfo {
    BinaryArrayType shape = BinaryArrayType::Single;
    MemberInfo element;      // element type; ArraySingleObject gives Object, ...String gives String
    uint32_t rank = 1;
    uint32_t firstDimension = 0;  // into the graph's dimension table (lengths, then lower bounds)
    bool hasLowerBounds = false;
};

// One object of the stream.
struct Object {
    ObjectKind kind = ObjectKind::Class;
    RecordType record = RecordType::ClassWithMembersAndTypes;  // the record that defined it
    int32_t id = 0;                                             // its ObjectId in the stream
    uint32_t info = 0;      // Class: index of its ClassInfo; Array: index of its ArrayInfo
    uint32_t first = 0;     // Class: first member value; Array: first entry
    uint32_t count = 0;     // Class: member count; Array: entry count (null runs compacted)
    uint32_t length = 0;    // Array: number of slots (all dimensions multiplied)
    std::string_view text;  // String: the text, UTF-8
};

struct Library {
    int32_t id = 0;
    std::string_view name;  // e.g. "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"
};

class Graph {
public:
    // The object the header names as root.
    const Object& Root() const { return objects[rootIndex]; }
    uint32_t RootIndex() const { return rootIndex; }
    size_t ObjectCount() const { return objects.size(); }
    // Class descriptions; every object of kind Class has one, ClassWithId objects share them.
    size_t ClassCount() const { return classes.size(); }
    const Object& At(uint32_t index) const { return objects[index]; }
    // The object with this ObjectId, or nullptr.
    const Object* Find(int32_t objectId) const;
    // The object a value refers to; nullptr for nulls and primitives.
    const Object* Target(const Value& value) const;

    // Class instances. `object` must be of kind Class.
    const ClassInfo& Class(const Object& object) const { return classes[object.info]; }
    const ClassInfo& ClassAt(uint32_t classIndex) const { return classes[classIndex]; }
    std::span<const MemberInfo> Members(const ClassInfo& info) const;
    std::span<const Value> MemberValues(const Object& object) const;
    // The value of the member with this name, or nullptr. A linear scan of the member names.
    const Value* Member(const Object& object, std::string_view name) const;
    // Index of the member with this name in the class's member list, or nothing.
    std::optional<uint32_t> MemberSlot(const ClassInfo& info, std::string_view name) const;

    // Arrays. `object` must be of kind Array. Entries list the slots in order; a null entry
    // covers SlotCount() slots.
    const ArrayInfo& Array(const Object& object) const { return arrays[object.info]; }
    std::span<const Value> Entries(const Object& object) const;
    std::span<const int32_t> Lengths(const ArrayInfo& info) const;
    // Empty unless the array record carries lower bounds.
    std::span<const int32_t> LowerBounds(const ArrayInfo& info) const;

    // The library name for an id, or nothing when the stream defines no such library.
    std::optional<std::string_view> LibraryName(int32_t libraryId) const;
    std::span<const Library> Libraries() const { return libraries; }
    // The text of a Decimal value.
    std::string_view DecimalText(const Value& value) const;
    // Bytes from the header up to and including the end record; what follows is not read.
    size_t StreamSize() const { return streamSize; }

private:
    friend class Parser;

    static constexpr uint32_t kNoObject = 0xFFFFFFFF;
    // Index of the object with this id, or kNoObject.
    uint32_t IndexOf(int32_t objectId) const {
        if (objectId > 0 && static_cast<size_t>(objectId) <= denseIdLimit) {
            return static_cast<size_t>(objectId) < idTable.size() ? idTable[objectId] - 1 : kNoObject;
        }
        return IndexInMap(objectId);
    }
    uint32_t IndexInMap(int32_t objectId) const;

    std::vector<Object> objects;
    std::vector<Value> values;
    std::vector<ClassInfo> classes;
    std::vector<MemberInfo> members;
    std::vector<ArrayInfo> arrays;
    std::vector<int32_t> dimensions;
    std::vector<Library> libraries;
    std::unordered_map<int32_t, uint32_t> libraryIndex;  // library id -> index in libraries
    std::vector<std::string_view> decimals;
    // Text that had to be repaired (invalid UTF-8) lives here instead of in the stream bytes.
    std::vector<std::unique_ptr<std::string>> ownedText;
    // ObjectId -> index + 1 (0 for none): positive ids up to denseIdLimit in a table, the
    // rest in a map.
    std::vector<uint32_t> idTable;
    size_t denseIdLimit = 0;
    std::unordered_map<int32_t, uint32_t> idMap;
    uint32_t rootIndex = 0;
    size_t streamSize = 0;
};

}  // namespace engine::nrbf
