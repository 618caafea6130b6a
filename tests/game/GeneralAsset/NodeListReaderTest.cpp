// The direct node-list reader against the graph reader: it must take the form .NET and the game
// write, and on every other stream either agree with the graph reader or leave it to it.
#include "game/GeneralAsset/Serialization/NodeListReader.h"

#include <gtest/gtest.h>

#include <functional>

#include "NrbfFixture.h"
#include "engine/nrbf/Writer.h"
#include "game/GeneralAsset/Serialization/BinaryCodec.h"
#include "support/LogCapture.h"

namespace {

using namespace engine::nrbf;
using nrbf_fixture::kNodeMembers;
using nrbf_fixture::SameBits;

// A system class record carries no library id, so the list's name spells out the assembly of its
// element type. The array and node records refer to library 2 instead.
constexpr std::string_view kNodeListClass =
    "System.Collections.Generic.List`1[[Prefs+Node, Assembly-CSharp, Version=0.0.0.0, Culture=neutral, "
    "PublicKeyToken=null]]";

// The order must match the values Build writes after the class record: a reference, then two
// Int32. The trailing 2 is the id Build gives the library record.
const MemberInfo kListMembers[] = {
    {"_items", BinaryType::Class, PrimitiveType::None, "Prefs+Node[]", 2},
    {"_size", BinaryType::Primitive, PrimitiveType::Int32},
    {"_version", BinaryType::Primitive, PrimitiveType::Int32},
};
// Both decoders give the same nodes, or both give nothing.
void ExpectSameAsGraph(std::span<const uint8_t> stream) {
    // The capture is set up before either decoder runs, so a disagreement prints what both of them
    // logged.
    testing_support::LogCapture log;
    const auto direct = DecodeNodeList(stream);
    const auto graph = DecodeNodeListThroughGraph(stream);
    // A failed ASSERT returns from this helper alone; the calling test goes on with its next case.
    ASSERT_EQ(direct.has_value(), graph.has_value()) << log.Dump();
    if (direct) {
        // Reached with both results present, because the assertion above has already matched them.
        EXPECT_TRUE(SameBits(*direct, *graph));
    }
}

// A list in the writers' usual layout (list, array of references, then the nodes in turn), with
// hooks that bend one part of it. `node(w, i, id)` writes node i's values.
struct Layout {
    // The size the list claims, and also the number of node records written.
    int count = 3;
    // The array length. It must not be below count, since Build casts the difference to unsigned
    // for the run of nulls.
    int capacity = 4;
    std::function<int32_t(int)> nodeId = [](int i) { return 4 + i; };  // the id slot i names
    // Set apart from nodeId when a slot should name an id that no record carries. Node 0 must
    // still get nodeId(0), because the later nodes take their class from that id.
    std::function<int32_t(int)> recordId = nullptr;                     // node i's id, if not that
    // Required: Build calls it without a check, so each layout has to set it. It must write eight
    // values in the order of kNodeMembers.
    std::function<void(Writer&, int, int32_t)> node = nullptr;
    std::function<void(Writer&)> afterNodes = nullptr;
};

// Ids 1 to 3 go to the list, the library and the array, so node ids start at 4 and the string ids
// used below start at 100.
std::vector<uint8_t> Build(const Layout& layout) {
    Writer w;
    w.Header(1);
    w.Library(2, "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    w.SystemClassWithMembersAndTypes(1, kNodeListClass, kListMembers);
    // A forward reference: array 3 is defined after the list's own values.
    w.Reference(3);
    w.Int32(layout.count);
    // This second count is _version; it merely needs some value here.
    w.Int32(layout.count);
    const int32_t lengths[] = {layout.capacity};
    w.BinaryArray(3, BinaryArrayType::Single, lengths, {},
                  MemberInfo({}, BinaryType::Class, PrimitiveType::None, "Prefs+Node", 2));
    for (int i = 0; i < layout.count; i++) w.Reference(layout.nodeId(i));
    // Fills the unused slots: with count 3 and capacity 4 one null follows the three references.
    w.Nulls(static_cast<uint32_t>(layout.capacity - layout.count));
    for (int i = 0; i < layout.count; i++) {
        // Without recordId each record takes the id its slot names, so slot i and record i match.
        const int32_t id = layout.recordId ? layout.recordId(i) : layout.nodeId(i);
        if (i == 0) {
            // The first node spells out the class with its members; the others point back to it by
            // id and carry values alone.
            w.ClassWithMembersAndTypes(id, "Prefs+Node", kNodeMembers, 2);
        } else {
            w.ClassWithId(id, layout.nodeId(0));
        }
        layout.node(w, i, id);
    }
    if (layout.afterNodes) layout.afterNodes(w);
    w.End();
    return w.Take();
}

// String ids are derived from the node id so that they cannot collide: node 4 gets 104 for its
// path and 204 for its type, node 5 gets 105 and 205.
void PlainNode(Writer& w, int i, int32_t id) {
    w.Boolean(i == 1);
    w.Boolean(false);
    w.Boolean(true);
    w.String(100 + id, "local/n/" + std::to_string(i));
    w.String(200 + id, "int");
    w.Int32(i);
    w.Single(0.5f);
    w.Null();
}

// ReadNodeListDirect is called instead of DecodeNodeList, so a stream that the direct reader turns
// down fails here and is not rescued by the graph reader.
TEST(NodeListReader, TakesWhatDotNetAndTheGameWrite) {
    for (const char* file : {"node_list_basic.bin", "node_list_empty.bin", "node_list_many.bin"}) {
        SCOPED_TRACE(file);
        const auto stream = nrbf_fixture::Bytes(file);
        const auto direct = ReadNodeListDirect(stream);
        ASSERT_TRUE(direct);
        EXPECT_TRUE(SameBits(*direct, nrbf_fixture::NodesOf(file)));
        // The round trip ties the encoder to the direct reader: what EncodeNodeList writes must be
        // taken too, with the same bits.
        const auto again = ReadNodeListDirect(EncodeNodeList(*direct));
        ASSERT_TRUE(again);
        EXPECT_TRUE(SameBits(*again, *direct));
    }
    // Shared tags, long strings (multi-byte length prefixes), nulls against empty texts.
    std::vector<NodeFields> nodes(300);
    for (size_t i = 0; i < nodes.size(); i++) {
        nodes[i].path = "local/p/" + std::to_string(i);
        // Multiples of 3 keep the default type; of the rest, odd nodes share "int" and even ones
        // "string", as with nodes 1 and 2.
        if (i % 3) nodes[i].type = i % 2 ? "int" : "string";
        if (i % 4 == 1) nodes[i].value_string = "";
        // From 20002 characters up the length passes 16383, the most that two 7-bit groups can
        // hold, so the prefix takes three bytes.
        if (i % 4 == 2) nodes[i].value_string = std::string(20000 + i, 'v');
        nodes[i].isDeleted = i % 5 == 0;
    }
    const auto direct = ReadNodeListDirect(EncodeNodeList(nodes));
    ASSERT_TRUE(direct);
    EXPECT_TRUE(SameBits(*direct, nodes));
    // The layout the other tests bend, as it stands.
    EXPECT_TRUE(ReadNodeListDirect(Build({.node = PlainNode})));
}

TEST(NodeListReader, OtherFormsAgreeWithTheGraphReader) {
    // The expected result is not written down per case: the graph reader's answer is the measure,
    // whether that is a list or nothing.
    const std::pair<const char*, Layout> cases[] = {
        {"the usual layout", {.node = PlainNode}},
        {"nodes in another order than their slots",
         {.nodeId = [](int i) { return 4 + (2 - i); }, .node = PlainNode}},
        {"a tag referring to a string defined later",
         {.node = [](Writer& w, int i, int32_t id) {
              w.Boolean(false);
              w.Boolean(false);
              w.Boolean(true);
              w.String(100 + id, "p");
              if (i == 0) {
                  // Node 0 asks for string 300, which does not appear until node 2 writes it, so
                  // its type cannot be settled when it is read.
                  w.Reference(300);
              } else {
                  w.String(i == 2 ? 300 : 200 + id, "late");
              }
              w.Int32(i);
              w.Single(0);
              w.Null();
          }}},
        {"a string member referring to a node",
         {.node = [](Writer& w, int i, int32_t id) {
              w.Boolean(false);
              w.Boolean(false);
              w.Boolean(true);
              w.String(100 + id, "p");
              w.Null();
              w.Int32(i);
              w.Single(0);
              // Id 4 is the first node, an object where a string belongs.
              w.Reference(4);
          }}},
        {"a string defined twice under one id",
         {.node = [](Writer& w, int i, int32_t id) {
              w.Boolean(false);
              w.Boolean(false);
              w.Boolean(true);
              // Node 2 has id 6 and would use 106; 104 is already the path of node 0.
              w.String(i == 2 ? 104 : 100 + id, "p");
              w.Null();
              w.Int32(0);
              w.Single(0);
              w.Null();
          }}},
        {"text that is not UTF-8",
         {.node = [](Writer& w, int i, int32_t id) {
              w.Boolean(false);
              w.Boolean(false);
              w.Boolean(true);
              // C3 opens a two-byte sequence that 28 does not continue, and FF never occurs in
              // UTF-8.
              w.String(100 + id, i == 1 ? std::string("bad \xC3\x28 \xFF text") : std::string("ok"));
              w.String(200 + id, "string");
              w.Int32(0);
              w.Single(0);
              // One whole three-byte character, then a second one cut off after two bytes.
              w.String(300 + id, "\xE6\x97\xA5\xE6\x9C");
          }}},
        {"an object no slot names after the nodes",
         {.node = PlainNode, .afterNodes = [](Writer& w) { w.String(900, "stray"); }}},
        {"a slot naming an id that is never defined",
         {.nodeId = [](int i) { return i == 2 ? 50 : 4 + i; }, .recordId = [](int i) { return 4 + i; },
          .node = PlainNode}},
        {"a capacity below the size", {.count = 3, .capacity = 3, .node = PlainNode}},
    };
    for (const auto& [what, layout] : cases) {
        SCOPED_TRACE(what);
        ExpectSameAsGraph(Build(layout));
    }
}

TEST(NodeListReader, LeavesMalformedStreamsToTheGraphReaderAndItsErrors) {
    // Every truncation of a good stream: nothing from either, with the graph reader's error.
    const auto stream = Build({.node = PlainNode});
    // The loop stops short of the full size, which would be a good stream; cut 0 tests empty
    // input.
    for (size_t cut = 0; cut < stream.size(); cut++) {
        const std::span<const uint8_t> head(stream.data(), cut);
        EXPECT_FALSE(ReadNodeListDirect(head)) << cut;
        // Created after the direct call, so the count below covers DecodeNodeList alone.
        testing_support::LogCapture log;
        EXPECT_FALSE(DecodeNodeList(head)) << cut;
        EXPECT_EQ(log.ErrorCount(), 1u) << cut;
    }
    // Shared strings that unfold past what the stream may give: refused as by the graph reader.
    const std::string big(4000, 'x');
    // The stream holds the 4000-byte text once, but 200 nodes with three references each would
    // unfold it to 600 copies, about 2.4 million bytes.
    const auto unfolding = Build({.count = 200, .capacity = 256, .node = [&](Writer& w, int i, int32_t id) {
        w.Boolean(false);
        w.Boolean(false);
        w.Boolean(true);
        if (i == 0) {
            // Id 2000 lies clear of the node ids, which run from 4 to 203 here.
            w.String(2000, big);
        } else {
            w.Reference(2000);
        }
        w.Reference(2000);
        w.Int32(0);
        w.Single(0);
        w.Reference(2000);
        (void)id;
    }});
    EXPECT_FALSE(ReadNodeListDirect(unfolding));
    ExpectSameAsGraph(unfolding);
    testing_support::LogCapture log;
    // Decoded again under a fresh capture, to show that the refusal is logged exactly once.
    EXPECT_FALSE(DecodeNodeList(unfolding));
    EXPECT_EQ(log.ErrorCount(), 1u);
}

}  // namespace
