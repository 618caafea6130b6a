// Streams the codecs must refuse: each gives nothing and one error line, never a crash.
#include "game/GeneralAsset/Serialization/BinaryCodec.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "NrbfFixture.h"
#include "engine/nrbf/Writer.h"
#include "support/LogCapture.h"

namespace {

using namespace engine::nrbf;
using nrbf_fixture::kNodeMembers;

// Picks the decoder a case goes to. The four decoders return different optional types, so the
// table stores this tag and Decodes reduces each result to a bool.
enum class Graph { Nodes, Strings, Language, Date };

// Whether the decoder for `graph` gave something.
bool Decodes(Graph graph, std::span<const uint8_t> stream) {
    switch (graph) {
        case Graph::Nodes: return DecodeNodeList(stream).has_value();
        case Graph::Strings: return DecodeStringList(stream).has_value();
        case Graph::Language: return DecodeLanguageType(stream).has_value();
        case Graph::Date: return DecodeDateTime(stream).has_value();
    }
    return false;
}

// Overwrites bytes of a fixture in place, so its length and all other fields stay as they were.
// The patch must fit inside the file, as the copy checks no bounds. Integers are little-endian: 17
// at 0x010F changes only the lowest byte of _size and makes it 17 against a capacity of 16, while
// four FF bytes there make it -1.
std::vector<uint8_t> Patched(const char* file, size_t offset, std::initializer_list<uint8_t> bytes) {
    std::vector<uint8_t> stream = nrbf_fixture::Bytes(file);
    std::copy(bytes.begin(), bytes.end(), stream.begin() + offset);
    return stream;
}

// The order here is the order in which the values must follow the class record. After a record
// with types the two integers are written bare; after one without types each needs
// MemberPrimitiveTyped, which carries its own type.
const MemberInfo kListMembers[] = {
    {"_items", BinaryType::Object},
    {"_size", BinaryType::Primitive, PrimitiveType::Int32},
    {"_version", BinaryType::Primitive, PrimitiveType::Int32},
};
constexpr std::string_view kNodeList = "System.Collections.Generic.List`1[[Prefs+Node, Assembly-CSharp]]";

// A one-node list whose node has the given members; `values` writes them.
std::vector<uint8_t> OneNodeList(std::span<const MemberInfo> members, const std::function<void(Writer&)>& values,
                                 std::string_view library = "Assembly-CSharp") {
    Writer w;
    // Object 1 is the root. This frame takes ids 1 to 4 (list, library, array, node), so strings
    // written by the callback start at 5.
    w.Header(1);
    w.Library(2, library);
    w.SystemClassWithMembersAndTypes(1, kNodeList, kListMembers);
    w.ArraySingleObject(3, 1);
    // The only slot points forward to the node, which is written as a record of its own once the
    // list is complete.
    w.Reference(4);
    // _size, then _version.
    w.Int32(1);
    w.Int32(1);
    w.ClassWithMembersAndTypes(4, "Prefs+Node", members, 2);
    // The class record carries the member types, so the callback must write one value per member,
    // in the same order and of the declared type; otherwise the stream breaks for another reason
    // than the one under test.
    values(w);
    w.End();
    return w.Take();
}

// Values that fit kNodeMembers, for cases where something other than the values has to be the
// cause of the refusal.
void GoodValues(Writer& w) {
    w.Boolean(false);
    w.Boolean(false);
    w.Boolean(true);
    w.String(5, "p");
    w.String(6, "int");
    w.Int32(1);
    w.Single(0);
    w.Null();
}

struct Case {
    const char* name;
    Graph graph;
    // A function rather than finished bytes, so fixtures are read and streams built when the test
    // reaches the case, not while the static table is initialised.
    std::function<std::vector<uint8_t>()> make;
    const char* error;  // part of the logged line
};

const Case kCases[] = {
    {"a string list read as nodes", Graph::Nodes, [] { return nrbf_fixture::Bytes("string_list.bin"); },
     "not a List of Prefs+Node"},
    {"a language read as nodes", Graph::Nodes, [] { return nrbf_fixture::Bytes("language_jp.bin"); },
     "the root is a LanguageType"},
    {"a node list read as strings", Graph::Strings, [] { return nrbf_fixture::Bytes("node_list_basic.bin"); },
     "not a List of System.String"},
    {"a date read as a language", Graph::Language, [] { return nrbf_fixture::Bytes("datetime_utc.bin"); },
     "not a LanguageType"},
    {"a language read as a date", Graph::Date, [] { return nrbf_fixture::Bytes("language_jp.bin"); },
     "not a System.DateTime"},
    {"_size beyond the capacity", Graph::Nodes, [] { return Patched("node_list_basic.bin", 0x010F, {17}); },
     "exceeds its capacity 16"},
    {"a null slot inside _size", Graph::Nodes, [] { return Patched("node_list_basic.bin", 0x010F, {14}); },
     "slot 13 holds no node"},
    {"a negative _size", Graph::Nodes,
     [] { return Patched("node_list_basic.bin", 0x010F, {0xFF, 0xFF, 0xFF, 0xFF}); }, "_size is not a count"},
    {"_items is the list itself", Graph::Nodes, [] { return Patched("node_list_basic.bin", 0x010B, {1}); },
     "_items is not an array"},
    {"a slot holds the list itself", Graph::Nodes, [] { return Patched("node_list_basic.bin", 0x0136, {1}); },
     "not a Prefs+Node"},
    {"a slot holds a string", Graph::Nodes, [] { return Patched("node_list_basic.bin", 0x0136, {17}); },
     "not a node"},
    {"a string slot holds the list", Graph::Strings, [] { return Patched("string_list.bin", 0x00B6, {1}); },
     "_items is not an array"},
    {"a node's path is the node itself", Graph::Nodes,
     [] {
         return OneNodeList(kNodeMembers, [](Writer& w) {
             w.Boolean(false);
             w.Boolean(false);
             w.Boolean(true);
             // Id 4 is the node being written. The reference does resolve, but to an object that
             // is no string.
             w.Reference(4);
             w.Null();
             w.Int32(1);
             w.Single(0);
             w.Null();
         });
     },
     "is not a string"},
    {"a flag typed Int32", Graph::Nodes,
     [] {
         MemberInfo members[8];
         std::copy(std::begin(kNodeMembers), std::end(kNodeMembers), members);
         // Changes the third flag in a local copy, as kNodeMembers is shared. The value below is
         // written as an Int32 too, so the stream stays well formed and only the declared type is
         // wrong.
         members[2].primitive = PrimitiveType::Int32;
         return OneNodeList(members, [](Writer& w) {
             w.Boolean(false);
             w.Boolean(false);
             w.Int32(1);
             w.String(5, "p");
             w.String(6, "int");
             w.Int32(1);
             w.Single(0);
             w.Null();
         });
     },
     "not a Boolean"},
    {"a node without value_string", Graph::Nodes,
     [] {
         // The first seven members leave out value_string, and the callback writes seven values to
         // match.
         return OneNodeList(std::span(kNodeMembers, 7), [](Writer& w) {
             w.Boolean(false);
             w.Boolean(false);
             w.Boolean(true);
             w.String(5, "p");
             w.String(6, "int");
             w.Int32(1);
             w.Single(0);
         });
     },
     "no member value_string"},
    {"a node class of another assembly", Graph::Nodes, [] { return OneNodeList(kNodeMembers, GoodValues, "Other"); },
     "not a Prefs+Node"},
    {"nesting without end", Graph::Nodes,
     [] {
         Writer w;
         w.Header(1);
         w.Library(2, "Assembly-CSharp");
         w.SystemClassWithMembers(1, kNodeList, kListMembers);
         const MemberInfo next[] = {{"next"}};
         w.ClassWithMembersAndTypes(3, "Link", next, 2);
         // Each record is the value of the previous one's next and borrows the description of
         // object 3, giving 5001 links inside one another. The Null ends the innermost one and the
         // two integers complete the list, so depth is the only fault.
         for (int i = 0; i < 5000; i++) w.ClassWithId(4 + i, 3);
         w.Null();
         w.MemberPrimitiveTyped(PrimitiveType::Int32, 0);
         w.MemberPrimitiveTyped(PrimitiveType::Int32, 0);
         w.End();
         return w.Take();
     },
     "nested deeper than"},
    {"two billion null strings", Graph::Strings,
     [] {
         const int32_t huge = std::numeric_limits<int32_t>::max();
         Writer w;
         w.Header(1);
         w.SystemClassWithMembers(1, "System.Collections.Generic.List`1[System.String]", kListMembers);
         w.ArraySingleString(2, huge);
         // One record stands for the whole run of nulls, so a stream of a few dozen bytes after
         // the names claims 2147483647 slots.
         w.Nulls(static_cast<uint32_t>(huge));
         // _size equals the array length, so the capacity check has nothing to object to. Null
         // strings are accepted as elements, so the count itself has to be refused.
         w.MemberPrimitiveTyped(PrimitiveType::Int32, static_cast<uint32_t>(huge));
         w.MemberPrimitiveTyped(PrimitiveType::Int32, 0);
         w.End();
         return w.Take();
     },
     "more than the stream can hold"},
    {"two billion null nodes", Graph::Nodes,
     [] {
         const int32_t huge = std::numeric_limits<int32_t>::max();
         Writer w;
         w.Header(1);
         w.SystemClassWithMembers(1, kNodeList, kListMembers);
         w.ArraySingleObject(2, huge);
         // The same run as for strings, but a null is no node, so the first slot already ends the
         // decoding.
         w.Nulls(static_cast<uint32_t>(huge));
         w.MemberPrimitiveTyped(PrimitiveType::Int32, static_cast<uint32_t>(huge));
         w.MemberPrimitiveTyped(PrimitiveType::Int32, 0);
         w.End();
         return w.Take();
     },
     "slot 0 holds no node"},
    {"one long string in every slot", Graph::Strings,
     [] {
         // 100 KB that would unfold into 100 MB of copies.
         Writer w;
         w.Header(1);
         w.SystemClassWithMembers(1, "System.Collections.Generic.List`1[System.String]", kListMembers);
         w.ArraySingleString(2, 20000);
         w.String(3, std::string(5000, 'x'));
         // Starts at 1 because slot 0 holds the string itself. A reference takes 5 bytes, so 19999
         // of them add about 100 KB, yet each stands for another 5000 characters: 20000 * 5000 =
         // 100 million.
         for (int i = 1; i < 20000; i++) w.Reference(3);
         w.MemberPrimitiveTyped(PrimitiveType::Int32, 20000);
         w.MemberPrimitiveTyped(PrimitiveType::Int32, 0);
         w.End();
         return w.Take();
     },
     "unfold to too much text"},
    {"one long node in every slot", Graph::Nodes,
     [] {
         Writer w;
         w.Header(1);
         w.Library(2, "Assembly-CSharp");
         w.SystemClassWithMembersAndTypes(1, kNodeList, kListMembers);
         w.ArraySingleObject(3, 20000);
         // The same growth through nodes: every slot refers to the one node defined after the
         // list, and each decoded node would hold its own copy of the 5000-character path.
         for (int i = 0; i < 20000; i++) w.Reference(4);
         w.Int32(20000);
         w.Int32(0);
         w.ClassWithMembersAndTypes(4, "Prefs+Node", kNodeMembers, 2);
         w.Boolean(false);
         w.Boolean(false);
         w.Boolean(true);
         w.String(5, std::string(5000, 'p'));
         w.Null();
         w.Int32(0);
         w.Single(0);
         w.Null();
         w.End();
         return w.Take();
     },
     "unfold to too much text"},
    {"value__ as Int64", Graph::Language,
     [] {
         Writer w;
         w.Header(1);
         w.Library(2, "Assembly-CSharp");
         const MemberInfo members[] = {{"value__", BinaryType::Primitive, PrimitiveType::Int64}};
         w.ClassWithMembersAndTypes(1, "LanguageType", members, 2);
         // The value 1 would fit an Int32, so the refusal has to come from the declared type and
         // not from the range.
         w.Int64(1);
         w.End();
         return w.Take();
     },
     "value__ is not an Int32"},
    {"ticks past year 9999", Graph::Date,
     [] { return Patched("datetime_utc.bin", 0x0045, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}); },
     "outside the calendar"},
    {"a date without fields", Graph::Date,
     [] {
         Writer w;
         w.Header(1);
         // No members are declared, so no values follow and the stream is complete as it stands.
         w.SystemClassWithMembersAndTypes(1, "System.DateTime", {});
         w.End();
         return w.Take();
     },
     "neither dateData nor ticks"},
    {"a broken stream", Graph::Strings, [] { return Patched("string_list.bin", 0x00C2, {0x42}); },
     "record type 66"},
};

TEST(BinaryCodecMalformed, EachStreamGivesNothingAndOneError) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> stream = c.make();
        // Made after the stream and anew for each case, so the count covers this decoding alone.
        testing_support::LogCapture log;
        EXPECT_FALSE(Decodes(c.graph, stream));
        // Exactly one: a failure reported again at an outer level would count twice. A wrong count
        // ends the test here, so later cases do not run.
        ASSERT_EQ(log.ErrorCount(), 1u) << log.Dump();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot read")) << log.Dump();
        // Ties the refusal to the intended cause; without it a stream broken in some other way
        // would pass too.
        EXPECT_TRUE(log.Contains(c.error)) << log.Dump();
    }
}

TEST(BinaryCodecMalformed, EveryTruncationGivesNothingAndAnError) {
    const std::pair<const char*, Graph> fixtures[] = {
        {"node_list_basic.bin", Graph::Nodes},     {"node_list_empty.bin", Graph::Nodes},
        {"node_list_many.bin", Graph::Nodes},      {"string_list.bin", Graph::Strings},
        {"language_jp.bin", Graph::Language},      {"datetime_utc.bin", Graph::Date},
    };
    for (const auto& [file, graph] : fixtures) {
        SCOPED_TRACE(file);
        const std::vector<uint8_t> stream = nrbf_fixture::Bytes(file);
        const bool large = stream.size() > 4096;
        // Runs from the empty stream to one byte short of the whole, which would decode. Every
        // prefix is decoded from its start, so large files are thinned out: each length up to
        // 4097, then 4158, 4219 and so on in steps of 61.
        for (size_t length = 0; length < stream.size(); length += (large && length > 4096) ? 61 : 1) {
            testing_support::LogCapture log;
            // Views the prefix without copying it. The assertion stops at the first bad length,
            // which it prints, instead of repeating the failure for thousands more.
            ASSERT_FALSE(Decodes(graph, std::span(stream.data(), length))) << length;
            ASSERT_EQ(log.ErrorCount(), 1u) << length;
        }
    }
}

}  // namespace
