/*
 * Turns a library picture into a textured quad in the scene: MaterialFor resolves the id to a
 * material, and Make hangs a mesh and a renderer with the given material on a new object. The two
 * steps are separate, so a caller can draw several quads with one material.
 */
#include "game/Scripts/UIFX/WorldPicture.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/ui/Sprite.h"
#include "game/UI/Common/UISprite.h"

namespace WorldPicture {

std::shared_ptr<engine::Material> MaterialFor(std::string_view id) {
    auto material = std::make_shared<engine::Material>(engine::BuiltinShader::UnlitTransparent, std::string(id));
    // An id without a sprite or texture still yields a material, only with no main texture set.
    if (auto sprite = UISprite(id); sprite && sprite->texture) material->SetMainTexture(sprite->texture);
    return material;
}

engine::GameObject* Make(const char* name, engine::Transform* parent, glm::vec2 size,
                         std::shared_ptr<engine::Material> material) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    o->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh::Quad(size.x, size.y));
    o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return o;
}

}  // namespace WorldPicture
