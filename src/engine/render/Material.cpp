/*
 * Stores a material's own values by property id and falls back to its shader for what is not set.
 * The name-based getters go through Lookup, which asks the material first and the shader's
 * defaults second, while setters write only to the material. Texture scale and offset are two
 * halves of one vector, and keywords sit in a sorted list that the keyword methods search by
 * halving.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// Never returns the null it was given, which is why the other methods use shaderPtr without a
// check.
const Shader* OrError(const Shader* shader, const std::string& materialName) {
    if (shader) return shader;
    Log::Error("Material " + materialName + " has no shader; it draws magenta");
    return Shader::ErrorShader();
}
std::string StName(std::string_view texture) {
    return std::string(texture) + "_ST";
}
}  // namespace

// `this->name` is needed because the parameter has already been moved from; the member is declared
// before shaderPtr and so is set first.
Material::Material(const Shader* shader, std::string name)
    : name(std::move(name)), shaderPtr(OrError(shader, this->name)) {}

Material::Material(std::string_view shaderName, std::string name)
    : name(std::move(name)), shaderPtr(OrError(Shader::Find(shaderName), this->name)) {}

void Material::SetShader(const Shader* shader) {
    shaderPtr = OrError(shader, name);
}

int Material::renderQueue() const {
    // Any negative value means "not set"; 0 is a valid explicit queue.
    return customQueue >= 0 ? customQueue : shaderPtr->renderQueue();
}

int Material::passCount() const {
    return shaderPtr->passCount();
}

const PropertyValue* Material::Lookup(std::string_view propertyName) const {
    const int id = Shader::PropertyToID(propertyName);
    if (const PropertyValue* v = values.Find(id)) return v;
    return shaderPtr->defaults().Find(id);
}

void Material::SetFloat(std::string_view propertyName, float value) {
    values.SetFloat(Shader::PropertyToID(propertyName), value);
}

float Material::GetFloat(std::string_view propertyName) const {
    const PropertyValue* v = Lookup(propertyName);
    return v ? v->asFloat() : 0.0f;
}

void Material::SetVector(std::string_view propertyName, const glm::vec4& value) {
    values.SetVector(Shader::PropertyToID(propertyName), value);
}

glm::vec4 Material::GetVector(std::string_view propertyName) const {
    const PropertyValue* v = Lookup(propertyName);
    return v ? v->vector : glm::vec4(0);
}

void Material::SetTexture(std::string_view propertyName, std::shared_ptr<Texture> texture) {
    values.SetTexture(Shader::PropertyToID(propertyName), std::move(texture));
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view propertyName) const {
    const PropertyValue* v = Lookup(propertyName);
    return v ? v->texture : nullptr;
}

glm::vec4 Material::TextureST(std::string_view texture) const {
    const PropertyValue* v = Lookup(StName(texture));
    return v ? v->vector : glm::vec4(1, 1, 0, 0);
}

void Material::SetTextureOffset(std::string_view texture, const glm::vec2& offset) {
    // Scale and offset share one vector, so the scale is read and written back: (2, 2, 0, 0) with
    // offset (0.5, 0) becomes (2, 2, 0.5, 0). A scale that came from the shader's default is
    // thereby stored on the material.
    const glm::vec4 st = TextureST(texture);
    SetVector(StName(texture), glm::vec4(st.x, st.y, offset.x, offset.y));
}

void Material::SetTextureScale(std::string_view texture, const glm::vec2& scale) {
    const glm::vec4 st = TextureST(texture);
    SetVector(StName(texture), glm::vec4(scale.x, scale.y, st.z, st.w));
}

glm::vec2 Material::GetTextureOffset(std::string_view texture) const {
    const glm::vec4 st = TextureST(texture);
    return {st.z, st.w};
}

glm::vec2 Material::GetTextureScale(std::string_view texture) const {
    const glm::vec4 st = TextureST(texture);
    return {st.x, st.y};
}

bool Material::HasProperty(std::string_view propertyName) const {
    return Lookup(propertyName) != nullptr;
}

void Material::EnableKeyword(std::string_view keyword) {
    // Inserting at the lower bound keeps the list sorted and free of duplicates, which the binary
    // search in IsKeywordEnabled relies on.
    auto it = std::lower_bound(keywords.begin(), keywords.end(), keyword);
    if (it == keywords.end() || *it != keyword) keywords.insert(it, std::string(keyword));
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = std::lower_bound(keywords.begin(), keywords.end(), keyword);
    if (it != keywords.end() && *it == keyword) keywords.erase(it);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::binary_search(keywords.begin(), keywords.end(), keyword);
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    // Replaces rather than merges: values and keywords found only on this material are lost. Its
    // name and explicit queue stay.
    values = other.values;
    keywords = other.keywords;
}

}  // namespace engine
