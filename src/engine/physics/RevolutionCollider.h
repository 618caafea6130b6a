#pragma once
// An exact collider for a surface of revolution about the object's local Y axis (a pan, a
// dish, a bowl): see RevolutionProfile for the curve and RevolutionShape for the queries.
// Casts cost a fraction of a microsecond, so it suits per-point casts every frame.
//
// Scale: the shape scales uniformly. A world scale whose x, z and |y| differ is averaged (with
// one warning per collider); a negative y scale turns the surface upside down.
#include <memory>

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/RevolutionProfile.h"
#include "engine/physics/RevolutionShape.h"

namespace engine {

class RevolutionCollider final : public Collider {
public:
    RevolutionCollider() = default;
    explicit RevolutionCollider(const RevolutionProfile& profile) { SetProfile(profile); }
    RevolutionCollider(const RevolutionCollider& other);

    // The curve in the object's local units.
    void SetProfile(const RevolutionProfile& profile);
    const RevolutionProfile& profile() const { return unitShape ? unitShape->profile() : empty; }

protected:
    LocalBounds BoundsAt(const glm::vec3& worldScale) const override;
    std::optional<ShapeHit> CastAt(const ShapeCast& localCast, const glm::vec3& worldScale) const override;

private:
    // The shape at the given world scale; rebuilt (cheaply) only when that scale changes.
    const RevolutionShape* ShapeAt(const glm::vec3& worldScale) const;

    static const RevolutionProfile empty;
    std::shared_ptr<const RevolutionShape> unitShape;
    mutable std::shared_ptr<const RevolutionShape> scaledShape;
    mutable glm::vec3 scaledFor{1};
    mutable bool warnedScale = false;
};

}  // namespace engine
