#include "game/GeneralAsset/Serialization/NodeListReader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/nrbf/Records.h"
#include "engine/nrbf/Utf8.h"
#include "game/GeneralAsset/Serialization/TypeNames.h"

namespace nrbf = engine::nrbf;
using nrbf::RecordType;

static_assert(std::endian::native == std::endian::little);

namespace {

// The member list of a node's class record, from the member count to the last primitive type
// code, exactly as the game and the .NET formatter write it: eight members by name, their
// binary types (three Booleans, two strings, Int32, Single, a string) and the primitive codes.
constexpr uint8_t kNodeMemberBytes[] = {
    8, 0, 0, 0,
    9, 'i', 's', 'P', 'e', 'n', 'd', 'i', 'n', 'g',
    9, 'i', 's', 'D', 'e', 'l', 'e', 't', 'e', 'd',
    6, 'i', 's', 'U', 's', 'e', 'd',
    4, 'p', 'a', 't', 'h',
    4, 't', 'y', 'p', 'e',
    9, 'v', 'a', 'l', 'u', 'e', '_', 'i', 'n', 't',
    11, 'v', 'a', 'l', 'u', 'e', '_', 'f', 'l', 'o', 'a', 't',
    12, 'v', 'a', 'l', 'u', 'e', '_', 's', 't', 'r', 'i', 'n', 'g',
    0, 0, 0, 1, 1, 0, 0, 1,
    1, 1, 1, 8, 11,
};

// The list's three members by name, with the binary types that may follow them.
constexpr uint8_t kListMemberNames[] = {
    3, 0, 0, 0,
    6, '_', 'i', 't', 'e', 'm', 's',
    5, '_', 's', 'i', 'z', 'e',
    8, '_', 'v', 'e', 'r', 's', 'i', 'o', 'n',
};

// Almost every string of a save is plain ASCII, and short.
bool IsAscii(std::string_view text) {
    uint64_t bits = 0;
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t chunk;
        std::memcpy(&chunk, text.data() + i, 8);
        bits |= chunk;
    }
    for (; i < text.size(); i++) bits |= static_cast<uint8_t>(text[i]);
    return (bits & 0x8080808080808080ull) == 0;
}

class DirectReader {
public:
    explicit DirectReader(std::span<const uint8_t> stream)
        : data(stream.data()), size(stream.size()), textLeft(stream.size() * 64 + 4096) {}

    std::optional<std::vector<NodeFields>> Run();

private:
    // What the stream has said so far about each object id, in the top two bits, with an
    // offset or a slot below them.
    static constexpr uint32_t kTagMask = 3u << 30;
    static constexpr uint32_t kString = 1u << 30;   // a string whose length prefix is at the offset
    static constexpr uint32_t kWanted = 2u << 30;   // named by the array's slot, not read yet
    static constexpr uint32_t kNode = 3u << 30;     // a node read into the slot
    static constexpr uint32_t kOther = kNode | (~kTagMask);  // the list or its array
    static constexpr uint32_t kValueMask = ~kTagMask;

    const uint8_t* data;
    size_t size;
    size_t pos = 0;
    size_t textLeft;  // the text shared strings may still unfold to, as the graph reader allows

    std::vector<uint32_t> ids;
    struct Library {
        int32_t id;
        std::string_view name;
    };
    std::vector<Library> libraries;
    std::vector<NodeFields> nodes;
    int32_t rootId = 0;
    int32_t itemsId = 0;
    uint32_t listSize = 0;
    uint32_t nodesRead = 0;
    bool listRead = false;
    bool arrayRead = false;

    size_t Remaining() const { return size - pos; }

    bool U8(uint8_t& out) {
        if (pos >= size) return false;
        out = data[pos++];
        return true;
    }
    bool I32(int32_t& out) {
        if (Remaining() < 4) return false;
        std::memcpy(&out, data + pos, 4);
        pos += 4;
        return true;
    }
    bool Bytes(const uint8_t* expected, size_t count) {
        if (Remaining() < count || std::memcmp(data + pos, expected, count) != 0) return false;
        pos += count;
        return true;
    }
    // A LengthPrefixedString at `at`, which moves past it; false when it does not fit.
    [[gnu::always_inline]] bool TextAt(size_t& at, std::string_view& out) const {
        // Nearly every string is shorter than 128 bytes: a one-byte prefix.
        if (at + 1 < size && data[at] < 0x80 && data[at] < size - at) {
            out = std::string_view(reinterpret_cast<const char*>(data + at + 1), data[at]);
            at += 1 + data[at];
            return true;
        }
        return LongTextAt(at, out);
    }
    bool LongTextAt(size_t& at, std::string_view& out) const {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (at >= size) return false;
            const uint8_t b = data[at++];
            if (shift == 28 && b > 0x07) return false;
            length |= uint32_t(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
            if (shift == 28) return false;
        }
        if (length > size - at) return false;
        out = std::string_view(reinterpret_cast<const char*>(data + at), length);
        at += length;
        return true;
    }
    // A name (class, library, member class): only well-formed UTF-8 is taken, so that names
    // compare here exactly as in the graph reader.
    bool Name(std::string_view& out) { return TextAt(pos, out) && nrbf::IsValidUtf8(out); }

    // The id's entry, for ids the graph reader keeps in its dense table.
    [[gnu::always_inline]] uint32_t* Entry(int32_t id) {
        if (id <= 0 || static_cast<size_t>(id) > size + 16) return nullptr;
        if (static_cast<size_t>(id) >= ids.size()) [[unlikely]] {
            Grow(static_cast<size_t>(id));
        }
        return &ids[static_cast<size_t>(id)];
    }
    void Grow(size_t id) { ids.resize(std::max<size_t>(id + 1, ids.size() * 2)); }
    // A new object under this id.
    bool Define(int32_t id, uint32_t what) {
        uint32_t* entry = Entry(id);
        if (!entry || *entry != 0) return false;
        *entry = what;
        return true;
    }
    const Library* FindLibrary(int32_t id) const {
        for (const Library& library : libraries) {
            if (library.id == id) return &library;
        }
        return nullptr;
    }
    bool GameLibrary(int32_t id) const {
        const Library* library = FindLibrary(id);
        return library && type_names::AssemblyOf(library->name) == type_names::kGameAssembly;
    }

    bool ReadLibrary();
    bool ReadList();
    bool ReadArray(RecordType type);
    bool ReadNode(RecordType type);
    // A string member as the stream gives it; made into the node's text once the node is read.
    struct Text {
        std::string_view text;
        bool present = false;
        void MakeIn(std::optional<std::string>& out) const;
    };
    bool ReadText(Text& out);
    bool Take(size_t bytes) {
        if (bytes > textLeft) return false;
        textLeft -= bytes;
        return true;
    }
};

bool DirectReader::ReadLibrary() {
    Library library{};
    if (!I32(library.id) || !Name(library.name) || FindLibrary(library.id)) return false;
    libraries.push_back(library);
    return true;
}

bool DirectReader::ReadList() {
    // SystemClassWithMembersAndTypes: the root, a List<Prefs+Node>.
    int32_t id = 0;
    std::string_view name;
    if (listRead || !I32(id) || id != rootId || !Name(name)) return false;
    if (type_names::ListElementType(name) != type_names::kNodeClass) return false;
    if (!Bytes(kListMemberNames, sizeof kListMemberNames)) return false;
    uint8_t itemsType = 0, sizeType = 0, versionType = 0;
    if (!U8(itemsType) || !U8(sizeType) || !U8(versionType)) return false;
    const auto items = static_cast<nrbf::BinaryType>(itemsType);
    if (items == nrbf::BinaryType::Class) {
        std::string_view itemsClass;
        int32_t library = 0;
        if (!Name(itemsClass) || !I32(library) || !FindLibrary(library)) return false;
    } else if (items == nrbf::BinaryType::SystemClass) {
        std::string_view itemsClass;
        if (!Name(itemsClass)) return false;
    } else if (items != nrbf::BinaryType::Object && items != nrbf::BinaryType::ObjectArray) {
        return false;
    }
    // _size and _version: Primitive, then both Int32.
    if (sizeType != 0 || versionType != 0) return false;
    uint8_t sizeCode = 0, versionCode = 0;
    if (!U8(sizeCode) || !U8(versionCode) || sizeCode != 8 || versionCode != 8) return false;

    // Values: _items by reference (or null for an empty list), _size, _version.
    uint8_t record = 0;
    if (!U8(record)) return false;
    const bool hasItems = record == static_cast<uint8_t>(RecordType::MemberReference);
    if (hasItems) {
        if (!I32(itemsId)) return false;
    } else if (record != static_cast<uint8_t>(RecordType::ObjectNull)) {
        return false;
    }
    int32_t count = 0, version = 0;
    if (!I32(count) || !I32(version) || count < 0) return false;
    if (!hasItems && count != 0) return false;
    listSize = static_cast<uint32_t>(count);
    listRead = true;
    arrayRead = !hasItems;  // a null _items: the empty list, with no array to come
    return Define(id, kOther);
}

bool DirectReader::ReadArray(RecordType type) {
    // The list's _items: a one-dimensional array of references to nodes, then nulls.
    int32_t id = 0, length = 0;
    if (!listRead || arrayRead || !I32(id) || id != itemsId) return false;  // itemsId is set: not read yet
    if (type == RecordType::BinaryArray) {
        uint8_t shape = 0, element = 0;
        int32_t rank = 0;
        if (!U8(shape) || shape != static_cast<uint8_t>(nrbf::BinaryArrayType::Single) || !I32(rank) ||
            rank != 1 || !I32(length) || !U8(element)) {
            return false;
        }
        const auto elementType = static_cast<nrbf::BinaryType>(element);
        std::string_view elementClass;
        if (elementType == nrbf::BinaryType::Class) {
            int32_t library = 0;
            if (!Name(elementClass) || !I32(library) || !FindLibrary(library)) return false;
        } else if (elementType == nrbf::BinaryType::SystemClass) {
            if (!Name(elementClass)) return false;
        } else if (elementType != nrbf::BinaryType::Object) {
            return false;
        }
    } else if (!I32(length)) {  // ArraySingleObject
        return false;
    }
    if (length < 0 || listSize > static_cast<uint32_t>(length)) return false;
    if (!Define(id, kOther)) return false;

    // Every slot below the list's size names a node; the rest are nulls.
    const auto slots = static_cast<uint32_t>(length);
    uint32_t filled = 0;
    while (filled < slots) {
        uint8_t record = 0;
        if (!U8(record)) return false;
        uint32_t run = 0;
        switch (static_cast<RecordType>(record)) {
            case RecordType::MemberReference: {
                int32_t node = 0;
                if (filled >= listSize || !I32(node) || !Define(node, kWanted | filled)) return false;
                filled++;
                continue;
            }
            case RecordType::ObjectNull: run = 1; break;
            case RecordType::ObjectNullMultiple256: {
                uint8_t small = 0;
                if (!U8(small)) return false;
                run = small;
                break;
            }
            case RecordType::ObjectNullMultiple: {
                int32_t count = 0;
                if (!I32(count) || count < 0) return false;
                run = static_cast<uint32_t>(count);
                break;
            }
            default: return false;
        }
        if (filled < listSize || run > slots - filled) return false;
        filled += run;
    }
    arrayRead = true;
    // Each slot below the size took a reference of five bytes, so this is bounded by the stream.
    nodes.reserve(listSize);
    // A node's record and its strings take about four ids.
    ids.reserve(std::min<size_t>(size_t(listSize) * 4 + 16, size + 17));
    return true;
}

bool DirectReader::ReadText(Text& out) {
    uint8_t record = 0;
    if (!U8(record)) return false;
    switch (static_cast<RecordType>(record)) {
        case RecordType::ObjectNull: out.present = false; return true;
        case RecordType::BinaryObjectString: {
            int32_t id = 0;
            if (!I32(id) || pos >= (size_t(1) << 30) || !Define(id, kString | static_cast<uint32_t>(pos)) ||
                !TextAt(pos, out.text)) {
                return false;
            }
            break;
        }
        case RecordType::MemberReference: {
            int32_t id = 0;
            if (!I32(id)) return false;
            const uint32_t* entry = Entry(id);
            if (!entry || (*entry & kTagMask) != kString) return false;
            size_t at = *entry & kValueMask;
            if (!TextAt(at, out.text)) return false;
            break;
        }
        default: return false;
    }
    out.present = true;
    return Take(out.text.size());
}

void DirectReader::Text::MakeIn(std::optional<std::string>& out) const {
    if (!present) return;
    if (IsAscii(text) || nrbf::IsValidUtf8(text)) {
        out.emplace(text);
    } else {
        out.emplace(nrbf::RepairUtf8(text));  // as the graph reader repairs it
    }
}

bool DirectReader::ReadNode(RecordType type) {
    if (!arrayRead) return false;
    int32_t id = 0;
    if (!I32(id)) return false;
    if (type == RecordType::ClassWithId) {
        int32_t described = 0;
        if (!I32(described)) return false;
        const uint32_t* entry = Entry(described);
        // Every node read here was described by the one class this reader knows.
        if (!entry || (*entry & kTagMask) != kNode || *entry == kOther) return false;
    } else {
        std::string_view name;
        int32_t library = 0;
        if (!Name(name) || name != type_names::kNodeClass || !Bytes(kNodeMemberBytes, sizeof kNodeMemberBytes) ||
            !I32(library) || !GameLibrary(library)) {
            return false;
        }
    }
    // Nodes come in slot order (any other order is left to the graph reader), so each is made
    // in place at the end of the list, whole, once.
    uint32_t* entry = Entry(id);
    if (!entry || *entry != (kWanted | nodesRead)) return false;
    *entry = kNode | nodesRead;
    nodesRead++;

    if (Remaining() < 3) return false;
    const bool isPending = data[pos] != 0;
    const bool isDeleted = data[pos + 1] != 0;
    const bool isUsed = data[pos + 2] != 0;
    pos += 3;
    Text path, tag, valueString;
    if (!ReadText(path) || !ReadText(tag)) return false;
    if (Remaining() < 8) return false;
    int32_t valueInt = 0;
    float valueFloat = 0;
    std::memcpy(&valueInt, data + pos, 4);
    std::memcpy(&valueFloat, data + pos + 4, 4);
    pos += 8;
    if (!ReadText(valueString)) return false;
    // The texts are made straight in the node's members: no temporaries to move.
#if defined(__cpp_aggregate_paren_init)
    NodeFields& node = nodes.emplace_back(isPending, isDeleted, isUsed, std::nullopt, std::nullopt, valueInt,
                                          valueFloat, std::nullopt);
#else  // compilers without aggregates made from parentheses (clang before 16): one cheap move
    NodeFields& node = nodes.emplace_back(
        NodeFields{isPending, isDeleted, isUsed, std::nullopt, std::nullopt, valueInt, valueFloat, std::nullopt});
#endif
    path.MakeIn(node.path);
    tag.MakeIn(node.type);
    valueString.MakeIn(node.value_string);
    return true;
}

std::optional<std::vector<NodeFields>> DirectReader::Run() {
    // SerializationHeader: record type, RootId, HeaderId, MajorVersion 1, MinorVersion 0.
    uint8_t code = 0;
    int32_t headerId = 0, major = 0, minor = 0;
    if (!U8(code) || code != 0 || !I32(rootId) || !I32(headerId) || !I32(major) || !I32(minor) || major != 1 ||
        minor != 0) {
        return std::nullopt;
    }
    for (;;) {
        if (!U8(code)) return std::nullopt;
        bool ok = false;
        switch (static_cast<RecordType>(code)) {
            case RecordType::MessageEnd:
                // Every slot below the size must have been read, and the array must be there.
                if (!listRead || !arrayRead || nodesRead != listSize) return std::nullopt;
                return std::move(nodes);
            case RecordType::BinaryLibrary: ok = ReadLibrary(); break;
            case RecordType::SystemClassWithMembersAndTypes: ok = ReadList(); break;
            case RecordType::BinaryArray:
            case RecordType::ArraySingleObject: ok = ReadArray(static_cast<RecordType>(code)); break;
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::ClassWithId: ok = ReadNode(static_cast<RecordType>(code)); break;
            default: break;
        }
        if (!ok) return std::nullopt;
    }
}

}  // namespace

std::optional<std::vector<NodeFields>> ReadNodeListDirect(std::span<const uint8_t> stream) {
    return DirectReader(stream).Run();
}
