/*
 * Keeps an object's place in the hierarchy and turns its local position, rotation and scale into
 * world values on demand. Setters store local values and call MarkDirty; the next read of
 * localToWorldMatrix rebuilds the cached matrix and rotation, parents first. World setters convert
 * their argument into the parent's space and go through the local setters, so every change to the
 * local values after construction marks the cache. A transform is listed either in its parent's
 * `childList` or in its scene's `roots`, and SetParent moves it between them. Angles are degrees
 * at the interface, radians inside.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

float Wrap360(float degrees) {
    // fmod keeps the sign of its input, so -10 stays -10 here and becomes 350 on the next line.
    float w = std::fmod(degrees, 360.0f);
    if (w < 0) w += 360.0f;
    // A tiny negative such as -0.000001 plus 360 rounds to exactly 360 in float; this brings it
    // back to 0.
    if (w >= 360.0f) w -= 360.0f;
    return w;
}
}  // namespace

// --- quaternion helpers ---

namespace Quat {
glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
    float len = glm::length(axis);
    // An axis too short to normalise means no turn. The quaternion's w comes first, so this is the
    // identity.
    if (len <= 1e-5f) return glm::quat(1, 0, 0, 0);
    return glm::angleAxis(degrees * kDegToRad, axis / len);
}

// Applied to a vector, the rightmost factor acts first: Z, then X, then Y. ToEuler takes rotations
// apart in this same order, so change both together.
glm::quat Euler(const glm::vec3& d) {
    return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

// The angles give the same rotation but need not be the ones passed to Euler: X comes from asin,
// within 90 degrees of level, so (100, 0, 0) returns as (80, 180, 180).
glm::vec3 ToEuler(const glm::quat& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm matrices are indexed column first; this lets the formulas below read as row, column.
    auto at = [&](int row, int col) { return m[col][row]; };
    // Rounding can push the sine just past 1, where asin would give NaN.
    float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Looking straight up or down: Y and Z turn about the same axis; put it all in Y.
        y = std::atan2(-at(2, 0), at(0, 0));
        // With X at 90 the matrix holds Y minus Z and no more, so (90, 50, 20) returns as (90, 30,
        // 0).
        z = 0;
    }
    return {Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg)};
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
    float lf = glm::length(from), lt = glm::length(to);
    if (lf <= 1e-5f || lt <= 1e-5f) return glm::quat(1, 0, 0, 0);
    // glm::rotation expects unit vectors, hence the divisions. For exactly opposite directions
    // there is no single shortest turn, and glm picks a perpendicular axis.
    return glm::rotation(from / lf, to / lt);
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    float lf = glm::length(forward);
    if (lf <= 1e-5f) return glm::quat(1, 0, 0, 0);
    glm::vec3 z = forward / lf;
    glm::vec3 x = glm::cross(up, z);
    if (glm::length(x) <= 1e-6f) {
        // Up and forward are parallel: take the turn that brings +Z onto forward.
        return FromToRotation({0, 0, 1}, z);
    }
    x = glm::normalize(x);
    // Recomputed from z and x, so `up` need not be perpendicular to `forward`; it just sets the
    // roll.
    glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float Angle(const glm::quat& a, const glm::quat& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped. The min keeps
    // acos within its domain.
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    // Rotations less than about 0.16 degrees apart count as equal, which RotateTowards relies on
    // to finish exactly on its target.
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * kRadToDeg;
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f)));
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    float angle = Angle(from, to);
    // Also keeps the division below from dividing by zero.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and maxDegrees 30, t is 1/3. A negative maxDegrees is clamped to 0 by
    // Slerp and gives no turn.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}
}  // namespace Quat

// --- transform ---

Transform::Transform(const Transform& other)
    : Component(other), localPos(other.localPos), localRot(other.localRot), localScl(other.localScl) {}

Transform::~Transform() = default;

void Transform::MarkDirty() {
    if (dirty) {
        // Still counted, because version() must show a second change made before anyone has read
        // the matrix.
        ++changeCount;
        // Children of a dirty transform are dirty already (they were marked with it).
        return;
    }
    dirty = true;
    ++changeCount;
    for (Transform* child : childList) child->MarkDirty();
}

// Changes whenever this transform or an ancestor is marked, even if the walk in MarkDirty stopped
// above it. Moving a clean parent adds 2 for its clean child, one from each count; moving it again
// unread adds 1. Compare for inequality, not step size.
unsigned Transform::version() const {
    unsigned v = changeCount;
    for (const Transform* p = parentTransform; p; p = p->parentTransform) v += p->changeCount;
    return v;
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (dirty) {
        // The scale acts first, then the rotation, then the translation.
        glm::mat4 local = glm::translate(glm::mat4(1), localPos) * glm::mat4_cast(localRot) *
                          glm::scale(glm::mat4(1), localScl);
        if (parentTransform) {
            // Asking the parent first also cleans the ancestors, so a clean transform has no dirty
            // one above it. MarkDirty's early return depends on that.
            worldMatrix = parentTransform->localToWorldMatrix() * local;
            // Kept apart from the matrix, whose axes also carry scale.
            worldRot = glm::normalize(parentTransform->rotation() * localRot);
        } else {
            worldMatrix = local;
            worldRot = localRot;
        }
        dirty = false;
    }
    return worldMatrix;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

void Transform::SetLocalPosition(const glm::vec3& value) {
    localPos = value;
    MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& value) {
    localRot = glm::normalize(value);
    MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& value) {
    localScl = value;
    MarkDirty();
}
glm::vec3 Transform::localEulerAngles() const { return Quat::ToEuler(localRot); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(Quat::Euler(degrees)); }

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

glm::quat Transform::rotation() const {
    // Called for its side effect: it refreshes worldRot if the transform is dirty.
    localToWorldMatrix();
    return worldRot;
}

// Multiplies the scales axis by axis up the chain and ignores rotations, so it is inexact when a
// rotated child sits under an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const {
    return parentTransform ? parentTransform->lossyScale() * localScl : localScl;
}

void Transform::SetPosition(const glm::vec3& value) {
    if (parentTransform)
        SetLocalPosition(glm::vec3(parentTransform->worldToLocalMatrix() * glm::vec4(value, 1)));
    else
        SetLocalPosition(value);
}

// World rotation is parent times local, so the local one is the parent's inverse times the wanted
// value.
void Transform::SetRotation(const glm::quat& value) {
    if (parentTransform)
        SetLocalRotation(glm::inverse(parentTransform->rotation()) * value);
    else
        SetLocalRotation(value);
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
    SetPosition(p);
    SetRotation(r);
}

glm::vec3 Transform::eulerAngles() const { return Quat::ToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(Quat::Euler(degrees)); }

// Replaces the whole rotation with the shortest turn from +Y, so the earlier heading is lost. A
// near-zero direction resets the world rotation to identity.
void Transform::SetUp(const glm::vec3& direction) {
    SetRotation(Quat::FromToRotation({0, 1, 0}, direction));
}
void Transform::SetForward(const glm::vec3& direction) { SetRotation(Quat::LookRotation(direction)); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1));
}
// Rotation alone: the length of `d` is kept, whereas TransformVector also applies scale.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
    return glm::inverse(rotation()) * d;
}
glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
    // The 0 in w leaves out the translation; TransformPoint passes 1 to include it.
    return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0));
}
glm::vec3 Transform::InverseTransformVector(const glm::vec3& v) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(v, 0));
}

void Transform::Translate(const glm::vec3& delta, Space relativeTo) {
    // For Space::Self the step follows the object's own axes but is not scaled, so a delta of
    // length 1 moves one world unit.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
    glm::quat r = Quat::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRot * r);
    else
        SetRotation(r * rotation());
}

void Transform::Rotate(const glm::vec3& axis, float angleDegrees, Space relativeTo) {
    glm::quat r = Quat::AngleAxis(angleDegrees, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRot * r);
    else
        SetRotation(r * rotation());
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float angleDegrees) {
    glm::quat r = Quat::AngleAxis(angleDegrees, axis);
    // Turns the offset from `point`: around the origin, 90 degrees about +Y takes (1, 0, 0) to (0,
    // 0, -1). The next line turns the object by the same amount.
    SetPosition(point + r * (position() - point));
    SetRotation(r * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 dir = target - position();
    // A target at our own position gives no direction, so the rotation is left as it is.
    if (glm::length(dir) <= 1e-5f) return;
    SetRotation(Quat::LookRotation(dir, worldUp));
}

// --- hierarchy ---

Transform* Transform::root() {
    Transform* t = this;
    while (t->parentTransform) t = t->parentTransform;
    return t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parentTransform)
        if (t == &ancestor) return true;
    return false;
}

// Looks at direct children only, inactive ones included; the first match in sibling order wins.
Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : childList)
        if (c->gameObject().name == childName) return c;
    return nullptr;
}

// Leaves the transform in neither list, so the caller must link it again, as SetParent does.
void Transform::DetachFromParent() {
    if (parentTransform) {
        auto& siblings = parentTransform->childList;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parentTransform = nullptr;
    } else if (Scene* scene = gameObject().rootScene) {
        auto& roots = scene->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), &gameObject()), roots.end());
        gameObject().rootScene = nullptr;
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform) return;
    // IsChildOf counts the transform itself, so this refuses making an object its own parent as
    // well as a cycle.
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("Cannot make '" + gameObject().name + "' a child of its own descendant '" +
                   newParent->gameObject().name + "'.");
        return;
    }
    GameObject& object = gameObject();
    // Activity, scene and world values are read before DetachFromParent, which clears the links
    // they depend on.
    bool wasActive = object.activeInHierarchy();
    Scene* scene = object.scene();
    glm::vec3 worldPos = position();
    glm::quat worldRotation = rotation();
    glm::vec3 worldScale = lossyScale();

    DetachFromParent();
    parentTransform = newParent;
    if (newParent) {
        newParent->childList.push_back(this);
    } else {
        // An object that becomes a root stays in the scene it was in; the active scene is the
        // fallback.
        if (!scene) scene = &object.world().scenes.GetActiveScene();
        object.rootScene = scene;
        scene->roots.push_back(&object);
    }
    dirty = false;  // force the walk below to reach the children
    MarkDirty();

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRotation);
        glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1);
        // A world scale of 6 under a parent scale of 2 becomes a local 3. An axis the parent
        // scales to 0 gets 0 instead of a division by zero.
        SetLocalScale({parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                       parentScale.z != 0 ? worldScale.z / parentScale.z : 0});
    }

    // The new parent may be inactive where the old one was not, or the reverse. While a
    // construction is open, activation waits for it to close.
    bool nowActive = object.activeInHierarchy();
    if (wasActive != nowActive && !object.world().objects.IsConstructing())
        object.PropagateActivation(nowActive);
}

int Transform::GetSiblingIndex() const {
    const auto& list = parentTransform ? parentTransform->childList : std::vector<Transform*>{};
    if (parentTransform) {
        auto it = std::find(list.begin(), list.end(), this);
        return int(it - list.begin());
    }
    if (Scene* scene = gameObject().rootScene) {
        auto& roots = scene->roots;
        return int(std::find(roots.begin(), roots.end(), &gameObject()) - roots.begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto move = [&](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        // Removed before the clamp, so `index` is the final place: moving A to 2 in A B C D gives
        // B C A D, and anything past the end means last.
        list.erase(it);
        index = std::clamp(index, 0, int(list.size()));
        list.insert(list.begin() + index, item);
    };
    if (parentTransform)
        move(parentTransform->childList, this);
    else if (Scene* scene = gameObject().rootScene)
        move(scene->roots, &gameObject());
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

}  // namespace engine
