#pragma once
// Named shader values: floats, 4-vectors (colours are vectors) and textures, keyed by property
// id (Shader::PropertyToID). Materials, property blocks and the global shader values each keep
// one. Textures are shared: a sheet keeps the texture alive while it refers to it.
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Texture;

struct PropertyValue {
    enum class Type { Float, Vector, Texture };
    Type type = Type::Float;
    glm::vec4 vector{0};  // a float is kept in x
    std::shared_ptr<Texture> texture;

    float asFloat() const { return vector.x; }
};

class PropertySheet {
public:
    void SetFloat(int id, float value);
    void SetVector(int id, const glm::vec4& value);
    void SetTexture(int id, std::shared_ptr<Texture> value);
    // Null when the sheet has no value of that id.
    const PropertyValue* Find(int id) const;
    bool Has(int id) const { return Find(id) != nullptr; }
    void Remove(int id);
    void Clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    int size() const { return int(entries.size()); }
    // Copies every value of `other` over this sheet's (keeping values `other` lacks).
    void Merge(const PropertySheet& other);

    // Sorted by id.
    const std::vector<std::pair<int, PropertyValue>>& values() const { return entries; }

private:
    PropertyValue& Slot(int id);
    std::vector<std::pair<int, PropertyValue>> entries;
};

}  // namespace engine
