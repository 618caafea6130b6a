#pragma once
// Words as shapes: a line of text laid out from a font's glyph outlines (FreeType), each letter
// free to tilt, hop and grow on its own, and turned into an exact signed distance field over a
// picture. A shape made this way paints like any other Sdf (outlines, shadows, glosses), and
// growing it by a few pixels (field - r) rounds every corner: bold type becomes chubby type.
//
// The field is computed once, on the picture's pixel grid, and sampled bilinearly; far outside
// the grid it keeps growing with the distance to the grid, so offsets (shadows) stay sound.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "Canvas.h"

namespace ui_art {

// A distance field baked on a w x h grid of pixel centres.
class DistanceField {
public:
    DistanceField(int width, int height, std::vector<float> values);
    float operator()(glm::vec2 p) const;

private:
    int w, h;
    std::vector<float> d;
};

// Bakes any shape on a grid (for shapes that are costly to evaluate again and again).
std::shared_ptr<const DistanceField> Bake(const Sdf& shape, int width, int height);

// How one letter sits: turned about its own centre, moved, and scaled about its centre.
struct LetterPose {
    float angleDegrees = 0;  // clockwise on the picture (y grows downward)
    glm::vec2 shift{0, 0};   // pixels
    float scale = 1;
};

struct TextLine {
    std::string fontFile;       // an OpenType or TrueType file
    std::string text;           // ASCII
    float emPixels = 100;       // the font's em in pixels
    float trackingPixels = 0;   // added between letters
    glm::vec2 centre{0, 0};     // where the middle of the ink goes
    std::vector<LetterPose> poses;  // per letter; missing ones are upright
};

// The line as a shape on a width x height picture. Throws std::runtime_error when the font
// cannot be read or lacks a letter.
Sdf TextShape(const TextLine& line, int width, int height);

}  // namespace ui_art
