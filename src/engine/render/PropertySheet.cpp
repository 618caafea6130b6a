/*
 * Keeps the entries in a vector sorted by id and finds them by binary search. The setters and
 * Merge reach an entry through Slot, which inserts a missing one at its sorted place, while Find
 * and Remove leave the sheet as it is when the id is absent.
 */
#include "engine/render/PropertySheet.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {

namespace {
auto LowerBound(auto& entries, int id) {
    return std::lower_bound(entries.begin(), entries.end(), id,
                            [](const auto& entry, int key) { return entry.first < key; });
}
}  // namespace

// The returned reference holds only until the next insertion or removal, which can move the
// entries.
PropertyValue& PropertySheet::Slot(int id) {
    auto it = LowerBound(entries, id);
    if (it == entries.end() || it->first != id) it = entries.insert(it, {id, PropertyValue{}});
    return it->second;
}

void PropertySheet::SetFloat(int id, float value) {
    PropertyValue& v = Slot(id);
    v.type = PropertyValue::Type::Float;
    v.vector = glm::vec4(value, 0, 0, 0);
    // Lets go of a texture stored earlier under this id, so the sheet no longer keeps it alive.
    v.texture.reset();
}

void PropertySheet::SetVector(int id, const glm::vec4& value) {
    PropertyValue& v = Slot(id);
    v.type = PropertyValue::Type::Vector;
    v.vector = value;
    v.texture.reset();
}

void PropertySheet::SetTexture(int id, std::shared_ptr<Texture> value) {
    PropertyValue& v = Slot(id);
    v.type = PropertyValue::Type::Texture;
    v.vector = glm::vec4(0);
    v.texture = std::move(value);
}

const PropertyValue* PropertySheet::Find(int id) const {
    auto it = LowerBound(entries, id);
    return it != entries.end() && it->first == id ? &it->second : nullptr;
}

void PropertySheet::Remove(int id) {
    auto it = LowerBound(entries, id);
    if (it != entries.end() && it->first == id) entries.erase(it);
}

void PropertySheet::Merge(const PropertySheet& other) {
    for (const auto& [id, value] : other.entries) Slot(id) = value;
}

}  // namespace engine
