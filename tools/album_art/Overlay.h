#pragma once
// What the album pictures paint over a photograph of the scene: a pointing hand, arrows
// (straight, double-headed, curved, dashed), motion lines, twinkles, the interface's own
// pictures (the flip bubble, icons) and the picture's rounded frame. Shapes are in picture
// pixels, y down, drawn with the interface's palette: cream and white with cocoa outlines.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Canvas.h"

namespace album_art {

// --- shape helpers (pixels) ---
glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t);
// Turns v clockwise on the picture (y grows downward) by `degrees`.
glm::vec2 Turn(glm::vec2 v, float degrees);
// An ellipse turned by `degrees` (a close approximation of the true distance near its edge).
float Ellipse(glm::vec2 p, glm::vec2 c, glm::vec2 r, float degrees = 0);
float SmoothUnion(float a, float b, float k);
// Points along a quadratic curve from a to b bending toward `control`.
std::vector<glm::vec2> Curve(glm::vec2 a, glm::vec2 control, glm::vec2 b, int steps = 24);
// Distance to a polyline of round-capped width 2r.
float Stroke(glm::vec2 p, const std::vector<glm::vec2>& line, float r);

// --- overlays ---
// A fat arrow along `line` (its last point is the tip) with a cocoa outline and a soft shadow;
// `both` puts a head at the start too.
void Arrow(ui_art::Canvas& c, const std::vector<glm::vec2>& line, float width, glm::vec4 fill, bool both = false);
// A dashed line along `line`, each dash round-capped (a path through the air).
void Dashes(ui_art::Canvas& c, const std::vector<glm::vec2>& line, float width, float dash, float gap, glm::vec4 colour);
// Speed lines trailing behind a thing moving along `direction` (pixels; its length sets theirs),
// fanned across `spread` pixels, starting `behind` pixels back from `at`.
void MotionLines(ui_art::Canvas& c, glm::vec2 at, glm::vec2 direction, float spread, float behind, int count,
                 glm::vec4 colour, float width = 5);
// A four-pointed twinkle of radius r.
void Twinkle(ui_art::Canvas& c, glm::vec2 at, float r, glm::vec4 colour);
// A cartoon hand pointing with its index finger, the fingertip at `tip`, the finger turned
// `degrees` from straight up (clockwise), `size` the hand's length in pixels.
void Hand(ui_art::Canvas& c, glm::vec2 tip, float degrees, float size);
// A ring of small strokes around a point: a tap.
void TapRing(ui_art::Canvas& c, glm::vec2 at, float r, glm::vec4 colour);
// A picture file of the build's assets (e.g. "ui/flip_bubble.png") drawn `width` pixels wide
// with its centre at `at` and turned by `degrees`. Throws when the file cannot be read.
void Paste(ui_art::Canvas& c, const std::string& assetFile, glm::vec2 at, float width, float degrees = 0,
           float alpha = 1);
// A round badge with a cross or a check: a warning or a well done.
void Badge(ui_art::Canvas& c, glm::vec2 at, float r, bool good);
// Darkens the picture toward its edges a little and rounds its corners (transparent outside);
// a thin cocoa line inside the edge.
void Frame(ui_art::Canvas& c, float radius = 22);

// The build's asset folder the pictures are read from (set by main from --out).
void SetAssetFolder(const std::string& folder);

}  // namespace album_art
