#pragma once
// Shows one of two textures on its renderer's material ("_MainTex") by the face that is up, and
// switches the renderer on and off. Nothing in the game calls it.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Texture;
}

class FaceDirection : public engine::Component {
public:
    std::shared_ptr<engine::Texture> upTex, downTex;
    bool faceUp = true;

    void Show();
    void Hide();
    // Put upTex / downTex as "_MainTex" when the face changes.
    void FaceUp();
    void FaceDown();

private:
    void SetFace(bool up);
};
