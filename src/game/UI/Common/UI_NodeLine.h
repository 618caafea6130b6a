#pragma once
// A connector between two points of the interface (a stage map's path, a tree of unlocks): a
// line that runs flat from A, climbs in a smooth S and runs flat to B. SetPoints places and
// sizes the element between the two world points; the graphic draws the line in its colour.
#include <glm/glm.hpp>

#include "engine/ui/Graphic.h"

class UI_NodeLine : public engine::Graphic {
public:
    int divisionCount = 6;  // steps of the S
    float lineWidth = 4;    // canvas units
    float waveWidth = 100;  // length of the S along x
    float wavePos = 20;     // where the S starts, from A's side
    bool reverseX = false;  // A lies right of B
    bool reverseY = false;  // A lies above B

    // Centres the element between world points A and B in its parent's space, wide and tall
    // enough for both (at least wavePos + waveWidth wide and lineWidth high), mirrored as A
    // and B lie.
    void SetPoints(const glm::vec3& wposA, const glm::vec3& wposB);

    void Populate(engine::UIMesh& mesh) const override;
    // The line's centre points, element-local, from A's end to B's end.
    std::vector<glm::vec2> Path() const;
};
