/*
 * Checks the NRBF writer at two levels. The first tests compare its raw bytes with hand-built ones
 * for null runs, string length prefixes and a class record. The last writes a whole stream, from
 * header to end record, and hands it to the reader, so both sides must agree on record order and
 * on how references resolve.
 */
#include "engine/nrbf/Writer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/nrbf/Reader.h"

namespace {

using namespace engine::nrbf;

// Taking ints lets character literals and numbers share one list; each is cut to a byte here, so
// values must stay within 0 to 255.
std::vector<uint8_t> Bytes(std::initializer_list<int> list) {
    std::vector<uint8_t> out;
    for (int b : list) out.push_back(static_cast<uint8_t>(b));
    return out;
}

TEST(NrbfWriter, NullRunsTakeTheFormsOfTheDotNetWriter) {
    struct Case {
        uint32_t count;
        std::vector<uint8_t> bytes;
    };
    // An empty run writes nothing and a single null has its own one-byte record. Up to 255 the
    // count fits one byte; from 256 it takes four, low byte first: 424 is 0x01A8, so A8 01 00 00.
    const Case cases[] = {
        {0, {}},
        {1, Bytes({0x0A})},
        {2, Bytes({0x0D, 0x02})},
        {255, Bytes({0x0D, 0xFF})},
        {256, Bytes({0x0E, 0x00, 0x01, 0x00, 0x00})},
        {424, Bytes({0x0E, 0xA8, 0x01, 0x00, 0x00})},
    };
    for (const Case& c : cases) {
        Writer w;
        w.Nulls(c.count);
        EXPECT_EQ(w.Take(), c.bytes) << c.count;
    }
}

TEST(NrbfWriter, LengthPrefixesUseSevenBitGroups) {
    struct Case {
        size_t length;
        std::vector<uint8_t> prefix;
    };
    // The low seven bits go first, with the high bit set while more follow: 344 = 2 * 128 + 88
    // gives 0x58 | 0x80 = 0xD8, then 0x02.
    const Case cases[] = {
        {0, Bytes({0x00})},
        {127, Bytes({0x7F})},
        {128, Bytes({0x80, 0x01})},
        {344, Bytes({0xD8, 0x02})},
        {16384, Bytes({0x80, 0x80, 0x01})},
    };
    for (const Case& c : cases) {
        Writer w;
        w.String(1, std::string(c.length, 'a'));
        const std::vector<uint8_t> out = w.Take();
        // Five bytes precede the prefix: the record type and a four-byte object id.
        ASSERT_EQ(out.size(), 5 + c.prefix.size() + c.length);
        EXPECT_EQ(std::vector<uint8_t>(out.begin() + 5, out.begin() + 5 + c.prefix.size()), c.prefix) << c.length;
    }
}

TEST(NrbfWriter, WritesAClassRecordByteForByte) {
    Writer w;
    const MemberInfo members[] = {
        {"b", BinaryType::Primitive, PrimitiveType::Boolean},
        {"s", BinaryType::String},
        {"c", BinaryType::Class, PrimitiveType::None, "K", 2},
    };
    w.ClassWithMembersAndTypes(4, "C", members, 2);
    // The type codes of all three members come together, then the extra data: 1 for Boolean,
    // nothing for the string, "K" and library 2 for the class.
    const auto expected = Bytes({0x05, 4, 0, 0, 0, 1, 'C', 3, 0, 0, 0, 1, 'b', 1, 's', 1, 'c',
                                 0x00, 0x01, 0x04, 0x01, 1, 'K', 2, 0, 0, 0, 2, 0, 0, 0});
    EXPECT_EQ(w.Take(), expected);
}

TEST(NrbfWriter, WhatItWritesReadsBack) {
    Writer w;
    w.Header();
    w.Library(2, "Lib");
    const MemberInfo members[] = {
        {"i", BinaryType::Primitive, PrimitiveType::Int32},
        {"f", BinaryType::Primitive, PrimitiveType::Single},
        {"u", BinaryType::Primitive, PrimitiveType::UInt64},
        {"ch", BinaryType::Primitive, PrimitiveType::Char},
        {"text", BinaryType::String},
        {"list", BinaryType::StringArray},
    };
    // Member values carry no names in the stream, so the writes below must keep the order of this
    // table.
    w.ClassWithMembersAndTypes(1, "Holder", members, 2);
    w.Int32(-5);
    w.Single(0.1f);
    w.UInt64(0x88DC3CE3F971DF00ull);
    w.Primitive(PrimitiveType::Char, 0x65E5);  // 日
    w.String(3, "日本");
    // The array has four entries: one reference to string 3 and a run of three nulls.
    w.ArraySingleString(4, 4);
    w.Reference(3);
    w.Nulls(3);
    w.End();

    engine::nrbf::ReadError error;
    const auto graph = Read(w.Bytes(), &error);
    ASSERT_TRUE(graph) << error.message;
    const Object& root = graph->Root();
    EXPECT_EQ(graph->Member(root, "i")->AsInt32(), -5);
    EXPECT_EQ(graph->Member(root, "f")->AsSingle(), 0.1f);
    EXPECT_EQ(graph->Member(root, "u")->AsUInt64(), 0x88DC3CE3F971DF00ull);
    EXPECT_EQ(graph->Member(root, "ch")->bits, 0x65E5u);
    const Object* text = graph->Target(*graph->Member(root, "text"));
    EXPECT_EQ(text->text, "日本");
    const Object* list = graph->Target(*graph->Member(root, "list"));
    EXPECT_EQ(list->length, 4u);
    // The entry must resolve to the very object the text member points to, not to an equal copy.
    EXPECT_EQ(graph->Target(graph->Entries(*list)[0]), text);
}

}  // namespace
