#pragma once
// A picture being painted: premultiplied RGBA floats, y down from the top-left corner (PNG
// order). Shapes are signed distance functions in pixels (negative inside); painting a shape
// covers each pixel by its distance, which gives smooth one-pixel edges without supersampling.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace ui_art {

using Sdf = std::function<float(glm::vec2)>;

// Straight-alpha colour from 0xRRGGBB and an alpha.
glm::vec4 Hex(unsigned rgb, float alpha = 1);

class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return w; }
    int height() const { return h; }

    // Paints `color` (straight alpha) over the picture where `shape` is inside, with an edge of
    // `soft` pixels (1: crisp; more: blurred, for shadows and glows).
    void Fill(const Sdf& shape, glm::vec4 color, float soft = 1);
    // The same with a colour that varies over the picture.
    void FillWith(const Sdf& shape, const std::function<glm::vec4(glm::vec2)>& color, float soft = 1);
    // Only inside `mask`: paints `shape` clipped to it.
    void FillClipped(const Sdf& shape, const Sdf& mask, glm::vec4 color, float soft = 1);

    // One pixel, straight alpha: read, and replaced outright (for pictures painted over a
    // photograph of the scene).
    glm::vec4 Get(int x, int y) const;
    void Set(int x, int y, glm::vec4 color);

    // Writes a PNG with straight alpha. Fully transparent pixels take the colour of the nearest
    // painted ones, so a texture filtered at its edges shows no dark fringe.
    bool SavePng(const std::string& path) const;

private:
    int w, h;
    std::vector<glm::vec4> px;  // premultiplied
};

// --- shapes (pixels; p is the pixel centre) ---
float Circle(glm::vec2 p, glm::vec2 c, float r);
float RoundBox(glm::vec2 p, glm::vec2 c, glm::vec2 half, float r);
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r);
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& points);
// An n-pointed star around c, outer radius r, inner radius ri, first point up.
std::vector<glm::vec2> StarPoints(glm::vec2 c, float r, float ri, int n = 5);
// Heart centred at c, about 2r wide.
float Heart(glm::vec2 p, glm::vec2 c, float r);
inline float Union(float a, float b) {
    return glm::min(a, b);
}
inline float Subtract(float a, float b) {
    return glm::max(a, -b);
}
inline float Intersect(float a, float b) {
    return glm::max(a, b);
}
// The band of width w around a shape's edge.
inline float Ring(float d, float w) {
    return glm::abs(d) - w * 0.5f;
}

}  // namespace ui_art
