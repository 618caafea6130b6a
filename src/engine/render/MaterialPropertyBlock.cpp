/*
 * Turns property names into ids and keeps the values in a sheet of its own. Getters look no
 * further than this sheet, so a shader's or material's value does not show through here.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    values.SetFloat(Shader::PropertyToID(name), value);
}

void MaterialPropertyBlock::SetVector(std::string_view name, const glm::vec4& value) {
    values.SetVector(Shader::PropertyToID(name), value);
}

void MaterialPropertyBlock::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    values.SetTexture(Shader::PropertyToID(name), std::move(texture));
}

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    const PropertyValue* v = values.Find(Shader::PropertyToID(name));
    // A result of 0 may mean "not set" or a stored 0; HasProperty tells them apart.
    return v ? v->asFloat() : 0.0f;
}

glm::vec4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    const PropertyValue* v = values.Find(Shader::PropertyToID(name));
    return v ? v->vector : glm::vec4(0);
}

std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(std::string_view name) const {
    const PropertyValue* v = values.Find(Shader::PropertyToID(name));
    return v ? v->texture : nullptr;
}

// True even for a stored zero, since it asks for the entry and not its value.
bool MaterialPropertyBlock::HasProperty(std::string_view name) const {
    return values.Has(Shader::PropertyToID(name));
}

}  // namespace engine
