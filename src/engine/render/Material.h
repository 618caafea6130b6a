#pragma once
// A shader with values for its properties (floats, vectors and colours, textures), the shader
// keywords switched on, and its place in the draw order. Materials are shared by the renderers
// that use them; a change reaches every one of them. For a value that differs per renderer
// (a food's "_ZBias", a decoration's "_Rate") use a MaterialPropertyBlock on the renderer.
//
// A copy is a new material with the same shader, values and keywords. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/PropertySheet.h"

namespace engine {

class Shader;
class Texture;

class Material {
public:
    // A missing (null) shader draws with Shader::ErrorShader() and logs an error.
    explicit Material(const Shader* shader, std::string name = {});
    // Finds the shader by name (Shader::Find); a missing name draws magenta.
    explicit Material(std::string_view shaderName, std::string name = {});
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::string name;

    const Shader& shader() const { return *shaderPtr; }
    // Keeps the values; the render queue follows the new shader unless set explicitly.
    void SetShader(const Shader* shader);

    // Draw order band (RenderQueue): the explicit value, else the shader's.
    int renderQueue() const;
    // -1 goes back to the shader's queue.
    void SetRenderQueue(int queue) { customQueue = queue; }

    // --- values, by name or by id (Shader::PropertyToID) ---
    // Getters answer the material's value, else the shader's default, else zero / null.
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value) { values.SetFloat(id, value); }
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int value) { SetFloat(name, float(value)); }
    int GetInt(std::string_view name) const { return int(GetFloat(name)); }
    void SetVector(std::string_view name, const glm::vec4& value);
    void SetVector(int id, const glm::vec4& value) { values.SetVector(id, value); }
    glm::vec4 GetVector(std::string_view name) const;
    // Colours are vectors, RGBA 0..1.
    void SetColor(std::string_view name, const glm::vec4& value) { SetVector(name, value); }
    glm::vec4 GetColor(std::string_view name) const { return GetVector(name); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void SetTexture(int id, std::shared_ptr<Texture> texture) { values.SetTexture(id, std::move(texture)); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    // The texture's placement, kept as the vector "<name>_ST" = (scale x, scale y, offset x,
    // offset y); (1, 1, 0, 0) until set.
    void SetTextureOffset(std::string_view name, const glm::vec2& offset);
    void SetTextureScale(std::string_view name, const glm::vec2& scale);
    glm::vec2 GetTextureOffset(std::string_view name) const;
    glm::vec2 GetTextureScale(std::string_view name) const;
    // The material or its shader has a value of that name.
    bool HasProperty(std::string_view name) const;

    // Shorthands for "_MainTex" and "_Color".
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    glm::vec4 color() const { return GetColor("_Color"); }
    void SetColor(const glm::vec4& value) { SetColor("_Color", value); }

    // --- keywords (each becomes a #define in the shader) ---
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    void SetKeyword(std::string_view keyword, bool on) {
        on ? EnableKeyword(keyword) : DisableKeyword(keyword);
    }
    bool IsKeywordEnabled(std::string_view keyword) const;
    // Sorted, no duplicates.
    const std::vector<std::string>& shaderKeywords() const { return keywords; }

    // Copies every value and keyword of `other` (the shader stays).
    void CopyPropertiesFromMaterial(const Material& other);

    // The values set on the material itself (not the shader's defaults).
    const PropertySheet& properties() const { return values; }
    int passCount() const;

private:
    const PropertyValue* Lookup(std::string_view name) const;
    glm::vec4 TextureST(std::string_view name) const;

    const Shader* shaderPtr;
    int customQueue = -1;
    PropertySheet values;
    std::vector<std::string> keywords;
};

}  // namespace engine
