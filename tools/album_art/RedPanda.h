#pragma once
// The red panda, our cook: a round chibi fellow with big white-rimmed ears, a white face with
// the rust "tear marks" of his kind, dark arms and legs and a ringed, bushy tail. Painted from
// shapes in his own frame (the head's half width is one unit, y down, the origin at the head's
// centre) and outlined in a deep rust, never black. Arms are painted apart so that what he holds
// can go between his body and his paws.
#include <glm/glm.hpp>

#include "Canvas.h"

namespace album_art {

struct RedPanda {
    enum class Face { Smile, Happy, Surprised, Worried };

    glm::vec2 at{0, 0};   // the head's centre, pixels
    float size = 60;      // the head's half width, pixels
    float tilt = 0;       // degrees, clockwise, about the head's centre
    Face face = Face::Smile;
    // The paws (viewer's left and right), in his own units from the head's centre; the arms
    // reach there from the shoulders.
    glm::vec2 leftPaw{-0.95f, 1.75f};
    glm::vec2 rightPaw{0.95f, 1.75f};
    bool tailRight = true;  // the tail curls up on the viewer's right (else the left)

    // A point of his frame in picture pixels.
    glm::vec2 ToPicture(glm::vec2 local) const;
};

// Tail, legs, body and head.
void PaintPandaBody(ui_art::Canvas& c, const RedPanda& panda);
// Arms and paws.
void PaintPandaArms(ui_art::Canvas& c, const RedPanda& panda);
inline void PaintPanda(ui_art::Canvas& c, const RedPanda& panda) {
    PaintPandaBody(c, panda);
    PaintPandaArms(c, panda);
}

// A wooden spatula: `at` the middle of its handle, turned `degrees` clockwise from pointing up
// (blade up), `length` pixels from the handle's end to the blade's tip.
void PaintSpatula(ui_art::Canvas& c, glm::vec2 at, float degrees, float length);

}  // namespace album_art
