#include "game/GeneralAsset/Serialization/BinaryCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <limits>

#include "NrbfFixture.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "game/GeneralAsset/Serialization/GenericValue.h"
#include "support/LogCapture.h"

namespace {

using namespace engine::nrbf;
using nrbf_fixture::kNodeMembers;
using nrbf_fixture::SameBits;

constexpr std::string_view kNodeListClass = "System.Collections.Generic.List`1[[Prefs+Node, Assembly-CSharp]]";

NodeFields Node(bool pending, bool deleted, bool used, std::optional<std::string> path,
                std::optional<std::string> type, int32_t valueInt, float valueFloat,
                std::optional<std::string> valueString) {
    return {pending, deleted, used, std::move(path), std::move(type), valueInt, valueFloat, std::move(valueString)};
}

DateTime Stamp(DateTimeKind kind) { return {638452197020000000, kind}; }

TEST(BinaryCodec, EveryFixtureDecodesToItsManifest) {
    testing_support::LogCapture log;
    for (const auto& entry : nrbf_fixture::Manifest()["fixtures"]) {
        const std::string file = entry["file"];
        SCOPED_TRACE(file);
        std::vector<uint8_t> stream;
        if (entry["input"] == "base64") {
            auto decoded = GenericTextToStream(nrbf_fixture::Text(file));
            ASSERT_TRUE(decoded);
            EXPECT_EQ(decoded->size(), entry["buffer_bytes"].get<size_t>());
            stream = std::move(*decoded);
        } else {
            stream = nrbf_fixture::Bytes(file);
            EXPECT_EQ(stream.size(), entry["stream_bytes"].get<size_t>());
        }
        const auto& expected = entry["expected"];
        const std::string root = expected["root"];
        if (root == "node_list") {
            const auto nodes = DecodeNodeList(stream);
            ASSERT_TRUE(nodes);
            EXPECT_EQ(nodes->size(), expected["count"].get<size_t>());
            EXPECT_TRUE(SameBits(*nodes, nrbf_fixture::NodesOf(file)));
        } else if (root == "string_list") {
            EXPECT_EQ(DecodeStringList(stream), nrbf_fixture::StringsOf(file));
        } else if (root == "enum") {
            EXPECT_EQ(DecodeLanguageType(stream), static_cast<LanguageType>(expected["value"].get<int>()));
        } else {
            const std::string kind = expected["kind"];
            const DateTime want{expected["ticks"].get<int64_t>(),
                                kind == "Utc"     ? DateTimeKind::Utc
                                : kind == "Local" ? DateTimeKind::Local
                                                  : DateTimeKind::Unspecified};
            EXPECT_EQ(DecodeDateTime(stream), want);
        }
    }
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Dump();
}

TEST(BinaryCodec, ReencodingTheFixturesGivesTheirBytes) {
    EXPECT_EQ(EncodeNodeList(nrbf_fixture::NodesOf("node_list_empty.bin")), nrbf_fixture::Bytes("node_list_empty.bin"));
    EXPECT_EQ(EncodeNodeList(nrbf_fixture::NodesOf("node_list_many.bin")), nrbf_fixture::Bytes("node_list_many.bin"));
    EXPECT_EQ(EncodeStringList(nrbf_fixture::StringsOf("string_list.bin")), nrbf_fixture::Bytes("string_list.bin"));
    EXPECT_EQ(EncodeLanguageType(LanguageType::Jp), nrbf_fixture::Bytes("language_jp.bin"));
    EXPECT_EQ(EncodeDateTime(Stamp(DateTimeKind::Utc)), nrbf_fixture::Bytes("datetime_utc.bin"));
    EXPECT_EQ(EncodeDateTime(Stamp(DateTimeKind::Local)), nrbf_fixture::Bytes("datetime_local.bin"));
    EXPECT_EQ(EncodeDateTime(Stamp(DateTimeKind::Unspecified)), nrbf_fixture::Bytes("datetime_unspecified.bin"));
}

TEST(BinaryCodec, ReencodingTheBasicNodeListDiffersOnlyInTheUnsharedTag) {
    // The fixture's writer was handed a second "float" string object for the last node's tag
    // and wrote it out again (BOS 50). We share equal tags, as the game's tags are one literal
    // each, so that tag becomes a reference to BOS 42. Ids stay the same: a reference to a
    // string also takes an id.
    std::vector<uint8_t> expected = nrbf_fixture::Bytes("node_list_basic.bin");
    const std::vector<uint8_t> unshared = {0x06, 0x32, 0, 0, 0, 0x05, 'f', 'l', 'o', 'a', 't'};
    const std::vector<uint8_t> reference = {0x09, 0x2A, 0, 0, 0};
    const auto at = std::search(expected.begin(), expected.end(), unshared.begin(), unshared.end());
    ASSERT_NE(at, expected.end());
    EXPECT_EQ(at - expected.begin(), 0x06AB);  // node 16 at 068B: ClassWithId, flags, path, then its tag
    const auto tail = expected.erase(at, at + unshared.size());
    expected.insert(tail, reference.begin(), reference.end());
    EXPECT_EQ(EncodeNodeList(nrbf_fixture::NodesOf("node_list_basic.bin")), expected);
}

TEST(BinaryCodec, GenericTextsMatchTheFixtures) {
    EXPECT_EQ(Serialize(LanguageType::Jp), nrbf_fixture::Text("language_jp.base64.txt"));
    EXPECT_EQ(Serialize(nrbf_fixture::StringsOf("string_list.bin")), nrbf_fixture::Text("string_list.base64.txt"));
    // The "generic" node of the basic list holds the UTC stamp as the game stores it.
    const auto nodes = nrbf_fixture::NodesOf("node_list_basic.bin");
    const auto chrono = std::find_if(nodes.begin(), nodes.end(),
                                     [](const NodeFields& n) { return n.path == "local/chrono/login_GameTime"; });
    ASSERT_NE(chrono, nodes.end());
    EXPECT_EQ(chrono->value_string, Serialize(Stamp(DateTimeKind::Utc)));
}

TEST(BinaryCodec, ListsGrowAsDotNetListsDo) {
    const std::pair<size_t, int32_t> cases[] = {{0, 0},    {1, 4},     {4, 4},       {5, 8},
                                                {13, 16},  {600, 1024}, {1024, 1024}, {10000, 16384}};
    for (const auto& [count, capacity] : cases) EXPECT_EQ(ListCapacityAfterAdds(count), capacity) << count;
}

std::vector<NodeFields> VariedNodes(size_t count) {
    // Null against empty text, long strings (two- and three-byte length prefixes), text in
    // Japanese, line breaks, unusual float bits, all flag combinations.
    std::vector<NodeFields> nodes;
    const char* tags[] = {"int", "bool", "float", "string", "generic"};
    for (size_t i = 0; i < count; i++) {
        NodeFields node;
        node.isPending = i & 1;
        node.isDeleted = i & 2;
        node.isUsed = i & 4;
        node.path = "local/n/" + std::to_string(i);
        if (i % 11 != 3) node.type = tags[i % 5];
        node.value_int = static_cast<int32_t>(i * 2654435761u);
        const uint32_t floatBits[] = {0x7FC00001, 0x80000000, 0x00000001, 0x3DCCCCCD, 0xFF800000};
        node.value_float = std::bit_cast<float>(floatBits[i % 5]);
        switch (i % 6) {
            case 0: break;
            case 1: node.value_string = ""; break;
            case 2: node.value_string = "日本語\nline</value>"; break;
            case 3: node.value_string = std::string(200 + i, 'x'); break;
            case 4: node.value_string = std::string(17000, 'y'); break;
            default: node.value_string = "v" + std::to_string(i); break;
        }
        nodes.push_back(std::move(node));
    }
    return nodes;
}

TEST(BinaryCodec, NodeListsRoundTrip) {
    for (size_t count : {0u, 1u, 2u, 4u, 5u, 30u, 254u, 255u, 256u, 257u, 300u}) {
        SCOPED_TRACE(count);
        const auto nodes = VariedNodes(count);
        const auto stream = EncodeNodeList(nodes);
        const auto decoded = DecodeNodeList(stream);
        ASSERT_TRUE(decoded);
        EXPECT_TRUE(SameBits(*decoded, nodes));
        // The array has the capacity of a list grown by Add.
        const auto graph = Read(stream);
        ASSERT_TRUE(graph);
        const Object* items = graph->Target(*graph->Member(graph->Root(), "_items"));
        EXPECT_EQ(items->length, static_cast<uint32_t>(ListCapacityAfterAdds(count)));
    }
}

TEST(BinaryCodec, BoxedValuesAndStringListsRoundTrip) {
    for (const auto& strings : std::vector<std::vector<std::string>>{
             {}, {""}, {"a", "a", "日本"}, std::vector<std::string>(257, "path"), {std::string(300, 'z')}}) {
        EXPECT_EQ(DecodeStringList(EncodeStringList(strings)), strings);
    }
    for (int value : {0, 1, 2, 7, -1}) {
        EXPECT_EQ(DecodeLanguageType(EncodeLanguageType(static_cast<LanguageType>(value))),
                  static_cast<LanguageType>(value));
    }
    for (const DateTime& stamp : {DateTime{}, DateTime{DateTime::kMaxTicks, DateTimeKind::Local},
                                  DateTime{123, DateTimeKind::Utc}}) {
        EXPECT_EQ(DecodeDateTime(EncodeDateTime(stamp)), stamp);
    }
    // Out of the calendar: clamped, as no .NET date-time can hold more.
    EXPECT_EQ(DecodeDateTime(EncodeDateTime({-5, DateTimeKind::Utc})), (DateTime{0, DateTimeKind::Utc}));
}

// A node list written the other ways the format allows: the list's members in another order,
// the library record late and in a value's place with a bare assembly name, _items an object
// array held inline, nodes inline in their slots or behind a reference to a later top-level
// record, a node class record without member types, strings shared across members, a run of
// nulls for the tail.
TEST(BinaryCodec, DecodesOtherFormsOfANodeList) {
    Writer w;
    w.Header(1);
    const MemberInfo listMembers[] = {
        {"_size", BinaryType::Primitive, PrimitiveType::Int32},
        {"_version", BinaryType::Primitive, PrimitiveType::Int32},
        {"_items", BinaryType::Class, PrimitiveType::None, "Prefs+Node[]", 7},
    };
    w.SystemClassWithMembersAndTypes(1, kNodeListClass, listMembers);
    w.Int32(3);
    w.Int32(99);
    w.Library(7, "Assembly-CSharp");
    w.ArraySingleObject(2, 5);
    // Slot 0: the first node inline, its value_string the same object as its path.
    w.ClassWithMembersAndTypes(10, "Prefs+Node", kNodeMembers, 7);
    w.Boolean(false);
    w.Boolean(true);
    w.Boolean(false);
    w.String(11, "a/b");
    w.String(12, "int");
    w.Int32(5);
    w.Single(1.5f);
    w.Reference(11);
    // Slot 1: a node defined further on.
    w.Reference(20);
    // Slot 2: inline again, described by the first node.
    w.ClassWithId(13, 10);
    w.Boolean(true);
    w.Boolean(true);
    w.Boolean(true);
    w.Reference(12);
    w.Reference(12);
    w.Int32(0);
    w.Single(0);
    w.Null();
    w.Nulls(2);
    // The node of slot 1, members without types and in another order.
    const MemberInfo untyped[] = {{"value_string"}, {"path"}, {"type"}, {"isUsed"},
                                  {"isDeleted"},    {"isPending"}, {"value_float"}, {"value_int"}};
    w.ClassWithMembers(20, "Prefs+Node", untyped, 7);
    w.String(21, "");
    w.String(22, "p/q");
    w.Reference(12);
    w.MemberPrimitiveTyped(PrimitiveType::Boolean, 1);
    w.MemberPrimitiveTyped(PrimitiveType::Boolean, 0);
    w.MemberPrimitiveTyped(PrimitiveType::Boolean, 1);
    w.MemberPrimitiveTyped(PrimitiveType::Single, 0x80000000);
    w.MemberPrimitiveTyped(PrimitiveType::Int32, static_cast<uint32_t>(-7));
    w.End();

    testing_support::LogCapture log;
    const auto nodes = DecodeNodeList(w.Bytes());
    ASSERT_TRUE(nodes) << log.Dump();
    const std::vector<NodeFields> expected = {
        Node(false, true, false, "a/b", "int", 5, 1.5f, "a/b"),
        Node(true, false, true, "p/q", "int", -7, -0.0f, ""),
        Node(true, true, true, "int", "int", 0, 0, std::nullopt),
    };
    EXPECT_TRUE(SameBits(*nodes, expected));
}

TEST(BinaryCodec, DecodesNodesThatEachCarryTheirOwnDescription) {
    constexpr int kCount = 20000;
    Writer w;
    w.Header(1);
    w.Library(2, "Assembly-CSharp");
    const MemberInfo listMembers[] = {
        {"_items", BinaryType::Class, PrimitiveType::None, "Prefs+Node[]", 2},
        {"_size", BinaryType::Primitive, PrimitiveType::Int32},
        {"_version", BinaryType::Primitive, PrimitiveType::Int32},
    };
    w.SystemClassWithMembersAndTypes(1, kNodeListClass, listMembers);
    w.Reference(3);
    w.Int32(kCount);
    w.Int32(0);
    w.ArraySingleObject(3, kCount);
    for (int i = 0; i < kCount; i++) {
        w.ClassWithMembersAndTypes(4 + i, "Prefs+Node", kNodeMembers, 2);
        w.Boolean(false);
        w.Boolean(false);
        w.Boolean(true);
        w.Null();
        w.Null();
        w.Int32(i);
        w.Single(0);
        w.Null();
    }
    w.End();
    const auto nodes = DecodeNodeList(w.Take());
    ASSERT_TRUE(nodes);
    ASSERT_EQ(nodes->size(), static_cast<size_t>(kCount));
    EXPECT_EQ(nodes->back().value_int, kCount - 1);
    EXPECT_FALSE(nodes->back().path);
}

TEST(BinaryCodec, DecodesOtherFormsOfTheSmallGraphs) {
    {
        // A string list without member types, its array a BinaryArray of strings with a shared
        // string and a null inside the list's size.
        Writer w;
        w.Header(1);
        const MemberInfo members[] = {{"_items"}, {"_size"}, {"_version"}};
        w.SystemClassWithMembers(1, "System.Collections.Generic.List`1[System.String]", members);
        const int32_t lengths[] = {4};
        w.BinaryArray(2, BinaryArrayType::Single, lengths, {}, MemberInfo({}, BinaryType::String));
        w.String(3, "x");
        w.Reference(3);
        w.Null();
        w.String(4, "y");
        w.MemberPrimitiveTyped(PrimitiveType::Int32, 3);
        w.MemberPrimitiveTyped(PrimitiveType::Int32, 0);
        w.End();
        EXPECT_EQ(DecodeStringList(w.Bytes()), (std::vector<std::string>{"x", "x", ""}));
    }
    {
        // A language from a library with another version and culture.
        Writer w;
        w.Header(1);
        w.Library(5, "Assembly-CSharp, Version=1.2.3.4, Culture=ja, PublicKeyToken=null");
        const MemberInfo members[] = {{"value__", BinaryType::Primitive, PrimitiveType::Int32}};
        w.ClassWithMembersAndTypes(1, "LanguageType", members, 5);
        w.Int32(2);
        w.End();
        EXPECT_EQ(DecodeLanguageType(w.Bytes()), LanguageType::Id);
    }
    auto dateStream = [](std::span<const MemberInfo> members, std::initializer_list<uint64_t> values) {
        Writer w;
        w.Header(1);
        w.SystemClassWithMembersAndTypes(1, "System.DateTime", members);
        for (uint64_t v : values) w.UInt64(v);
        w.End();
        return w.Take();
    };
    const MemberInfo ticksOnly[] = {{"ticks", BinaryType::Primitive, PrimitiveType::Int64}};
    const MemberInfo both[] = {{"ticks", BinaryType::Primitive, PrimitiveType::Int64},
                               {"dateData", BinaryType::Primitive, PrimitiveType::UInt64}};
    // The older form with ticks alone has no kind; dateData wins over ticks; kind bits 11
    // (local, ambiguous hour) read as Local.
    EXPECT_EQ(DecodeDateTime(dateStream(ticksOnly, {42})), (DateTime{42, DateTimeKind::Unspecified}));
    EXPECT_EQ(DecodeDateTime(dateStream(both, {42, 0x4000000000000007ull})), (DateTime{7, DateTimeKind::Utc}));
    EXPECT_EQ(DecodeDateTime(dateStream(both, {0, 0xC000000000000009ull})), (DateTime{9, DateTimeKind::Local}));
}

}  // namespace
