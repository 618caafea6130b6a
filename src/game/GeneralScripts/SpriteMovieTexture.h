#pragma once
// Plays a texture sheet of xNum x yNum frames as a film at `fps` frames per second, on the raw
// image of its object or else on its renderer's own material: frame f shows the cell at
// ((f mod xNum) / xNum, 1 - floor(f / yNum) / yNum), one cell in size. Frames run from 0 to
// xNum x yNum (one step past the last cell) and start over.
#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "engine/core/Routine.h"

class SpriteMovieTexture : public engine::Component {
public:
    int xNum = 1;
    int yNum = 1;
    bool autoPlay = true;
    float fps = 10;
    int currentFrame = 0;
    glm::vec2 currentVector{0, 0};  // the shown cell's offset

    void Play();
    void Stop();
    // The sheet to play (also shown at once in the current frame).
    void SetTexture(std::shared_ptr<engine::Texture> texture);
    // Shows frame `frame`.
    void ShowFrame(int frame);

    void Start() override;

private:
    engine::Routine CR_Play();
};
