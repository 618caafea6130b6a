#pragma once
// The numeric codes of the MS-NRBF binary object format (the .NET binary formatter's stream
// layout): record kinds, member type kinds, primitive kinds and array shapes. The values are
// the ones on the wire and never change.
#include <cstdint>
#include <string_view>

namespace engine::nrbf {

// The first byte of every record.
enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

// How a member or an array element is typed in a class or array record.
enum class BinaryType : uint8_t {
    Primitive = 0,       // followed by a PrimitiveType; the value is written raw
    String = 1,
    Object = 2,          // also what members of records without type information are
    SystemClass = 3,     // followed by the class name (a class of the core library)
    Class = 4,           // followed by the class name and a library id
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,  // followed by the element's PrimitiveType
};

// The primitive kinds; 0 and 4 are unused, Null and String never describe a raw value.
enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// The shape of a BinaryArray record; the Offset forms carry lower bounds.
enum class BinaryArrayType : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// True for the primitive kinds that may stand for a raw value (all but None, 4, Null, String).
constexpr bool IsValuePrimitive(PrimitiveType type) {
    const auto code = static_cast<uint8_t>(type);
    return code >= 1 && code <= 16 && code != 4;
}

// The name used in error messages ("Int32", "BinaryArray", ...).
std::string_view ToString(RecordType type);
std::string_view ToString(PrimitiveType type);

}  // namespace engine::nrbf
