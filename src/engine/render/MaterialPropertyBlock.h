#pragma once
// Values that override a material's for one renderer only (Renderer::SetPropertyBlock copies
// the block into the renderer). A food gives its own "_ZBias" this way and each decoration its
// "_Rate", while all foods of a kind share one material.
#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/PropertySheet.h"

namespace engine {

class Texture;

class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, const glm::vec4& value);
    void SetColor(std::string_view name, const glm::vec4& value) { SetVector(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    // 0 / zero / null when the block has no value of that name.
    float GetFloat(std::string_view name) const;
    glm::vec4 GetVector(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;
    void Clear() { values.Clear(); }
    bool isEmpty() const { return values.empty(); }

    const PropertySheet& properties() const { return values; }

private:
    PropertySheet values;
};

}  // namespace engine
