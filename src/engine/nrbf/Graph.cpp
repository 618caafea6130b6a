/*
 * Answers lookups on an object graph kept in flat arrays: objects, classes and arrays hold a first
 * index and a count or rank that select a run in shared lists of values, members and dimensions.
 * The spans and pointers returned refer straight into those lists, so they hold only while the
 * lists are unchanged.
 */
#include "engine/nrbf/Graph.h"

#include <cstring>

namespace engine::nrbf {

float Value::AsSingle() const {
    // Only the low 32 bits are used; 0x3F800000 reads as 1.0.
    const auto raw = static_cast<uint32_t>(bits);
    float f;
    std::memcpy(&f, &raw, sizeof f);
    return f;
}

double Value::AsDouble() const {
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

uint32_t Graph::IndexInMap(int32_t objectId) const {
    auto it = idMap.find(objectId);
    // idMap stores the index plus one, so an entry of 1 means objects[0].
    return it != idMap.end() ? it->second - 1 : kNoObject;
}

const Object* Graph::Find(int32_t objectId) const {
    const uint32_t index = IndexOf(objectId);
    return index != kNoObject ? &objects[index] : nullptr;
}

const Object* Graph::Target(const Value& value) const {
    return value.kind == ValueKind::Object ? &objects[value.index] : nullptr;
}

std::span<const MemberInfo> Graph::Members(const ClassInfo& info) const {
    return {members.data() + info.firstMember, info.memberCount};
}

std::span<const Value> Graph::MemberValues(const Object& object) const {
    return {values.data() + object.first, object.count};
}

std::optional<uint32_t> Graph::MemberSlot(const ClassInfo& info, std::string_view name) const {
    const auto list = Members(info);
    for (uint32_t i = 0; i < list.size(); i++) {
        // The first match wins if a name repeats.
        if (list[i].name == name) return i;
    }
    return std::nullopt;
}

const Value* Graph::Member(const Object& object, std::string_view name) const {
    if (object.kind != ObjectKind::Class) return nullptr;
    const auto slot = MemberSlot(Class(object), name);
    // Relies on values lying in the class's member order: with first 10 and slot 2 the result is
    // values[12].
    return slot ? &values[object.first + *slot] : nullptr;
}

std::span<const Value> Graph::Entries(const Object& object) const {
    return {values.data() + object.first, object.count};
}

std::span<const int32_t> Graph::Lengths(const ArrayInfo& info) const {
    return {dimensions.data() + info.firstDimension, info.rank};
}

std::span<const int32_t> Graph::LowerBounds(const ArrayInfo& info) const {
    if (!info.hasLowerBounds) return {};
    // Lower bounds follow the lengths: rank 2 with firstDimension 4 has lengths at 4 and 5, bounds
    // at 6 and 7.
    return {dimensions.data() + info.firstDimension + info.rank, info.rank};
}

std::optional<std::string_view> Graph::LibraryName(int32_t libraryId) const {
    const auto it = libraryIndex.find(libraryId);
    if (it == libraryIndex.end()) return std::nullopt;
    return libraries[it->second].name;
}

std::string_view Graph::DecimalText(const Value& value) const {
    // Here bits is an index into decimals, not the number itself; one out of range gives an empty
    // view.
    return value.bits < decimals.size() ? decimals[value.bits] : std::string_view{};
}

}  // namespace engine::nrbf
