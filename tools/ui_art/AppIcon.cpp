/*
 * Paints the icon as layers from back to front, all described on one fixed design square and
 * rescaled to the requested size. The list of icons holds painters, so a picture is drawn only
 * when its entry is called.
 */
#include "AppIcon.h"

#include <string>

#include "Palette.h"

namespace ui_art {

using namespace palette;

namespace {
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 192, 256, 512};  // 192 and 512: the web app manifest
}  // namespace

Canvas AppIcon(int size) {
    Canvas c(size, size);
    // Drawn on a 128-unit square: `k` units a pixel. Distances come back in pixels, so edges
    // stay one pixel soft at every size.
    const float k = 128.0f / float(size);
    // At size 32, k is 4: pixel (14, 18) maps to the pan's centre (56, 72), and its distance of
    // -36 units returns as -9 pixels.
    auto scaled = [k](Sdf shape) { return [shape, k](glm::vec2 p) { return shape(p * k) / k; }; };
    auto tile = scaled([](glm::vec2 p) { return RoundBox(p, {64, 64}, {54, 54}, 24); });
    auto pan = scaled([](glm::vec2 p) { return Circle(p, {56, 72}, 36); });
    auto panInside = scaled([](glm::vec2 p) { return Circle(p, {56, 72}, 29); });
    auto handle = scaled([](glm::vec2 p) { return Segment(p, {84, 46}, {100, 30}, 7); });
    auto white = scaled([](glm::vec2 p) {
        return Union(Circle(p, {52, 74}, 17), Union(Circle(p, {64, 68}, 13), Circle(p, {50, 62}, 11)));
    });
    auto yolk = scaled([](glm::vec2 p) { return Circle(p, {56, 68}, 9); });
    auto gloss = scaled([](glm::vec2 p) { return Circle(p, {53, 65}, 3); });

    // Five units wide, but at least one pixel: size 16 would get 0.625.
    const float outline = std::max(1.0f, 5 / k);
    c.Fill([&](glm::vec2 p) { return tile(p) - outline; }, Hex(Cocoa));
    c.Fill(tile, Hex(Butter));
    // Growing the union outlines pan and handle without a seam; the handle is not painted again
    // and stays cocoa.
    c.Fill([&](glm::vec2 p) { return Union(pan(p), handle(p)) - outline * 0.6f; }, Hex(Cocoa));
    c.Fill(pan, Hex(0x3A3431));
    c.Fill(panInside, Hex(0x4B4440));
    c.Fill(white, Hex(White));
    c.Fill(yolk, Hex(0xFFB22E));
    if (size >= 32) c.Fill(gloss, Hex(White, 0.8f));
    return c;
}

std::vector<Art> AppIcons() {
    std::vector<Art> icons;
    for (int size : kSizes) {
        const std::string edge = std::to_string(size);
        // `size` is captured by value because the painter outlives the loop.
        icons.push_back({"hicolor/" + edge + "x" + edge + "/apps/tosspan.png", [size] { return AppIcon(size); }});
    }
    return icons;
}

}  // namespace ui_art
