#pragma once
// Base of every component that draws something: its materials (one per sub-mesh), an optional
// property block of per-renderer values, and its object's layer, which cameras test against
// their culling mask. A renderer draws while it is enabled and its object is active.
//
// Materials are shared with every renderer that uses them; material() gives this renderer a
// copy of its own first (as for the oil surface, whose texture offset shimmers).
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Graphics;
class Material;
class Mesh;

class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& other);
    ~Renderer() override;

    // --- materials ---
    // The first material, or null.
    std::shared_ptr<Material> sharedMaterial() const;
    // Replaces the first material (adds one when there is none).
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materialList; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first material made this renderer's own: copied once on first call (null without one).
    std::shared_ptr<Material> material();

    // --- per-renderer values ---
    // Copies the block: later changes to `block` need another SetPropertyBlock.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { properties = block; }
    // Copies this renderer's block into `block` (empty when none was set).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = properties; }
    bool HasPropertyBlock() const { return !properties.isEmpty(); }
    const MaterialPropertyBlock& propertyBlock() const { return properties; }

    // The object's layer (0..31), tested against Camera::cullingMask.
    int layer() const;
    // The renderer draws now: enabled, object active, something to draw.
    bool isDrawable() const;

    // --- for the renderer loop ---
    // What to draw (null when nothing); its world placement.
    virtual const Mesh* meshToDraw() const = 0;
    virtual glm::mat4 localToWorld() const;
    // World-space box around what it draws.
    Bounds bounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<Material>> materialList;
    bool ownsFirstMaterial = false;
    MaterialPropertyBlock properties;
    Graphics* registeredWith = nullptr;  // the World's Graphics, while enabled
};

}  // namespace engine
