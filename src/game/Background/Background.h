#pragma once
// The backdrop behind the cooking scene: it slides twice as far as the pan (the pan's `speed`,
// 2), so that it seems far behind. It follows where the pan is, not the drag: a drag the pan does
// not follow (at its limit, while it may not move, on the stage select) leaves it where it is,
// and wherever the pan is put back the backdrop comes back with it. While the pan is out of
// view (hidden beyond its limit) the backdrop stays put.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class Background : public engine::Component {
public:
    void Start() override;

private:
    engine::Routine CR_Follow();
    glm::vec3 home{0};  // where it stands while the pan is at the origin
};
