#pragma once
// One contact found by a scene query (Physics::Raycast, Physics::SphereCastAll).
#include <glm/glm.hpp>

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
    // The contact on the collider's surface, world coordinates.
    glm::vec3 point{0};
    // Unit. For a sphere: from the contact toward the sphere's centre (the surface normal on
    // faces). For a ray: the surface normal on the side the ray came from.
    glm::vec3 normal{0};
    // How far the ray (or the sphere's centre) travelled to the contact, world units; 0 for a
    // sphere that already overlapped the collider where it started.
    float distance = 0;
    // The collider hit. Borrowed: valid through this frame (a destroyed object is freed at the
    // end of the frame); keep a Ref<Collider> to remember it longer.
    Collider* collider = nullptr;

    // The hit collider's transform.
    Transform* transform() const;
};

}  // namespace engine
