/*
 * Appends binary records to one growing byte buffer, in call order. Each record method writes a
 * type byte and then its fields through small helpers, which reserve space with Claim and copy the
 * bytes in, so `used` is the only write position. Nothing here remembers ids or counts the values
 * that follow a record: the caller must supply member values and array elements in the order and
 * number announced.
 */
#include "engine/nrbf/Writer.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

namespace engine::nrbf {

// The buffer gets its size up front but `used` stays 0, so the stream still starts out empty.
Writer::Writer(size_t reserveBytes) { out.resize(reserveBytes); }

// Values go out little-endian, as the host holds them.
static_assert(std::endian::native == std::endian::little);

// Doubling keeps the number of reallocations low over many small appends. `used + count` covers a
// single request larger than that, and 256 covers an empty buffer, where doubling gives 0. Growth
// can move the buffer, so pointers from an earlier Claim become stale.
void Writer::Grow(size_t count) { out.resize(std::max<size_t>({out.size() * 2, used + count, 256})); }

// Copies the first `bytes` bytes of `value`, which on a little-endian host are its lowest ones.
// `bytes` must not exceed 8.
void Writer::Fixed(uint64_t value, int bytes) { Append(&value, static_cast<size_t>(bytes)); }

// Writes the byte count, not the character count, as a variable-length integer with seven bits per
// byte, lowest group first; a set top bit means another byte follows. A length of 300 becomes AC
// 02, and an empty string is a single 0 byte.
void Writer::LengthPrefixed(std::string_view text) {
    assert(text.size() <= 0x7FFFFFFF && "a stream string holds at most 2^31 - 1 bytes");
    auto length = static_cast<uint32_t>(text.size());
    // Claims the worst case in one go, since 31 bits need at most five groups of seven; `at` then
    // stays valid until the text is copied.
    uint8_t* at = Claim(5 + text.size());
    while (length >= 0x80) {
        *at++ = static_cast<uint8_t>(length | 0x80);
        length >>= 7;
    }
    *at++ = static_cast<uint8_t>(length);
    std::memcpy(at, text.data(), text.size());
    // Give back what the prefix did not need of its five bytes.
    used = static_cast<size_t>(at + text.size() - out.data());
}

void Writer::Single(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Fixed(bits, 4);
}

void Writer::Double(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Fixed(bits, 8);
}

// Only the low bytes that the type needs are written, so sign-extended upper bits of a small
// negative number are dropped. Decimal is text and has no case here.
void Writer::Primitive(PrimitiveType type, uint64_t bits) {
    switch (type) {
        case PrimitiveType::Boolean: Boolean(bits != 0); return;
        case PrimitiveType::Byte:
        case PrimitiveType::SByte: Byte(static_cast<uint8_t>(bits)); return;
        case PrimitiveType::Char: {
            // One character as UTF-8.
            const auto cp = static_cast<uint32_t>(bits);
            // The branches pick the shortest form: code point 0x20AC is below 0x10000 and gives E2
            // 82 AC. There is no length prefix, because the lead byte tells the size.
            uint8_t utf8[4];
            size_t length = 0;
            if (cp < 0x80) {
                utf8[length++] = static_cast<uint8_t>(cp);
            } else if (cp < 0x800) {
                utf8[length++] = static_cast<uint8_t>(0xC0 | cp >> 6);
                utf8[length++] = static_cast<uint8_t>(0x80 | (cp & 0x3F));
            } else if (cp < 0x10000) {
                utf8[length++] = static_cast<uint8_t>(0xE0 | cp >> 12);
                utf8[length++] = static_cast<uint8_t>(0x80 | (cp >> 6 & 0x3F));
                utf8[length++] = static_cast<uint8_t>(0x80 | (cp & 0x3F));
            } else {
                utf8[length++] = static_cast<uint8_t>(0xF0 | cp >> 18);
                utf8[length++] = static_cast<uint8_t>(0x80 | (cp >> 12 & 0x3F));
                utf8[length++] = static_cast<uint8_t>(0x80 | (cp >> 6 & 0x3F));
                utf8[length++] = static_cast<uint8_t>(0x80 | (cp & 0x3F));
            }
            Append(utf8, length);
            return;
        }
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: Fixed(bits, 2); return;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: Fixed(bits, 4); return;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: Fixed(bits, 8); return;
        default: assert(false && "not a raw primitive"); return;
    }
}

void Writer::Header(int32_t rootId, int32_t headerId) {
    Byte(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
    Int32(rootId);
    Int32(headerId);
    Int32(1);  // MajorVersion
    Int32(0);  // MinorVersion
}

void Writer::Library(int32_t libraryId, std::string_view name) {
    Byte(static_cast<uint8_t>(RecordType::BinaryLibrary));
    Int32(libraryId);
    LengthPrefixed(name);
}

// The part shared by the four class records that carry names: id, class name, member count, then
// all member names.
void Writer::ClassInfoPart(int32_t objectId, std::string_view className, std::span<const MemberInfo> members) {
    Int32(objectId);
    LengthPrefixed(className);
    Int32(static_cast<int32_t>(members.size()));
    for (const MemberInfo& member : members) LengthPrefixed(member.name);
}

// Writes what a type code needs after it. String, Object, ObjectArray and StringArray are complete
// without more, so they add nothing.
void Writer::TypeInfo(const MemberInfo& member) {
    switch (member.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: Byte(static_cast<uint8_t>(member.primitive)); break;
        case BinaryType::SystemClass: LengthPrefixed(member.className); break;
        case BinaryType::Class:
            LengthPrefixed(member.className);
            Int32(member.libraryId);
            break;
        default: break;
    }
}

// Two passes are needed because all type codes come first and their extra data follows in the same
// member order. An Int32 member followed by a String member gives 00 01 and then 08.
void Writer::MemberTypePart(std::span<const MemberInfo> members) {
    for (const MemberInfo& member : members) Byte(static_cast<uint8_t>(member.type));
    for (const MemberInfo& member : members) TypeInfo(member);
}

void Writer::ClassWithMembersAndTypes(int32_t objectId, std::string_view className,
                                      std::span<const MemberInfo> members, int32_t libraryId) {
    Byte(static_cast<uint8_t>(RecordType::ClassWithMembersAndTypes));
    ClassInfoPart(objectId, className, members);
    MemberTypePart(members);
    // The library id comes after the type part, at the very end of the record.
    Int32(libraryId);
}

void Writer::SystemClassWithMembersAndTypes(int32_t objectId, std::string_view className,
                                            std::span<const MemberInfo> members) {
    Byte(static_cast<uint8_t>(RecordType::SystemClassWithMembersAndTypes));
    ClassInfoPart(objectId, className, members);
    MemberTypePart(members);
}

void Writer::ClassWithMembers(int32_t objectId, std::string_view className,
                              std::span<const MemberInfo> members, int32_t libraryId) {
    Byte(static_cast<uint8_t>(RecordType::ClassWithMembers));
    ClassInfoPart(objectId, className, members);
    Int32(libraryId);
}

void Writer::SystemClassWithMembers(int32_t objectId, std::string_view className,
                                    std::span<const MemberInfo> members) {
    Byte(static_cast<uint8_t>(RecordType::SystemClassWithMembers));
    ClassInfoPart(objectId, className, members);
}

// Picks the shortest record for the run: 3 gives 0D 03, while 256 no longer fits in the count byte
// and takes the four-byte form.
void Writer::Nulls(uint32_t count) {
    if (count == 0) return;
    if (count == 1) {
        Null();
    } else if (count < 256) {
        Byte(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
        Byte(static_cast<uint8_t>(count));
    } else {
        Byte(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
        Int32(static_cast<int32_t>(count));
    }
}

void Writer::BinaryArray(int32_t objectId, BinaryArrayType shape, std::span<const int32_t> lengths,
                         std::span<const int32_t> lowerBounds, const MemberInfo& element) {
    Byte(static_cast<uint8_t>(RecordType::BinaryArray));
    Int32(objectId);
    Byte(static_cast<uint8_t>(shape));
    // The rank is taken from the number of lengths, so `lengths` needs one entry per dimension.
    Int32(static_cast<int32_t>(lengths.size()));
    for (int32_t length : lengths) Int32(length);
    const bool offset = shape == BinaryArrayType::SingleOffset || shape == BinaryArrayType::JaggedOffset ||
                        shape == BinaryArrayType::RectangularOffset;
    // For the other shapes `lowerBounds` is ignored, as those records have no field for it.
    if (offset) {
        assert(lowerBounds.size() == lengths.size());
        for (int32_t bound : lowerBounds) Int32(bound);
    }
    Byte(static_cast<uint8_t>(element.type));
    TypeInfo(element);
}

// Writes just the array's head; exactly `length` raw values of `type` must follow, without record
// bytes between them.
void Writer::ArraySinglePrimitive(int32_t objectId, int32_t length, PrimitiveType type) {
    Byte(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
    Int32(objectId);
    Int32(length);
    Byte(static_cast<uint8_t>(type));
}

void Writer::ArraySingleObject(int32_t objectId, int32_t length) {
    Byte(static_cast<uint8_t>(RecordType::ArraySingleObject));
    Int32(objectId);
    Int32(length);
}

void Writer::ArraySingleString(int32_t objectId, int32_t length) {
    Byte(static_cast<uint8_t>(RecordType::ArraySingleString));
    Int32(objectId);
    Int32(length);
}

// The type byte makes the value readable where no member type was declared: Int32 5 gives 08 08 05
// 00 00 00.
void Writer::MemberPrimitiveTyped(PrimitiveType type, uint64_t bits) {
    Byte(static_cast<uint8_t>(RecordType::MemberPrimitiveTyped));
    Byte(static_cast<uint8_t>(type));
    Primitive(type, bits);
}

void Writer::End() { Byte(static_cast<uint8_t>(RecordType::MessageEnd)); }

}  // namespace engine::nrbf
