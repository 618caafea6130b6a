/*
 * Checks that Read turns .NET binary serialization streams into a Graph of objects, classes,
 * arrays and libraries, and that it refuses malformed ones with a message and an offset. Input
 * comes from fixture files, from streams assembled record by record with Writer, and from raw
 * bytes where the header or a length itself must be wrong. Tests walk a graph from its root
 * through Member and Entries, and resolve references with Target or Deref. The later tests cut,
 * alter and enlarge streams to check that reading stays bounded in memory, time and depth.
 */
#include "engine/nrbf/Reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>

#include "engine/nrbf/Base64.h"
#include "engine/nrbf/NrbfTestStreams.h"

namespace {

using namespace engine::nrbf;
using nrbf_test::ReadFixture;
using nrbf_test::StartStream;

// Resolves a member value to the object it refers to. The member must exist and hold a reference;
// members expected to be null are tested with IsNull on the value instead.
const Object& Deref(const Graph& graph, const Value* value) {
    EXPECT_NE(value, nullptr);
    EXPECT_TRUE(value && value->IsObject());
    return *graph.Target(*value);
}

TEST(NrbfReader, ReadsEveryFixtureUpToItsEndRecord) {
    for (const char* name : nrbf_test::kFixtureStreams) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t> bytes = ReadFixture(name);
        ASSERT_FALSE(bytes.empty());
        ReadError error;
        const auto graph = Read(bytes, &error);
        ASSERT_TRUE(graph) << error.message << " at " << error.offset;
        // The end record is the last thing in a fixture, so the reader must have consumed every
        // byte.
        EXPECT_EQ(graph->StreamSize(), bytes.size());
        EXPECT_EQ(graph->Root().id, 1);
        EXPECT_EQ(graph->Root().kind, ObjectKind::Class);
    }
}

TEST(NrbfReader, NodeListFixtureHasTheGraphDotNetWrote) {
    const std::vector<uint8_t> bytes = ReadFixture("node_list_basic.bin");
    const auto graph = Read(bytes);
    ASSERT_TRUE(graph);
    const Object& list = graph->Root();
    const ClassInfo& listClass = graph->Class(list);
    EXPECT_TRUE(listClass.isSystem);
    EXPECT_TRUE(listClass.name.starts_with("System.Collections.Generic.List`1[[Prefs+Node, Assembly-CSharp"));
    ASSERT_EQ(graph->Members(listClass).size(), 3u);
    EXPECT_EQ(graph->Members(listClass)[0].className, "Prefs+Node[]");
    // The list holds 13 items in an array of 16 slots, so the size has to come from this member
    // and not from the array length.
    EXPECT_EQ(graph->Member(list, "_size")->AsInt32(), 13);
    EXPECT_EQ(graph->Member(list, "_version")->AsInt32(), 13);
    EXPECT_EQ(graph->LibraryName(2).value_or(""),
              "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");

    const Object& items = Deref(*graph, graph->Member(list, "_items"));
    ASSERT_EQ(items.kind, ObjectKind::Array);
    EXPECT_EQ(items.id, 3);
    EXPECT_EQ(items.length, 16u);
    EXPECT_EQ(graph->Array(items).element.className, "Prefs+Node");
    // 13 references, then one entry for the run of 3 nulls.
    const auto entries = graph->Entries(items);
    ASSERT_EQ(entries.size(), 14u);
    EXPECT_TRUE(entries[13].IsNull());
    EXPECT_EQ(entries[13].SlotCount(), 3u);

    // The first node's record carries the class layout, while the second only names an earlier
    // object whose layout it shares.
    const Object& first = *graph->Target(entries[0]);
    const Object& second = *graph->Target(entries[1]);
    EXPECT_EQ(first.record, RecordType::ClassWithMembersAndTypes);
    EXPECT_EQ(second.record, RecordType::ClassWithId);
    EXPECT_EQ(first.info, second.info);  // one class description for all nodes
    EXPECT_EQ(Deref(*graph, graph->Member(first, "path")).text, "local/Flags/First");
    EXPECT_TRUE(graph->Member(first, "isUsed")->AsBoolean());
    // "flag" is one string object shared by reference; the two "float" tags are two objects.
    EXPECT_EQ(&Deref(*graph, graph->Member(first, "type")), &Deref(*graph, graph->Member(second, "type")));
    const Object& tag13 = Deref(*graph, graph->Member(*graph->Target(entries[9]), "type"));
    const Object& tag16 = Deref(*graph, graph->Member(*graph->Target(entries[12]), "type"));
    EXPECT_EQ(tag13.text, "float");
    EXPECT_EQ(tag16.text, "float");
    EXPECT_NE(tag13.id, tag16.id);
    // Exact comparison works because the float is stored as its binary value and does not pass
    // through text.
    EXPECT_EQ(graph->Member(*graph->Target(entries[9]), "value_float")->AsSingle(), -3.5e-7f);
    // A null member still yields a value, one that reports IsNull.
    EXPECT_TRUE(graph->Member(*graph->Target(entries[2]), "value_string")->IsNull());
    EXPECT_EQ(graph->Member(*graph->Target(entries[2]), "value_int")->AsInt32(), -3);
}

TEST(NrbfReader, IgnoresWhatFollowsTheEndRecord) {
    // The Base64 form holds the whole buffer: 408 stream bytes and 104 zero bytes.
    const auto bytes = engine::Base64Decode(nrbf_test::ReadFixtureText("string_list.base64.txt"));
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), 512u);
    const auto graph = Read(*bytes);
    ASSERT_TRUE(graph);
    // Reports where the end record stopped, not the buffer size. Trailing bytes are no error.
    EXPECT_EQ(graph->StreamSize(), 408u);
    const Object& items = Deref(*graph, graph->Member(graph->Root(), "_items"));
    EXPECT_EQ(items.record, RecordType::ArraySingleString);
    EXPECT_EQ(graph->Target(graph->Entries(items)[2])->text, "global/GameLanguage/currentLanguage");
}

// One stream with every other form a writer may choose: classes without member types,
// MemberPrimitiveTyped values, references forward and to self, a library record in a member's
// place (after the class that names it), null runs, offset and rectangular arrays, Char and
// Decimal values, negative object ids.
TEST(NrbfReader, AcceptsEveryRecordForm) {
    Writer w;
    w.Header(1);
    const MemberInfo holder[] = {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}, {"g"}};
    // Without member types in the class record, each value that follows has to state its own type.
    // Library 5 is named here although its record comes only later.
    w.ClassWithMembers(1, "Holder", holder, 5);
    w.MemberPrimitiveTyped(PrimitiveType::Int32, 7);  // a
    w.Reference(10);                                  // b: defined further on
    // Six slots are filled by five entries: a double, a null, a run of two nulls, a reference and
    // an inline string, 1 + 1 + 2 + 1 + 1 = 6.
    w.ArraySingleObject(3, 6);                        // c
    uint64_t half;
    const double d = 1.5;
    // The writer takes primitive values as raw bits, and memcpy gets at the bits of the double
    // without converting it.
    std::memcpy(&half, &d, 8);
    w.MemberPrimitiveTyped(PrimitiveType::Double, half);
    w.Null();
    w.Nulls(2);
    w.Reference(10);
    w.String(4, "x");
    // Two by two gives four elements, with indices starting at 1 in the first dimension and 0 in
    // the second.
    const int32_t lengths[] = {2, 2}, bounds[] = {1, 0};
    const MemberInfo int16Element{{}, BinaryType::Primitive, PrimitiveType::Int16};
    w.BinaryArray(6, BinaryArrayType::RectangularOffset, lengths, bounds, int16Element);  // d
    // Casting to uint16_t first keeps the sign from spreading into the wider type: -2 is passed as
    // 0xFFFE.
    for (int16_t v : {1, -2, 3, -4}) w.Primitive(PrimitiveType::Int16, static_cast<uint16_t>(v));
    w.Library(5, "Lib5");  // e: the library, then the value
    const MemberInfo sys[] = {{"z"}};
    w.SystemClassWithMembers(7, "Sys", sys);
    w.MemberPrimitiveTyped(PrimitiveType::Char, 0xE9);
    w.ArraySinglePrimitive(8, 2, PrimitiveType::Decimal);  // f
    w.Decimal("1.5");
    w.Decimal("-2");
    w.Reference(-3);  // g
    w.String(10, "shared");
    const MemberInfo self[] = {{"self", BinaryType::Class, PrimitiveType::None, "Neg", 5}};
    w.ClassWithMembersAndTypes(-3, "Neg", self, 5);
    w.Reference(-3);
    w.End();

    ReadError error;
    const auto graph = Read(w.Bytes(), &error);
    ASSERT_TRUE(graph) << error.message << " at " << error.offset;
    const Object& root = graph->Root();
    EXPECT_FALSE(graph->Class(root).hasMemberTypes);
    // The library id resolves although its record came after the class that uses it.
    EXPECT_EQ(graph->LibraryName(graph->Class(root).libraryId).value_or(""), "Lib5");
    EXPECT_TRUE(graph->Member(root, "a")->Is(PrimitiveType::Int32));
    EXPECT_EQ(graph->Member(root, "a")->AsInt32(), 7);
    const Object& shared = Deref(*graph, graph->Member(root, "b"));
    EXPECT_EQ(shared.text, "shared");

    const Object& c = Deref(*graph, graph->Member(root, "c"));
    EXPECT_EQ(c.length, 6u);
    const auto entries = graph->Entries(c);
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].AsDouble(), 1.5);
    EXPECT_EQ(entries[1].SlotCount(), 1u);
    EXPECT_EQ(entries[2].SlotCount(), 2u);
    // Comparing addresses shows that this slot and member b reach one object and not two equal
    // strings.
    EXPECT_EQ(graph->Target(entries[3]), &shared);
    EXPECT_EQ(graph->Target(entries[4])->text, "x");

    const Object& rect = Deref(*graph, graph->Member(root, "d"));
    const ArrayInfo& rectInfo = graph->Array(rect);
    EXPECT_EQ(rect.length, 4u);
    EXPECT_EQ(rectInfo.rank, 2u);
    EXPECT_EQ(graph->LowerBounds(rectInfo)[0], 1);
    // The value holds plain bits, so narrowing to int16_t is what restores the sign of -4.
    EXPECT_EQ(static_cast<int16_t>(graph->Entries(rect)[3].bits), -4);

    const Object& sysObject = Deref(*graph, graph->Member(root, "e"));
    EXPECT_TRUE(graph->Class(sysObject).isSystem);
    EXPECT_EQ(graph->Member(sysObject, "z")->bits, 0xE9u);

    const Object& decimals = Deref(*graph, graph->Member(root, "f"));
    EXPECT_EQ(graph->DecimalText(graph->Entries(decimals)[1]), "-2");

    // A reference to itself is only an index: nothing is followed.
    const Object& neg = Deref(*graph, graph->Member(root, "g"));
    EXPECT_EQ(neg.id, -3);
    EXPECT_EQ(&Deref(*graph, graph->Member(neg, "self")), &neg);
    EXPECT_EQ(graph->Find(-3), &neg);
}

TEST(NrbfReader, NullRunsCostNoMemoryPerSlot) {
    Writer w;
    w.Header(1);
    const int32_t huge = std::numeric_limits<int32_t>::max();
    w.ArraySingleObject(1, huge);
    // A single short record fills all 2147483647 slots. The graph must keep it as one entry with a
    // count, since storing each slot would take gigabytes.
    w.Nulls(static_cast<uint32_t>(huge));
    w.End();
    const auto graph = Read(w.Bytes());
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->Root().length, static_cast<uint32_t>(huge));
    ASSERT_EQ(graph->Entries(graph->Root()).size(), 1u);
    EXPECT_EQ(graph->Entries(graph->Root())[0].SlotCount(), static_cast<uint32_t>(huge));
}

TEST(NrbfReader, ReplacesMalformedUtf8AsDotNetDoes) {
    Writer w;
    w.Header(1);
    // The literal is split because a hex escape takes in every hex digit that follows, so "\xFFb"
    // would be read as one escape. 0xFF can never occur in UTF-8, and 0xE3 0x81 is a three-byte
    // sequence missing its last byte.
    w.String(1, "a\xFF" "b\xE3\x81");
    w.End();
    const auto graph = Read(w.Bytes());
    ASSERT_TRUE(graph);
    // EF BF BD is the replacement character U+FFFD. The cut-off sequence yields one of them, not
    // one for each byte.
    EXPECT_EQ(graph->Root().text, "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
}

struct MalformedCase {
    const char* name;
    // Called by the test that walks the table, so a stream is built only when its case runs.
    std::function<std::vector<uint8_t>()> make;
    const char* error;  // a part of the expected message
};

std::vector<uint8_t> Bytes(std::initializer_list<int> list) {
    std::vector<uint8_t> out;
    for (int b : list) out.push_back(static_cast<uint8_t>(b));
    return out;
}

// Closes the stream properly, so a case is refused for its own defect and not for a missing end
// record.
std::vector<uint8_t> WithEnd(Writer& w) {
    w.End();
    return w.Take();
}

// Each entry pairs a stream with a fragment of the message it must cause, so a stream refused for
// some other reason still fails the test. The first three are raw bytes because their defect lies
// in the header.
const MalformedCase kMalformed[] = {
    {"empty", [] { return std::vector<uint8_t>{}; }, "ends inside the header"},
    {"no header", [] { return Bytes({0x0B}); }, "does not start with a SerializationHeader"},
    {"version 2.0",
     [] { return Bytes({0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 0, 0, 0, 0, 0x0B}); },
     "format version 2.0"},
    {"no end record",
     [] {
         Writer w;
         w.Header();
         w.String(1, "x");
         return w.Take();
     },
     "no MessageEnd"},
    {"unknown record",
     [] {
         Writer w;
         w.Header();
         // 0x42 is 66 in decimal, the number the message reports.
         w.Byte(0x42);
         return WithEnd(w);
     },
     "record type 66"},
    {"method call",
     [] {
         Writer w;
         w.Header();
         w.Byte(21);
         return WithEnd(w);
     },
     "method call"},
    {"null between objects",
     [] {
         Writer w;
         w.Header();
         // A null is valid as a value inside an array or a class, but not as a record standing on
         // its own.
         w.Null();
         return WithEnd(w);
     },
     "record type 10 between objects"},
    {"root missing",
     [] {
         Writer w;
         // The header names object 7 as the root, but only object 1 is defined.
         w.Header(7);
         w.String(1, "x");
         return WithEnd(w);
     },
     "root object 7"},
    {"object id twice",
     [] {
         Writer w;
         w.Header();
         w.String(1, "x");
         w.String(1, "y");
         return WithEnd(w);
     },
     "defined twice"},
    {"object id 0",
     [] {
         Writer w;
         w.Header();
         w.String(0, "x");
         return WithEnd(w);
     },
     "object id 0"},
    {"undefined reference",
     [] {
         Writer w;
         w.Header();
         w.ArraySingleObject(1, 1);
         // Forward references are allowed, so this one can be judged only once the whole stream
         // has been read.
         w.Reference(99);
         return WithEnd(w);
     },
     "reference to object 99"},
    {"ClassWithId before its class",
     [] {
         Writer w;
         w.Header();
         w.ClassWithId(1, 5);
         return WithEnd(w);
     },
     "no class read before it"},
    {"ClassWithId naming a string",
     [] {
         Writer w;
         w.Header();
         w.String(5, "x");
         // Object 5 exists by now, yet as a string it has no class layout to share.
         w.ClassWithId(1, 5);
         return WithEnd(w);
     },
     "no class read before it"},
    {"undefined library",
     [] {
         Writer w;
         w.Header();
         w.ClassWithMembersAndTypes(1, "C", {}, 9);
         return WithEnd(w);
     },
     "library 9"},
    {"library twice",
     [] {
         auto w = StartStream();
         // StartStream has already defined library 2.
         w.Library(2, "Again");
         return WithEnd(w);
     },
     "library id 2 defined twice"},
    {"null run overruns its array",
     [] {
         Writer w;
         w.Header();
         w.ArraySingleObject(1, 3);
         w.Null();
         // One null and a run of three need 4 slots, one more than the array has.
         w.Nulls(3);
         return WithEnd(w);
     },
     "overruns"},
    {"null run as a member",
     [] {
         Writer w;
         w.Header();
         // The member is untyped, so a null record would be accepted here; a run is refused
         // because a member is exactly one slot.
         const MemberInfo m[] = {{"m"}};
         w.SystemClassWithMembers(1, "C", m);
         w.Nulls(2);
         return WithEnd(w);
     },
     "run of nulls outside an array"},
    {"negative null run",
     [] {
         Writer w;
         w.Header();
         w.ArraySingleObject(1, 3);
         // Spelled out by hand, as the count has to be a negative Int32.
         w.Byte(0x0E);
         w.Int32(-1);
         return WithEnd(w);
     },
     "negative"},
    {"huge member count",
     [] {
         Writer w;
         w.Header();
         // The bytes are the record type, object id 1, a one-letter name and then the member
         // count. The count must be checked against what remains of the stream before space is
         // reserved for it.
         w.Byte(0x04);
         w.Int32(1);
         w.Byte(1);
         w.Byte('C');
         w.Int32(std::numeric_limits<int32_t>::max());
         return WithEnd(w);
     },
     "member count 2147483647 exceeds the stream"},
    {"huge primitive array",
     [] {
         Writer w;
         w.Header();
         // 2147483647 elements of 8 bytes come to about 17 billion bytes, so the size check must
         // not be done in 32 bits.
         w.ArraySinglePrimitive(1, std::numeric_limits<int32_t>::max(), PrimitiveType::Int64);
         return WithEnd(w);
     },
     "exceeds the stream"},
    {"huge object array",
     [] {
         Writer w;
         w.Header();
         // The length alone cannot be refused, since a short null run could fill such an array.
         // The failure comes when the end record, type 11, turns up in place of the second
         // element.
         w.ArraySingleObject(1, std::numeric_limits<int32_t>::max());
         w.Null();
         return WithEnd(w);
     },
     "record type 11 where a value was expected"},
    {"negative array length",
     [] {
         Writer w;
         w.Header();
         w.ArraySingleString(1, -1);
         return WithEnd(w);
     },
     "array length is negative"},
    {"huge string length",
     [] { return Bytes({0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0,
                        6, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x0B}); },
     "runs past the end"},
    {"length prefix of six bytes",
     [] { return Bytes({0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0,
                        6, 1, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 0x0B}); },
     "length prefix"},
    {"huge rank",
     [] {
         Writer w;
         w.Header();
         w.Byte(0x07);
         w.Int32(1);
         w.Byte(2);
         w.Int32(std::numeric_limits<int32_t>::max());
         return WithEnd(w);
     },
     "rank 2147483647 exceeds the stream"},
    {"element count overflow",
     [] {
         Writer w;
         w.Header();
         // 65536 x 65536 is 2 to the power of 32, which wraps to 0 in 32 bits and would pass for
         // an empty array.
         const int32_t lengths[] = {65536, 65536};
         w.BinaryArray(1, BinaryArrayType::Rectangular, lengths, {}, MemberInfo{});
         return WithEnd(w);
     },
     "too many elements"},
    {"single array of rank 2",
     [] {
         Writer w;
         w.Header();
         // The element count of 1 is fine; only the rank contradicts the Single array type.
         const int32_t lengths[] = {1, 1};
         w.BinaryArray(1, BinaryArrayType::Single, lengths, {}, MemberInfo{});
         return WithEnd(w);
     },
     "rank 2"},
    {"primitive type 4",
     [] {
         Writer w;
         w.Header();
         // The format assigns no primitive type to 4, so the element size would be unknown.
         w.ArraySinglePrimitive(1, 1, static_cast<PrimitiveType>(4));
         return WithEnd(w);
     },
     "not a primitive type"},
    {"primitive type String",
     [] {
         Writer w;
         w.Header();
         // String has a number in the enumeration, but strings are written as records of their own
         // and cannot stand as an inline primitive.
         const MemberInfo m[] = {{"m", BinaryType::Primitive, PrimitiveType::String}};
         w.SystemClassWithMembersAndTypes(1, "C", m);
         return WithEnd(w);
     },
     "not a primitive type"},
    {"unknown member type",
     [] {
         Writer w;
         w.Header();
         const MemberInfo m[] = {{"m", static_cast<BinaryType>(9)}};
         w.SystemClassWithMembersAndTypes(1, "C", m);
         return WithEnd(w);
     },
     "member type 9"},
    {"bad Char",
     [] {
         Writer w;
         w.Header();
         w.ArraySinglePrimitive(1, 1, PrimitiveType::Char);
         // 0xFF cannot begin a UTF-8 character. In a string it would be replaced, but a single
         // Char is refused.
         w.Byte(0xFF);
         return WithEnd(w);
     },
     "Char"},
};

TEST(NrbfReader, RefusesMalformedStreams) {
    for (const MalformedCase& c : kMalformed) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> bytes = c.make();
        ReadError error;
        EXPECT_FALSE(Read(bytes, &error));
        EXPECT_NE(error.message.find(c.error), std::string::npos) << error.message;
        // The offset may equal the size, as when a stream ends too early; for the empty stream
        // both are 0.
        EXPECT_LE(error.offset, bytes.size());
    }
}

TEST(NrbfReader, RefusesEveryTruncationOfEveryFixture) {
    for (const char* name : nrbf_test::kFixtureStreams) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t> bytes = ReadFixture(name);
        // The 40 KB list repeats one node layout 600 times: every cut through its first nodes,
        // then a sample, keeps the test fast.
        const bool large = bytes.size() > 4096;
        // For a large fixture the lengths run one by one up to 4097, then on to 4158, 4219 and so
        // forth. The full length is left out, since that stream is valid.
        for (size_t length = 0; length < bytes.size(); length += (large && length > 4096) ? 61 : 1) {
            ReadError error;
            ASSERT_FALSE(Read(std::span(bytes.data(), length), &error)) << "prefix of " << length;
            ASSERT_FALSE(error.message.empty());
            ASSERT_LE(error.offset, length);
        }
    }
}

TEST(NrbfReader, SurvivesEveryByteOfAFixtureChanged) {
    // Whatever comes out, reading ends (under the sanitizers: without a memory fault).
    for (const char* name : {"node_list_basic.bin", "string_list.bin", "datetime_utc.bin"}) {
        std::vector<uint8_t> bytes = ReadFixture(name);
        for (size_t i = 0; i < bytes.size(); i++) {
            const uint8_t original = bytes[i];
            // The byte is cleared, fully set, and flipped in its lowest and its highest bit. The
            // casts are needed because XOR yields an int and the list must have one element type.
            for (uint8_t changed : {uint8_t(0x00), uint8_t(0xFF), uint8_t(original ^ 0x01), uint8_t(original ^ 0x80)}) {
                bytes[i] = changed;
                // Some changes leave a readable stream, so success and refusal are both accepted.
                // A graph that does come out must still have a root among its objects and stay
                // within the buffer.
                if (const auto graph = Read(bytes)) {
                    EXPECT_LE(graph->StreamSize(), bytes.size());
                    EXPECT_LT(graph->RootIndex(), graph->ObjectCount());
                }
            }
            // Put back so that just one byte differs from the fixture at a time.
            bytes[i] = original;
        }
    }
}

TEST(NrbfReader, ManyTinyObjectsReadInOnePass) {
    // 100,000 objects of eight Booleans: far more values per byte than the reader reserves for,
    // which once made it reallocate for every object (hours of copying).
    Writer w = StartStream();
    MemberInfo flags[8];
    for (auto& flag : flags) flag = MemberInfo("f", BinaryType::Primitive, PrimitiveType::Boolean);
    w.ClassWithMembersAndTypes(1, "Flags", flags, 2);
    for (int i = 0; i < 8; i++) w.Boolean(true);
    // Ids run from 3 to 100002, which with object 1 makes the 100,001 objects expected below.
    for (int id = 3; id < 100003; id++) {
        w.ClassWithId(id, 1);
        for (int i = 0; i < 8; i++) w.Boolean(i & 1);
    }
    const auto graph = Read(WithEnd(w));
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->ObjectCount(), 100001u);
    // Looks at the last value of the last object: 7 & 1 is 1, so it was written as true.
    EXPECT_TRUE(graph->MemberValues(*graph->Find(100002))[7].AsBoolean());
}

TEST(NrbfReader, ManyLibrariesReadInOnePass) {
    // Each class in a library of its own, the libraries after the classes: every lookup stays
    // a single probe.
    constexpr int kCount = 60000;
    Writer w;
    w.Header(1);
    w.ArraySingleObject(1, kCount);
    // Objects take ids 10 to 60009 and libraries 100000 to 159999, so the two ranges do not meet.
    // Every object brings its own class record, hence as many classes as objects.
    for (int i = 0; i < kCount; i++) w.ClassWithMembersAndTypes(10 + i, "C", {}, 100000 + i);
    for (int i = 0; i < kCount; i++) w.Library(100000 + i, "L");
    const auto graph = Read(WithEnd(w));
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->Libraries().size(), static_cast<size_t>(kCount));
    EXPECT_EQ(graph->ClassCount(), static_cast<size_t>(kCount));
}

// A chain of class objects each holding the next one inline.
std::vector<uint8_t> NestedStream(int levels) {
    Writer w = StartStream();
    const MemberInfo next[] = {{"next", BinaryType::Object}};
    w.ClassWithMembersAndTypes(1, "Link", next, 2);
    // Each record is the "next" value of the one before it, so all of them stay open until the
    // closing null fills the innermost member.
    for (int i = 0; i < levels; i++) w.ClassWithId(2 + i, 1);
    w.Null();
    return WithEnd(w);
}

TEST(NrbfReader, LimitsNesting) {
    EXPECT_TRUE(Read(NestedStream(60)));
    ReadError error;
    // The depth must be checked while descending; following 100,000 levels by recursion first
    // could exhaust the stack.
    EXPECT_FALSE(Read(NestedStream(100000), &error));
    EXPECT_NE(error.message.find("nested deeper than 64"), std::string::npos) << error.message;
    ReadLimits shallow;
    shallow.maxDepth = 3;
    // The outermost object does not count towards the limit: three levels mean four objects, and
    // they pass with maxDepth 3, while a fourth level is refused.
    EXPECT_TRUE(Read(NestedStream(3), nullptr, shallow));
    EXPECT_FALSE(Read(NestedStream(4), nullptr, shallow));
}

}  // namespace
