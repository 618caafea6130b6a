#pragma once
// An axis-aligned box given by its centre and half-size (extents), in the coordinates of whatever
// it bounds (a mesh's bounds are in the mesh's own coordinates).
#include <glm/glm.hpp>

namespace engine {

struct Bounds {
    glm::vec3 center{0};
    glm::vec3 extents{0};  // half the size along each axis, never negative

    Bounds() = default;
    Bounds(const glm::vec3& center, const glm::vec3& size) : center(center), extents(size * 0.5f) {}

    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        return Bounds((min + max) * 0.5f, max - min);
    }

    glm::vec3 size() const { return extents * 2.0f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }

    // Grows the box so that it holds `point`.
    void Encapsulate(const glm::vec3& point) {
        *this = FromMinMax(glm::min(min(), point), glm::max(max(), point));
    }
    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
    }
    // Points on the faces count as inside.
    bool Contains(const glm::vec3& point) const {
        return glm::all(glm::lessThanEqual(min(), point)) && glm::all(glm::lessThanEqual(point, max()));
    }
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min(), other.max())) &&
               glm::all(glm::lessThanEqual(other.min(), max()));
    }

    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
