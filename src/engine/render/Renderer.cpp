/*
 * Holds a component's materials and property values and keeps it listed with the World's Graphics
 * while enabled. Enabling registers it; disabling or destruction removes it. The first material
 * stays shared until material() swaps in a private copy, and setting materials makes it count as
 * shared again.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// ownsFirstMaterial and registeredWith keep their defaults: the new renderer registers in its own
// OnEnable, and its material() makes a fresh copy rather than editing the one it shares with the
// original.
Renderer::Renderer(const Renderer& other)
    : Component(other), materialList(other.materialList), properties(other.properties) {}

Renderer::~Renderer() {
    // OnDisable leaves this null, so the removal here serves a renderer destroyed while still
    // registered; without it Graphics would keep a dangling pointer.
    if (registeredWith) registeredWith->RemoveRenderer(this);
}

void Renderer::OnEnable() {
    registeredWith = &Graphics::Of(world());
    registeredWith->AddRenderer(this);
}

void Renderer::OnDisable() {
    if (registeredWith) registeredWith->RemoveRenderer(this);
    registeredWith = nullptr;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materialList.empty() ? nullptr : materialList.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materialList.empty())
        materialList.push_back(std::move(material));
    else
        materialList.front() = std::move(material);
    // The new material may be used by others, so the next material() call has to copy it again.
    ownsFirstMaterial = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materialList = std::move(materials);
    ownsFirstMaterial = false;
}

std::shared_ptr<Material> Renderer::material() {
    if (materialList.empty() || !materialList.front()) return nullptr;
    if (!ownsFirstMaterial) {
        auto copy = std::make_shared<Material>(*materialList.front());
        copy->name += " (Instance)";
        materialList.front() = std::move(copy);
        ownsFirstMaterial = true;
    }
    return materialList.front();
}

int Renderer::layer() const {
    return gameObject().layer;
}

bool Renderer::isDrawable() const {
    return isActiveAndEnabled() && meshToDraw() != nullptr;
}

glm::mat4 Renderer::localToWorld() const {
    return transform().localToWorldMatrix();
}

Bounds Renderer::bounds() const {
    const Mesh* mesh = meshToDraw();
    const glm::mat4 m = localToWorld();
    // Without a mesh the box has no size and sits at the object's world position, the matrix's
    // fourth column.
    if (!mesh) return Bounds(glm::vec3(m[3]), glm::vec3(0));
    // The world box around the eight corners of the mesh's own box.
    const Bounds local = mesh->bounds();
    // Starting from corner 0 rather than an empty box at the origin keeps the origin out of the
    // result; the loop adds corners 1 to 7.
    Bounds world(glm::vec3(m * glm::vec4(local.min(), 1)), glm::vec3(0));
    for (int corner = 1; corner < 8; ++corner) {
        // Each bit picks max or min on one axis: corner 5 (binary 101) is max x, min y, max z.
        // Under rotation any corner can end up outermost, so two are not enough.
        const glm::vec3 p(corner & 1 ? local.max().x : local.min().x,
                          corner & 2 ? local.max().y : local.min().y,
                          corner & 4 ? local.max().z : local.min().z);
        world.Encapsulate(glm::vec3(m * glm::vec4(p, 1)));
    }
    return world;
}

}  // namespace engine
