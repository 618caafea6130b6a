/*
 * Turns the bytes of an MS-NRBF stream into a Graph in one forward pass. Run checks the header,
 * calls ReadTopLevel until the end record, and then lets Resolve and CheckLibraries settle what
 * could not be known while reading. Class and array readers fetch their members and entries
 * through ReadValueRecord one level deeper, which comes back to them through ReadObjectRecord for
 * inline objects, so nesting in the stream becomes recursion here. The readers share the position
 * `pos` and the growing graph; a false result travels straight up to Run, which reports the first
 * failure and drops the partial graph.
 */
#include "engine/nrbf/Reader.h"

#include <bit>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/nrbf/Utf8.h"

namespace engine::nrbf {

// Raw values are copied straight out of the stream, which is little-endian.
static_assert(std::endian::native == std::endian::little);

// One pass over the stream. Every read checks the bytes that remain; every loop driven by a
// count from the stream consumes at least one byte per turn, so it ends with the stream.
//
// Each object's values stay contiguous in the graph even when other objects are nested inline
// among them: a top-level object writes its values straight into the graph, a nested one into
// the scratch list of its depth, and nested objects' values are appended after the top-level
// object that holds them. References are recorded by ObjectId and resolved to indices once the
// whole stream is read, which makes forward references work.
class Parser {
public:
    // The scratch lists are indexed by depth, and ReadObjectRecord refuses depths above maxDepth,
    // so index maxDepth must exist. A negative limit counts as 0 here to keep the size valid; Run
    // then rejects it before reading anything.
    Parser(std::span<const uint8_t> stream, const ReadLimits& limits)
        : data(stream.data()), size(stream.size()), limits(limits),
          scratch(static_cast<size_t>(limits.maxDepth > 0 ? limits.maxDepth : 0) + 2) {
        // Tying the limit to the stream size keeps the id table proportional to the input: one
        // object with id 2000000000 in a 1 KB stream goes to the map instead of forcing a huge
        // table.
        graph.denseIdLimit = size + 16;
    }

    // Can be called once per parser, because success moves the graph out.
    std::optional<Graph> Run(ReadError* error);

private:
    const uint8_t* data;
    size_t size;
    // Offset of the next unread byte. It never passes `size`, because each advance follows a check
    // of the bytes that remain; Remaining() relies on this, as its unsigned subtraction would
    // otherwise wrap around.
    size_t pos = 0;
    ReadLimits limits;
    Graph graph;
    // One list per nesting depth. The outer vector keeps its size after construction, so a
    // reference from ValuesAt stays valid while deeper lists fill up.
    std::vector<std::vector<Value>> scratch;
    // Values of nested objects, and those objects, until their top-level object is complete.
    std::vector<Value> pendingValues;
    // Objects in here have a `first` that is still an offset into pendingValues; Commit turns it
    // into a graph index.
    std::vector<uint32_t> pendingObjects;
    // Empty as long as nothing has failed; Fail uses this to recognise the first failure.
    std::string failure;
    size_t failureOffset = 0;
    // Kept as an ObjectId until Resolve, since the root object may be defined anywhere in the
    // stream.
    int32_t headerRootId = 0;

    size_t Remaining() const { return size - pos; }

    // Returns false so that callers can write `return Fail(...)`. The first message wins and its
    // offset is wherever `pos` stands, which is why several callers move `pos` back to the
    // offending byte before they call this.
    bool Fail(std::string message) {
        if (failure.empty()) {
            failure = std::move(message);
            failureOffset = pos;
        }
        return false;
    }
    bool Truncated(const char* what) { return Fail(std::string("stream ends inside ") + what); }

    bool ReadU8(uint8_t& out, const char* what) {
        if (Remaining() < 1) return Truncated(what);
        out = data[pos++];
        return true;
    }
    // memcpy rather than a cast, because values in the stream have no alignment.
    bool ReadRaw(void* out, size_t bytes, const char* what) {
        if (Remaining() < bytes) return Truncated(what);
        std::memcpy(out, data + pos, bytes);
        pos += bytes;
        return true;
    }
    bool ReadI32(int32_t& out, const char* what) { return ReadRaw(&out, 4, what); }
    // Counts and lengths are signed in the stream; rejecting negatives here lets callers convert
    // the result to unsigned types without further checks.
    bool ReadCount(int32_t& out, const char* what) {
        if (!ReadI32(out, what)) return false;
        if (out < 0) return Fail(std::string(what) + " is negative (" + std::to_string(out) + ")");
        return true;
    }
    bool ReadString(std::string_view& out, const char* what);
    // Raw values are read eight bytes at a time where the stream has them and masked to their
    // size; Char, Decimal and the last bytes of the stream take the slow path.
    bool ReadPrimitive(PrimitiveType type, Value& out) {
        // The mask keeps a code beyond the table from indexing outside it. A size of 0 must leave
        // for the slow path at once, since the shift below would then be by 64 bits, which is
        // undefined.
        const uint8_t bytes = kFixedSize[static_cast<uint8_t>(type) & 31];
        if (bytes == 0 || Remaining() < 8) return ReadPrimitiveSlow(type, out);
        uint64_t bits;
        std::memcpy(&bits, data + pos, 8);
        pos += bytes;
        // Clears the bytes that belong to the following data. For an Int32 the shift is 64 - 32 =
        // 32, leaving the low four bytes; for an eight-byte value it is 0 and all bits stay. The
        // position has moved by the value's own size, not by eight.
        bits &= ~uint64_t(0) >> (64 - 8 * bytes);
        // Any nonzero byte counts as true and is stored as 1, so equal Booleans have equal bits.
        if (type == PrimitiveType::Boolean) bits = bits != 0;
        out = Value{ValueKind::Primitive, type, 1, bits};
        return true;
    }
    bool ReadPrimitiveSlow(PrimitiveType type, Value& out);
    // Bytes of the fixed-size primitives by code; 0 for Char, Decimal and non-primitives.
    static constexpr uint8_t kFixedSize[32] = {0, 1, 1, 0, 0, 0, 8, 2, 4, 8, 1, 4, 8, 8, 2, 4, 8};
    bool ReadPrimitiveType(PrimitiveType& out, const char* what);
    bool ReadTypeInfo(MemberInfo& info, const char* what);

    bool ReadTopLevel(bool& ended);
    // A member value or array entry given as a record. References, nulls and strings, which
    // make up nearly every such record, are read here; the rest in ReadAnyValueRecord.
    bool ReadValueRecord(int depth, bool allowNullRuns, Value& out) {
        // Five bytes are a record type and a four-byte id, enough for the fixed part of the
        // records handled here. Closer to the end of the stream the general function takes over
        // and reports truncation where it occurs.
        if (Remaining() >= 5) {
            const auto type = static_cast<RecordType>(data[pos]);
            if (type == RecordType::MemberReference) {
                int32_t idRef;
                std::memcpy(&idRef, data + pos + 1, 4);
                pos += 5;
                // Until Resolve runs, `bits` holds the ObjectId and `index` is a placeholder. The
                // id goes through uint32_t so that a negative one is zero-extended: -3 is stored
                // as 0xFFFFFFFD and converts back to -3.
                out = Value{ValueKind::Object, PrimitiveType::None, 1, static_cast<uint32_t>(idRef)};
                return true;
            }
            if (type == RecordType::ObjectNull) {
                pos++;
                out = Value{};
                return true;
            }
            if (type == RecordType::BinaryObjectString) {
                pos++;
                int32_t id = {};
                // Strings are read without a depth check, as they hold no further records.
                if (!ReadString(id)) return false;
                out = Value{ValueKind::Object, PrimitiveType::None, 1, static_cast<uint32_t>(id)};
                return true;
            }
        }
        return ReadAnyValueRecord(depth, allowNullRuns, out);
    }
    bool ReadAnyValueRecord(int depth, bool allowNullRuns, Value& out);
    bool ReadObjectRecord(RecordType type, int depth, int32_t& id);
    bool ReadLibrary();
    bool ReadClass(RecordType type, int depth, int32_t& id);
    bool ReadString(int32_t& id);
    bool ReadBinaryArray(int depth, int32_t& id);
    bool ReadSingleArray(RecordType type, int depth, int32_t& id);
    bool ReadElements(uint32_t objectIndex, const MemberInfo& element, uint32_t length, int depth);

    // Adds an object under its id; `index` is its place in the graph. Writers number objects
    // from 1 upwards with small gaps, so ids up to the stream size go into a table; anything
    // else (negative or sparse ids) into the map.
    bool Register(int32_t id, const Object& object, uint32_t& index) {
        // The index is fixed before the object is appended, so it equals the place push_back will
        // give it. Callers should keep this index and not a reference, because later registrations
        // can move the objects.
        index = static_cast<uint32_t>(graph.objects.size());
        if (id > 0 && static_cast<size_t>(id) <= graph.denseIdLimit) {
            // The table must grow before `slot` is bound, since growing moves its elements.
            if (graph.idTable.size() <= static_cast<size_t>(id)) GrowIdTable(id);
            uint32_t& slot = graph.idTable[id];
            if (slot) return Fail("object id " + std::to_string(id) + " defined twice");
            // Stored as index + 1 so that 0, the value of fresh table entries, can mean that the
            // id is free.
            slot = index + 1;
        } else if (!RegisterInMap(id, index)) {
            return false;
        }
        graph.objects.push_back(object);
        graph.objects.back().id = id;
        return true;
    }
    bool RegisterInMap(int32_t id, uint32_t index);
    void GrowIdTable(int32_t id);
    // Index of the object with this id, or Graph::kNoObject.
    uint32_t Lookup(int32_t id) const { return graph.IndexOf(id); }
    bool Resolve();
    bool CheckLibraries();
    // Where an object at this depth gathers its values: top-level objects write straight into
    // the graph, nested ones into the scratch list of their depth.
    std::vector<Value>& ValuesAt(int depth) { return depth == 0 ? graph.values : scratch[depth]; }
    // Ends an object whose values started at `first` in ValuesAt(depth).
    void Commit(uint32_t objectIndex, int depth, size_t first);
};

namespace {

// Makes room for `extra` more values, growing geometrically: reserve() alone would reallocate
// to the exact size for every object once the estimate is exceeded.
void ReserveMore(std::vector<Value>& values, size_t extra) {
    // With 100 values in a list of capacity 100, asking for 3 more reserves max(103, 200) = 200,
    // so a long series of small objects causes few reallocations.
    const size_t needed = values.size() + extra;
    if (needed > values.capacity()) values.reserve(std::max(needed, values.capacity() * 2));
}

// The fewest bytes a raw value of this type takes, for early length checks.
size_t MinimumSize(PrimitiveType type) {
    // For fixed-size types the result is the exact size, which ReadPrimitiveSlow depends on; for
    // Char and Decimal it is a lower bound.
    switch (type) {
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: return 8;
        // Covers the one-byte types, a Char of a single ASCII byte, and a Decimal, whose text has
        // at least one length byte.
        default: return 1;
    }
}

}  // namespace

bool Parser::ReadString(std::string_view& out, const char* what) {
    // LengthPrefixedString: the UTF-8 byte count in 7-bit groups, low group first, at most
    // five groups and at most 2^31 - 1.
    uint32_t length = 0;
    // Each byte gives seven bits and its top bit says whether another follows. The bytes AC 02
    // give 0x2C | (2 << 7) = 44 + 256 = 300.
    for (int shift = 0;; shift += 7) {
        uint8_t b = {};
        if (!ReadU8(b, what)) return false;
        // The fifth byte supplies bits 28 to 30, so 0x07 is the largest value that keeps the
        // length within 2^31 - 1.
        if (shift == 28 && b > 0x07) return Fail(std::string(what) + ": length prefix too large");
        length |= uint32_t(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
        if (shift == 28) return Fail(std::string(what) + ": length prefix too long");
    }
    // Compared with what remains rather than added to `pos`, so the test cannot overflow. It has
    // to come before the view is formed.
    if (length > Remaining()) {
        return Fail(std::string(what) + " of " + std::to_string(length) +
                    " bytes runs past the end of the stream");
    }
    std::string_view text(reinterpret_cast<const char*>(data + pos), length);
    pos += length;
    // Valid text is not copied: the view points into the stream. Only malformed text costs an
    // allocation.
    if (IsValidUtf8(text)) {
        out = text;
    } else {
        // The format's own reader replaces malformed sequences; so do we.
        graph.ownedText.push_back(std::make_unique<std::string>(RepairUtf8(text)));
        // Each repaired string has its own heap allocation, so this view stays good when ownedText
        // grows and when the finished graph is moved to the caller.
        out = *graph.ownedText.back();
    }
    return true;
}

bool Parser::ReadPrimitiveType(PrimitiveType& out, const char* what) {
    uint8_t code = {};
    if (!ReadU8(code, what)) return false;
    out = static_cast<PrimitiveType>(code);
    if (!IsValuePrimitive(out)) {
        // Steps back so that the reported offset is that of the bad code.
        pos--;
        return Fail(std::string(what) + ": " + std::to_string(code) + " is not a primitive type");
    }
    return true;
}

// Handles what ReadPrimitive passes on: the variable-length types, and fixed-size values with
// fewer than eight bytes left behind them in the stream.
bool Parser::ReadPrimitiveSlow(PrimitiveType type, Value& out) {
    out = Value{};
    out.kind = ValueKind::Primitive;
    out.primitive = type;
    switch (type) {
        case PrimitiveType::Char: {
            // One character as UTF-8.
            uint8_t lead = {};
            if (!ReadU8(lead, "a Char")) return false;
            // The lead byte is already consumed, so `extra` counts the continuation bytes. C3 A9
            // has length 2 and `extra` 1; a sequence length of 0 shows up as -1.
            const int extra = Utf8SequenceLength(lead) - 1;
            if (extra < 0) return Fail("Char with a bad UTF-8 lead byte");
            if (Remaining() < static_cast<size_t>(extra)) return Truncated("a Char");
            // Starts at pos - 1 to include the lead byte. The whole sequence is validated before
            // it is decoded, and `pos` moves over the continuation bytes only after that.
            std::string_view seq(reinterpret_cast<const char*>(data + pos - 1), extra + 1);
            if (!IsValidUtf8(seq)) return Fail("Char that is not UTF-8");
            out.bits = DecodeUtf8(seq);
            pos += extra;
            return true;
        }
        case PrimitiveType::Decimal: {
            std::string_view text;
            if (!ReadString(text, "a Decimal")) return false;
            // A Decimal travels as text and does not fit into `bits`, so the value stores its
            // position in the decimal list: the third Decimal of the stream gets 2.
            out.bits = graph.decimals.size();
            graph.decimals.push_back(text);
            return true;
        }
        default: break;
    }
    // A fixed-size value near the end of the stream.
    const size_t bytes = MinimumSize(type);
    if (Remaining() < bytes) return Truncated(ToString(type).data());
    uint64_t bits = 0;
    // Filling the low bytes of a zeroed integer zero-extends the value on a little-endian machine,
    // giving the same bits as the masking in ReadPrimitive.
    std::memcpy(&bits, data + pos, bytes);
    pos += bytes;
    out.bits = type == PrimitiveType::Boolean ? bits != 0 : bits;
    return true;
}

bool Parser::ReadTypeInfo(MemberInfo& info, const char* what) {
    // The additional type information that follows the BinaryType codes.
    switch (info.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: return ReadPrimitiveType(info.primitive, what);
        case BinaryType::SystemClass: return ReadString(info.className, what);
        case BinaryType::Class:
            return ReadString(info.className, what) && ReadI32(info.libraryId, what);
        default: return true;
    }
}

bool Parser::RegisterInMap(int32_t id, uint32_t index) {
    // Id 0 lands here because the table takes positive ids only. It is refused, so no object can
    // have it.
    if (id == 0) return Fail("object id 0");
    // Uses the same index + 1 form as the table. emplace leaves an existing entry alone and
    // reports it, which is how duplicates are found.
    if (!graph.idMap.emplace(id, index + 1).second) {
        return Fail("object id " + std::to_string(id) + " defined twice");
    }
    return true;
}

void Parser::GrowIdTable(int32_t id) {
    // Doubles the table, but never past the last id it may hold. With a limit of 100 and 64
    // entries, id 70 asks for max(71, 128) = 128 and gets 101. The caller has checked that the id
    // is within the limit, so its entry exists afterwards.
    graph.idTable.resize(std::min(graph.denseIdLimit + 1,
                                  std::max<size_t>(static_cast<size_t>(id) + 1, graph.idTable.size() * 2)));
}

void Parser::Commit(uint32_t objectIndex, int depth, size_t first) {
    // Looked up by index again, because objects registered while the members were read may have
    // moved the vector.
    Object& object = graph.objects[objectIndex];
    if (depth > 0) {
        // A nested object's values wait until the top-level object around it is complete, and
        // then follow its values; `first` is an offset into the waiting list meanwhile.
        std::vector<Value>& values = scratch[depth];
        // Inner objects finish first, so they come first in the waiting list. The whole scratch
        // list belongs to this object, since each object at this depth empties it when done;
        // `first` is therefore not needed on this path.
        object.first = static_cast<uint32_t>(pendingValues.size());
        object.count = static_cast<uint32_t>(values.size());
        pendingValues.insert(pendingValues.end(), values.begin(), values.end());
        pendingObjects.push_back(objectIndex);
        // Must be empty before the next object at this depth starts. clear() keeps the capacity,
        // so siblings reuse the memory.
        values.clear();
        return;
    }
    object.first = static_cast<uint32_t>(first);
    // Correct only before the pending values are appended: up to here graph.values has received
    // nothing but this object's own values since `first`.
    object.count = static_cast<uint32_t>(graph.values.size() - first);
    if (!pendingObjects.empty()) {
        // Suppose A at the start of the graph has 2 values, holds B with 3, and B holds C with 1.
        // C waits at offset 0 and B at 1; the base is 2, so C ends up at 2 and B at 3.
        const auto base = static_cast<uint32_t>(graph.values.size());
        for (uint32_t index : pendingObjects) graph.objects[index].first += base;
        graph.values.insert(graph.values.end(), pendingValues.begin(), pendingValues.end());
        pendingObjects.clear();
        pendingValues.clear();
    }
}

bool Parser::ReadLibrary() {
    Library library;
    if (!ReadI32(library.id, "BinaryLibrary") || !ReadString(library.name, "BinaryLibrary name")) {
        return false;
    }
    // The index is the place push_back gives the library below. Libraries have an id space of
    // their own, so a library and an object may share a number.
    if (!graph.libraryIndex.emplace(library.id, static_cast<uint32_t>(graph.libraries.size())).second) {
        return Fail("library id " + std::to_string(library.id) + " defined twice");
    }
    graph.libraries.push_back(library);
    return true;
}

// Reads the description first, registers the object, then reads its member values. The description
// cannot be put off like a reference, because it decides how the bytes after it are to be read.
bool Parser::ReadClass(RecordType type, int depth, int32_t& id) {
    Object object;
    object.kind = ObjectKind::Class;
    object.record = type;
    uint32_t classIndex = 0;

    if (type == RecordType::ClassWithId) {
        int32_t metadataId = {};
        if (!ReadI32(id, "ClassWithId") || !ReadI32(metadataId, "ClassWithId")) return false;
        const uint32_t described = Lookup(metadataId);
        // A forward reference is no use here: without the member count and types the following
        // values cannot be read. The named object may itself come from a ClassWithId record, as
        // its `info` already points at the shared description.
        if (described == Graph::kNoObject || graph.objects[described].kind != ObjectKind::Class) {
            return Fail("ClassWithId names object " + std::to_string(metadataId) +
                        ", which is no class read before it");
        }
        classIndex = graph.objects[described].info;
    } else {
        ClassInfo info;
        info.isSystem = type == RecordType::SystemClassWithMembers ||
                        type == RecordType::SystemClassWithMembersAndTypes;
        info.hasMemberTypes = type == RecordType::SystemClassWithMembersAndTypes ||
                              type == RecordType::ClassWithMembersAndTypes;
        int32_t memberCount = {};
        if (!ReadI32(id, "class record") || !ReadString(info.name, "class name") ||
            !ReadCount(memberCount, "member count")) {
            return false;
        }
        // Every member takes at least one byte for its name, so the count is checked before
        // anything is reserved for it.
        if (static_cast<size_t>(memberCount) > Remaining()) {
            return Fail("member count " + std::to_string(memberCount) + " exceeds the stream");
        }
        info.firstMember = static_cast<uint32_t>(graph.members.size());
        info.memberCount = static_cast<uint32_t>(memberCount);
        graph.members.resize(graph.members.size() + memberCount);
        // This pointer holds only while graph.members keeps its size. The loops below read names
        // and types but no nested objects, so nothing is added meanwhile.
        MemberInfo* members = graph.members.data() + info.firstMember;
        for (int32_t i = 0; i < memberCount; i++) {
            if (!ReadString(members[i].name, "member name")) return false;
        }
        if (info.hasMemberTypes) {
            // The type codes of all members come as one block, followed by the extra information
            // of those members that have any, hence two loops.
            for (int32_t i = 0; i < memberCount; i++) {
                uint8_t code = {};
                if (!ReadU8(code, "member types")) return false;
                if (code > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
                    pos--;
                    return Fail("member type " + std::to_string(code) + " is unknown");
                }
                members[i].type = static_cast<BinaryType>(code);
            }
            for (int32_t i = 0; i < memberCount; i++) {
                if (!ReadTypeInfo(members[i], "member type information")) return false;
            }
        }
        // System classes have no library id in their record and keep 0.
        if (!info.isSystem && !ReadI32(info.libraryId, "class library id")) return false;
        classIndex = static_cast<uint32_t>(graph.classes.size());
        graph.classes.push_back(info);
    }

    object.info = classIndex;
    uint32_t objectIndex;
    // Registered before the members are read, so that a nested ClassWithId can name the object it
    // sits in. In a linked list whose next node is stored inline, the second node does just that.
    // It also places a container before its nested objects in the graph.
    if (!Register(id, object, objectIndex)) return false;

    // Members: raw values for primitive members of typed classes, records for the rest.
    // Values are read straight into their slot (nested objects fill the next depth's list,
    // so the slot stays put). The member table may grow while nested classes are read: only
    // indices into it are kept.
    const ClassInfo& info = graph.classes[classIndex];
    // Copied out of the description, because reading a nested class can add to graph.classes and
    // move what `info` refers to.
    const uint32_t firstMember = info.firstMember, memberCount = info.memberCount;
    const bool typed = info.hasMemberTypes;
    std::vector<Value>& values = ValuesAt(depth);
    // At depth 0 this is the end of all earlier values; at other depths the list is empty and this
    // is 0.
    const size_t firstValue = values.size();
    ReserveMore(values, memberCount);
    for (uint32_t i = 0; i < memberCount; i++) {
        const BinaryType type = graph.members[firstMember + i].type;
        const PrimitiveType primitive = graph.members[firstMember + i].primitive;
        Value& value = values.emplace_back();
        if (typed && type == BinaryType::Primitive) {
            // No record type precedes such a value; its type was given once in the class
            // description. Null runs are refused in the other branch because a member is a single
            // slot.
            if (!ReadPrimitive(primitive, value)) return false;
        } else if (!ReadValueRecord(depth + 1, false, value)) {
            return false;
        }
    }
    Commit(objectIndex, depth, firstValue);
    return true;
}

// A string is complete once registered: it has no values and needs no Commit.
bool Parser::ReadString(int32_t& id) {
    Object object;
    object.kind = ObjectKind::String;
    object.record = RecordType::BinaryObjectString;
    if (!ReadI32(id, "BinaryObjectString") || !ReadString(object.text, "BinaryObjectString")) {
        return false;
    }
    uint32_t index;
    return Register(id, object, index);
}

bool Parser::ReadBinaryArray(int depth, int32_t& id) {
    uint8_t shapeCode = {};
    int32_t rank = {};
    if (!ReadI32(id, "BinaryArray") || !ReadU8(shapeCode, "BinaryArray") ||
        !ReadCount(rank, "BinaryArray rank")) {
        return false;
    }
    if (shapeCode > static_cast<uint8_t>(BinaryArrayType::RectangularOffset)) {
        return Fail("BinaryArray shape " + std::to_string(shapeCode) + " is unknown");
    }
    ArrayInfo info;
    info.shape = static_cast<BinaryArrayType>(shapeCode);
    // Of the six shapes, these three have one lower bound per dimension after the lengths.
    info.hasLowerBounds = info.shape == BinaryArrayType::SingleOffset ||
                          info.shape == BinaryArrayType::JaggedOffset ||
                          info.shape == BinaryArrayType::RectangularOffset;
    if (rank < 1) return Fail("BinaryArray rank 0");
    const bool single = info.shape == BinaryArrayType::Single ||
                        info.shape == BinaryArrayType::SingleOffset ||
                        info.shape == BinaryArrayType::Jagged ||
                        info.shape == BinaryArrayType::JaggedOffset;
    if (single && rank != 1) return Fail("BinaryArray of one dimension with rank " + std::to_string(rank));
    // Four bytes per length (and per lower bound) must still be there.
    const size_t perDimension = info.hasLowerBounds ? 8 : 4;
    // Dividing what remains avoids multiplying the rank. With lower bounds and 20 bytes left, at
    // most 20 / 8 = 2 dimensions pass.
    if (static_cast<size_t>(rank) > Remaining() / perDimension) {
        return Fail("BinaryArray rank " + std::to_string(rank) + " exceeds the stream");
    }
    info.rank = static_cast<uint32_t>(rank);
    // For lengths 3 and 4 with lower bounds 1 and 0, the table receives 3, 4, 1, 0 from here on.
    info.firstDimension = static_cast<uint32_t>(graph.dimensions.size());
    int64_t total = 1;
    for (int32_t i = 0; i < rank; i++) {
        int32_t length = {};
        if (!ReadCount(length, "BinaryArray length")) return false;
        // Both factors are at most 2^31 - 1, so the product fits into 64 bits; checking after each
        // factor keeps it so. 65536 by 65536 gives 2^32 and is refused. A length of 0 makes the
        // total 0, and no elements are read.
        total *= length;
        if (total > std::numeric_limits<int32_t>::max()) return Fail("BinaryArray has too many elements");
        graph.dimensions.push_back(length);
    }
    if (info.hasLowerBounds) {
        for (int32_t i = 0; i < rank; i++) {
            int32_t bound = {};
            if (!ReadI32(bound, "BinaryArray lower bound")) return false;
            graph.dimensions.push_back(bound);
        }
    }
    uint8_t code = {};
    if (!ReadU8(code, "BinaryArray element type")) return false;
    if (code > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
        return Fail("BinaryArray element type " + std::to_string(code) + " is unknown");
    }
    info.element.type = static_cast<BinaryType>(code);
    if (!ReadTypeInfo(info.element, "BinaryArray element type information")) return false;

    Object object;
    object.kind = ObjectKind::Array;
    object.record = RecordType::BinaryArray;
    object.info = static_cast<uint32_t>(graph.arrays.size());
    object.length = static_cast<uint32_t>(total);
    graph.arrays.push_back(info);
    uint32_t objectIndex;
    if (!Register(id, object, objectIndex)) return false;
    // The element type is passed from the local copy, because nested arrays can make graph.arrays
    // move while the elements are read.
    return ReadElements(objectIndex, info.element, object.length, depth);
}

// These records describe one dimension with no lower bounds, so the defaults of ArrayInfo fit and
// a single length goes into the dimension table.
bool Parser::ReadSingleArray(RecordType type, int depth, int32_t& id) {
    int32_t length = {};
    if (!ReadI32(id, ToString(type).data()) || !ReadCount(length, "array length")) return false;
    ArrayInfo info;
    info.firstDimension = static_cast<uint32_t>(graph.dimensions.size());
    if (type == RecordType::ArraySinglePrimitive) {
        info.element.type = BinaryType::Primitive;
        // The element type code comes after the length in the record, so it can only be read here.
        if (!ReadPrimitiveType(info.element.primitive, "ArraySinglePrimitive element type")) return false;
    } else {
        info.element.type = type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
    }
    graph.dimensions.push_back(length);

    Object object;
    object.kind = ObjectKind::Array;
    object.record = type;
    object.info = static_cast<uint32_t>(graph.arrays.size());
    object.length = static_cast<uint32_t>(length);
    graph.arrays.push_back(info);
    uint32_t objectIndex;
    if (!Register(id, object, objectIndex)) return false;
    return ReadElements(objectIndex, info.element, object.length, depth);
}

// Fills the slots of an array whose object is already registered, then commits it. An array of
// length 0 reads nothing and ends with no entries.
bool Parser::ReadElements(uint32_t objectIndex, const MemberInfo& element, uint32_t length, int depth) {
    std::vector<Value>& values = ValuesAt(depth);
    const size_t firstValue = values.size();
    if (element.type == BinaryType::Primitive) {
        // Refuses impossible lengths before reserving memory. For 1000 Int32 values with 3999
        // bytes left, 3999 / 4 = 999, so the array is refused.
        if (length > Remaining() / MinimumSize(element.primitive)) {
            return Fail("array of " + std::to_string(length) + " " +
                        std::string(ToString(element.primitive)) + " values exceeds the stream");
        }
        ReserveMore(values, length);
        for (uint32_t i = 0; i < length; i++) {
            if (!ReadPrimitive(element.primitive, values.emplace_back())) return false;
        }
    } else {
        // Each entry is a record of at least one byte, whatever number of slots it covers.
        ReserveMore(values, std::min<size_t>(length, Remaining()));
        uint32_t filled = 0;
        // Counts slots, not entries. Ten slots given as a string, a run of 8 nulls and another
        // string take three entries: 1 + 8 + 1 = 10.
        while (filled < length) {
            Value& value = values.emplace_back();
            // `value` stays valid during the call, because nested objects write to the list of the
            // next depth and not to this one.
            if (!ReadValueRecord(depth + 1, true, value)) return false;
            const uint32_t slots = value.SlotCount();
            // Comparing with the slots left, instead of adding first, keeps the sum from
            // overflowing. It also guarantees that `filled` ends exactly at `length`.
            if (slots > length - filled) {
                return Fail("run of " + std::to_string(slots) + " nulls overruns an array with " +
                            std::to_string(length - filled) + " slots left");
            }
            filled += slots;
            // A run of 0 nulls covers no slot, so its entry is dropped. The loop still ends, as
            // the record has used up bytes of the stream.
            if (slots == 0) values.pop_back();
        }
    }
    Commit(objectIndex, depth, firstValue);
    return true;
}

bool Parser::ReadObjectRecord(RecordType type, int depth, int32_t& id) {
    // Every nested level is a further round of recursion, so this limit bounds both the call stack
    // and the index into the scratch lists. Top-level objects are at depth 0; a limit of 0
    // therefore allows them, but no class or array inside them.
    if (depth > limits.maxDepth) {
        return Fail("records nested deeper than " + std::to_string(limits.maxDepth));
    }
    switch (type) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: return ReadClass(type, depth, id);
        case RecordType::BinaryObjectString: return ReadString(id);
        case RecordType::BinaryArray: return ReadBinaryArray(depth, id);
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: return ReadSingleArray(type, depth, id);
        default: return Fail(std::string(ToString(type)) + " record where an object was expected");
    }
}

// Must accept everything ReadValueRecord handles too, because that function sends even references
// and nulls here when fewer than five bytes remain.
bool Parser::ReadAnyValueRecord(int depth, bool allowNullRuns, Value& out) {
    out = Value{};
    for (;;) {
        // Taken anew for each record, so that a failure after a library record points at the
        // record that failed.
        const size_t start = pos;
        uint8_t code = {};
        if (!ReadU8(code, "a member value")) return false;
        const auto type = static_cast<RecordType>(code);
        switch (type) {
            case RecordType::BinaryObjectString: {
                int32_t id = {};
                if (!ReadString(id)) return false;
                out.kind = ValueKind::Object;
                out.bits = static_cast<uint32_t>(id);
                return true;
            }
            case RecordType::BinaryLibrary:
                if (!ReadLibrary()) return false;
                // A library record may stand in front of the object that needs it and fills no
                // slot, so the loop reads on until it has a value.
                continue;  // the value itself follows
            case RecordType::ObjectNull:
                out.kind = ValueKind::Null;
                out.index = 1;
                return true;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                if (!allowNullRuns) {
                    pos = start;
                    return Fail("run of nulls outside an array");
                }
                int32_t count = {};
                if (type == RecordType::ObjectNullMultiple256) {
                    uint8_t small = {};
                    if (!ReadU8(small, "ObjectNullMultiple256")) return false;
                    count = small;
                } else if (!ReadCount(count, "ObjectNullMultiple count")) {
                    return false;
                }
                out.kind = ValueKind::Null;
                // The count may be 0; ReadElements deals with that.
                out.index = static_cast<uint32_t>(count);
                return true;
            }
            case RecordType::MemberReference: {
                int32_t idRef = {};
                if (!ReadI32(idRef, "MemberReference")) return false;
                out.kind = ValueKind::Object;
                out.bits = static_cast<uint32_t>(idRef);
                return true;
            }
            case RecordType::MemberPrimitiveTyped: {
                PrimitiveType primitive = {};
                // The record brings its own type code, which is needed where the declared type
                // does not settle it, such as an int in a member of type Object.
                return ReadPrimitiveType(primitive, "MemberPrimitiveTyped") && ReadPrimitive(primitive, out);
            }
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                int32_t id = {};
                if (!ReadObjectRecord(type, depth, id)) return false;
                out.kind = ValueKind::Object;
                // Inline objects are recorded by id just like references, so Resolve treats both
                // alike and readers of the graph see no difference.
                out.bits = static_cast<uint32_t>(id);
                return true;
            }
            default:
                pos = start;
                return Fail("record type " + std::to_string(code) + " where a value was expected");
        }
    }
}

// Reads one record between objects. References, nulls and primitives are refused here, since at
// this level there is no slot for them to fill.
bool Parser::ReadTopLevel(bool& ended) {
    const size_t start = pos;
    uint8_t code = {};
    if (!ReadU8(code, "the record list (no MessageEnd)")) return false;
    const auto type = static_cast<RecordType>(code);
    switch (type) {
        case RecordType::MessageEnd: ended = true; return true;
        case RecordType::BinaryLibrary: return ReadLibrary();
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: {
            int32_t id = {};
            // The id is not needed here, as registering the object has already recorded it.
            return ReadObjectRecord(type, 0, id);
        }
        case RecordType::MethodCall:
        case RecordType::MethodReturn:
            pos = start;
            return Fail("method call streams are not object graphs");
        default:
            pos = start;
            return Fail("record type " + std::to_string(code) + " between objects");
    }
}

// Must run after the last top-level object is committed: by then all nested values have moved from
// the waiting list into graph.values, so one loop reaches them all. Only `index` is rewritten;
// `bits` keeps the ObjectId.
bool Parser::Resolve() {
    for (Value& value : graph.values) {
        if (value.kind != ValueKind::Object) continue;
        const auto id = static_cast<int32_t>(static_cast<uint32_t>(value.bits));
        const uint32_t index = Lookup(id);
        if (index == Graph::kNoObject) {
            // The reading position has no connection with the reference any more, so the end of
            // the data is reported.
            pos = size;
            return Fail("reference to object " + std::to_string(id) + ", which the stream never defines");
        }
        value.index = index;
    }
    const uint32_t root = Lookup(headerRootId);
    // An id in the header proves nothing; the object must have been defined by some record.
    if (root == Graph::kNoObject) return Fail("root object " + std::to_string(headerRootId) + " is not in the stream");
    graph.rootIndex = root;
    return true;
}

bool Parser::CheckLibraries() {
    // Libraries may come in any order, even after the classes that name them, so they are
    // checked once everything is read.
    auto known = [&](int32_t id) { return graph.LibraryName(id).has_value(); };
    for (const ClassInfo& info : graph.classes) {
        // ClassWithId objects share these descriptions, so each class is checked once however many
        // instances it has.
        if (!info.isSystem && !known(info.libraryId)) {
            return Fail("class " + std::string(info.name) + " names library " +
                        std::to_string(info.libraryId) + ", which the stream never defines");
        }
    }
    for (const MemberInfo& member : graph.members) {
        // Other member types have no library id in the stream and keep 0, which would be looked up
        // in vain.
        if (member.type == BinaryType::Class && !known(member.libraryId)) {
            return Fail("member " + std::string(member.name) + " names library " +
                        std::to_string(member.libraryId) + ", which the stream never defines");
        }
    }
    for (const ArrayInfo& info : graph.arrays) {
        if (info.element.type == BinaryType::Class && !known(info.element.libraryId)) {
            return Fail("array element class names library " + std::to_string(info.element.libraryId) +
                        ", which the stream never defines");
        }
    }
    return true;
}

std::optional<Graph> Parser::Run(ReadError* error) {
    // Shared exit for all failures. The caller may pass no error object and then learns only that
    // reading failed.
    auto finish = [&]() -> std::optional<Graph> {
        if (error) {
            error->message = failure;
            error->offset = failureOffset;
        }
        return std::nullopt;
    };
    if (limits.maxDepth < 0) {
        Fail("negative depth limit");
        return finish();
    }
    // SerializationHeader: record type, RootId, HeaderId, MajorVersion 1, MinorVersion 0.
    uint8_t code = {};
    int32_t headerId = 0, major = 0, minor = 0;
    if (!ReadU8(code, "the header")) return finish();
    if (code != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
        // Points the error at the first byte, which is the one that did not match.
        pos = 0;
        Fail("stream does not start with a SerializationHeader");
        return finish();
    }
    if (!ReadI32(headerRootId, "the header") || !ReadI32(headerId, "the header") ||
        !ReadI32(major, "the header") || !ReadI32(minor, "the header")) {
        return finish();
    }
    if (major != 1 || minor != 0) {
        Fail("format version " + std::to_string(major) + "." + std::to_string(minor));
        return finish();
    }
    // Most streams hold about one object per 20 bytes.
    graph.objects.reserve(size / 24 + 4);
    // First estimates in proportion to the input, not limits: 2400 bytes give room for 304 values,
    // and ReserveMore takes over beyond that.
    graph.values.reserve(size / 8 + 4);
    graph.idTable.reserve(std::min(size / 16, graph.denseIdLimit) + 4);
    bool ended = false;
    while (!ended) {
        if (!ReadTopLevel(ended)) return finish();
    }
    // Taken right after the end record, before Resolve can move the position when it fails.
    graph.streamSize = pos;
    if (!Resolve() || !CheckLibraries()) return finish();
    // The move is required: `graph` is a member, so a plain return would try to copy it, and the
    // unique_ptr list inside cannot be copied.
    return std::move(graph);
}

// A fresh parser for each call, so no state passes from one stream to the next. The result still
// has views into `stream`, even though the parser is gone.
std::optional<Graph> Read(std::span<const uint8_t> stream, ReadError* error, const ReadLimits& limits) {
    Parser parser(stream, limits);
    return parser.Run(error);
}

}  // namespace engine::nrbf
