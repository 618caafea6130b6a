#pragma once
// A picture of the interface's library (an icon id: "Star", "Pill" ...) shown in the 3D scene: a
// quad in the object's local x-y plane, drawn alpha blended and unlit, readable from a camera
// looking along the object's +Z like the scene's texts (engine::TextMesh).
#include <memory>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace WorldPicture {

// An unlit, alpha-blended material showing the picture `id` (white without the picture, after
// the library's error).
std::shared_ptr<engine::Material> MaterialFor(std::string_view id);
// A quad of `size` world units under `parent` drawing `material`.
engine::GameObject* Make(const char* name, engine::Transform* parent, glm::vec2 size,
                         std::shared_ptr<engine::Material> material);

}  // namespace WorldPicture
