#pragma once
// Placement of a GameObject: local position, rotation and scale under an optional parent, and the
// ordered list of children. Conventions: world up is +Y, local +Z is forward, +X is right;
// angles are degrees; Euler angles apply Z, then X, then Y (q = qY * qX * qZ).
// World-space values are computed from the parent chain and cached until something above changes.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class Space { Self, World };

class Transform final : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);
    ~Transform() override;

    // --- hierarchy ---
    Transform* parent() const { return parentTransform; }
    const std::vector<Transform*>& children() const { return childList; }
    int childCount() const { return int(childList.size()); }
    Transform* GetChild(int index) const { return childList.at(size_t(index)); }
    // Reparents (nullptr: becomes a root of its scene). With worldPositionStays the world
    // placement is kept; otherwise the local values are kept. Appends as the last child.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    void SetSiblingIndex(int index);
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* Find(std::string_view childName) const;  // direct children only
    Transform* root();
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too

    // --- local placement ---
    glm::vec3 localPosition() const { return localPos; }
    glm::quat localRotation() const { return localRot; }
    glm::vec3 localScale() const { return localScl; }
    void SetLocalPosition(const glm::vec3& value);
    void SetLocalRotation(const glm::quat& value);
    void SetLocalScale(const glm::vec3& value);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // --- world placement ---
    glm::vec3 position() const;
    glm::quat rotation() const;
    // Product of the scales up the chain (exact only without rotated non-uniform parents).
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& value);
    void SetRotation(const glm::quat& value);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& r);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    // Replaces the rotation by the shortest-arc rotation from world up to `direction`
    // (any yaw is discarded).
    void SetUp(const glm::vec3& direction);
    void SetForward(const glm::vec3& direction);

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;

    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    // Directions ignore scale; vectors include it.
    glm::vec3 TransformDirection(const glm::vec3& d) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const;
    glm::vec3 TransformVector(const glm::vec3& v) const;
    glm::vec3 InverseTransformVector(const glm::vec3& v) const;

    void Translate(const glm::vec3& delta, Space relativeTo = Space::Self);
    // Rotates by Euler angles (Z, then X, then Y) about local or world axes.
    void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const glm::vec3& axis, float angleDegrees, Space relativeTo = Space::Self);
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float angleDegrees);
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Bumped whenever this transform's world placement may have changed (for caches elsewhere).
    unsigned version() const;

private:
    friend class GameObject;
    friend class ObjectRegistry;
    void MarkDirty();
    void DetachFromParent();

    glm::vec3 localPos{0};
    glm::quat localRot{1, 0, 0, 0};
    glm::vec3 localScl{1};
    Transform* parentTransform = nullptr;
    std::vector<Transform*> childList;

    mutable bool dirty = true;
    mutable glm::mat4 worldMatrix{1};
    mutable glm::quat worldRot{1, 0, 0, 0};
    mutable unsigned changeCount = 0;
};

// Quaternion helpers with the engine's conventions.
namespace Quat {
glm::quat Euler(const glm::vec3& degrees);         // Z, then X, then Y
glm::vec3 ToEuler(const glm::quat& q);             // each in [0, 360)
glm::quat AngleAxis(float degrees, const glm::vec3& axis);
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));
float Angle(const glm::quat& a, const glm::quat& b);  // degrees
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
}  // namespace Quat

}  // namespace engine
