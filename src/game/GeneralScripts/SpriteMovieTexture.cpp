/*
 * Steps through the cells of a texture sheet on a timer. Play() starts a looping routine that
 * calls ShowFrame(), which stores the frame and writes its cell to the raw image or, failing that,
 * to the renderer's material. ShowFrame() can also be called directly, but a running loop
 * overwrites it at its next step.
 */
#include "game/GeneralScripts/SpriteMovieTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

void SpriteMovieTexture::Start() {
    if (autoPlay) Play();
}

void SpriteMovieTexture::Play() {
    // Play() and Stop() must use the same routine name; playing again starts over from frame 0.
    RestartRoutine("CR_Play", CR_Play());
}

void SpriteMovieTexture::Stop() {
    StopRoutine("CR_Play");
}

void SpriteMovieTexture::SetTexture(std::shared_ptr<engine::Texture> texture) {
    if (auto* image = gameObject().GetComponent<engine::RawImage>()) {
        image->texture = texture;
    } else if (auto* renderer = gameObject().GetComponent<engine::Renderer>()) {
        if (auto material = renderer->material()) material->SetMainTexture(texture);
    }
    // Applies the current cell again, so the new sheet shows the same frame without waiting for
    // the next step.
    ShowFrame(currentFrame);
}

void SpriteMovieTexture::ShowFrame(int frame) {
    currentFrame = frame;
    // Counts below 1 are taken as 1, which keeps the divisions and the modulo below from dividing
    // by zero.
    int xs = std::max(1, xNum), ys = std::max(1, yNum);
    glm::vec2 size{1.0f / float(xs), 1.0f / float(ys)};
    currentVector = {float(frame % xs) / float(xs), 1 - std::floor(float(frame) / float(ys)) / float(ys)};
    if (auto* image = gameObject().GetComponent<engine::RawImage>()) {
        image->uvRect = {currentVector.x, currentVector.y, size.x, size.y};
    } else if (auto* renderer = gameObject().GetComponent<engine::Renderer>()) {
        if (auto material = renderer->material()) {
            material->SetTextureScale("_MainTex", size);
            material->SetTextureOffset("_MainTex", currentVector);
        }
    }
}

engine::Routine SpriteMovieTexture::CR_Play() {
    for (;;) {
        for (int f = 0; f <= std::max(1, xNum) * std::max(1, yNum); ++f) {
            ShowFrame(f);
            // The floor on fps avoids a division by zero: at 0 or below, each frame lasts 1000
            // seconds. fps is read at every step, so a change applies from the next wait.
            co_await engine::Seconds(1.0 / std::max(0.001f, fps));
        }
    }
}
