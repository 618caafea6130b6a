#pragma once
// Writes MS-NRBF records one by one. The caller decides the graph's layout (which objects go
// inline, which behind MemberReferences, the ObjectIds); the writer gets every record's bytes
// right. A class record is followed by its member values in member order: raw values
// (Boolean(), Int32(), ...) for primitive members, a record (String(), Reference(), Null(), a
// nested object) for the others.
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/nrbf/Graph.h"
#include "engine/nrbf/Records.h"

namespace engine::nrbf {

class Writer {
public:
    // `reserveBytes`: expected stream size, to avoid regrowing the buffer.
    explicit Writer(size_t reserveBytes = 0);

    // SerializationHeader, version 1.0. The .NET writer always gives RootId 1, HeaderId -1.
    void Header(int32_t rootId = 1, int32_t headerId = -1);
    void Library(int32_t libraryId, std::string_view name);

    // Class records. Member names and types come from `members` (types are ignored by the
    // forms without member types).
    void ClassWithMembersAndTypes(int32_t objectId, std::string_view className,
                                  std::span<const MemberInfo> members, int32_t libraryId);
    void SystemClassWithMembersAndTypes(int32_t objectId, std::string_view className,
                                        std::span<const MemberInfo> members);
    void ClassWithMembers(int32_t objectId, std::string_view className,
                          std::span<const MemberInfo> members, int32_t libraryId);
    void SystemClassWithMembers(int32_t objectId, std::string_view className,
                                std::span<const MemberInfo> members);
    // Another object of the class first described by object `metadataId`.
    void ClassWithId(int32_t objectId, int32_t metadataId) {
        CodeAndInt32(RecordType::ClassWithId, objectId);
        Int32(metadataId);
    }

    // BinaryObjectString: `text` is UTF-8.
    void String(int32_t objectId, std::string_view text) {
        CodeAndInt32(RecordType::BinaryObjectString, objectId);
        LengthPrefixed(text);
    }
    void Reference(int32_t idRef) { CodeAndInt32(RecordType::MemberReference, idRef); }
    void Null() { Byte(static_cast<uint8_t>(RecordType::ObjectNull)); }
    // `count` null array slots in the form the .NET writer uses: ObjectNull for one,
    // ObjectNullMultiple256 up to 255, ObjectNullMultiple beyond. Nothing for 0.
    void Nulls(uint32_t count);

    // Array records; the elements follow (raw values for primitive elements, records else).
    // `lowerBounds` is written only for the Offset shapes and must then have one per length.
    void BinaryArray(int32_t objectId, BinaryArrayType shape, std::span<const int32_t> lengths,
                     std::span<const int32_t> lowerBounds, const MemberInfo& element);
    void ArraySinglePrimitive(int32_t objectId, int32_t length, PrimitiveType type);
    void ArraySingleObject(int32_t objectId, int32_t length);
    void ArraySingleString(int32_t objectId, int32_t length);

    // A primitive in a record of its own (members of classes without member types, elements
    // of object arrays). Not for Decimal.
    void MemberPrimitiveTyped(PrimitiveType type, uint64_t bits);

    // Raw primitive values.
    void Boolean(bool value) { Byte(value ? 1 : 0); }
    void Byte(uint8_t value) { *Claim(1) = value; }
    void Int32(int32_t value) { Fixed(static_cast<uint32_t>(value), 4); }
    void UInt32(uint32_t value) { Fixed(value, 4); }
    void Int64(int64_t value) { Fixed(static_cast<uint64_t>(value), 8); }
    void UInt64(uint64_t value) { Fixed(value, 8); }
    void Single(float value);
    void Double(double value);
    // A raw value from its bits as Value holds them (Char as a code point). Not for Decimal.
    void Primitive(PrimitiveType type, uint64_t bits);
    void Decimal(std::string_view text) { LengthPrefixed(text); }

    void End();

    // What is written so far.
    std::span<const uint8_t> Bytes() const { return {out.data(), used}; }
    // The stream; the writer is empty afterwards.
    std::vector<uint8_t> Take() {
        out.resize(used);
        used = 0;
        return std::move(out);
    }

private:
    // `out` is sized ahead; `used` bytes of it are written. Records are assembled in place
    // (not in a local array copied over), which keeps the stores and loads the same width.
    uint8_t* Claim(size_t count) {
        if (out.size() - used < count) Grow(count);
        uint8_t* at = out.data() + used;
        used += count;
        return at;
    }
    void Append(const void* bytes, size_t count) { std::memcpy(Claim(count), bytes, count); }
    // A record type byte followed by an Int32.
    void CodeAndInt32(RecordType type, int32_t value) {
        uint8_t* at = Claim(5);
        at[0] = static_cast<uint8_t>(type);
        std::memcpy(at + 1, &value, 4);
    }
    void Grow(size_t count);
    void Fixed(uint64_t value, int bytes);
    void LengthPrefixed(std::string_view text);
    void ClassInfoPart(int32_t objectId, std::string_view className, std::span<const MemberInfo> members);
    void MemberTypePart(std::span<const MemberInfo> members);
    void TypeInfo(const MemberInfo& member);

    std::vector<uint8_t> out;
    size_t used = 0;
};

}  // namespace engine::nrbf
