#pragma once
// The picture type every recipe paints into: straight (not premultiplied) RGBA in floats,
// 0..1 per channel, rows stored top row first as PNG stores them. Recipes think in texture
// coordinates (u to the right, v up, as the renderer samples), so `UV()` and `ForEachUV()`
// hide the row flip.
#include <functional>
#include <string>
#include <vector>

namespace art {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    // "#rrggbb" or "#rrggbbaa"; anything else gives magenta so a typo is visible.
    static Color Hex(const char* text);

    Color WithAlpha(float alpha) const { return Color(r, g, b, alpha); }
    // Rec. 709 luma of the colour channels (alpha ignored).
    float Luma() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
};

// Linear blend a → b by t (all four channels).
Color Mix(const Color& a, const Color& b, float t);
// Colour channels times `k` (alpha kept): k < 1 shades, k > 1 lightens.
Color Scale(const Color& c, float k);
// `top` composited over `bottom` (straight alpha "over").
Color Over(const Color& top, const Color& bottom);

class Image {
public:
    Image() = default;
    // A width × height image filled with `fill` (transparent black by default).
    Image(int width, int height, Color fill = Color(0, 0, 0, 0));

    int width() const { return w; }
    int height() const { return h; }
    bool empty() const { return w == 0 || h == 0; }

    // Pixel (x, y) with y = 0 the top row; coordinates are clamped into the image.
    Color& At(int x, int y);
    const Color& At(int x, int y) const;

    // Texture coordinates of the centre of pixel (x, y): u right, v up, both 0..1.
    float U(int x) const { return (float(x) + 0.5f) / float(w); }
    float V(int y) const { return 1.0f - (float(y) + 0.5f) / float(h); }
    // One pixel's width and height in texture coordinates (for anti-aliased edges).
    float PixelU() const { return 1.0f / float(w); }
    float PixelV() const { return 1.0f / float(h); }

    // Sets every pixel to paint(u, v).
    void ForEachUV(const std::function<Color(float u, float v)>& paint);
    // Composites paint(u, v) over every pixel.
    void OverEachUV(const std::function<Color(float u, float v)>& paint);
    // Bilinear sample at texture coordinates, clamped or wrapped at the border.
    Color Sample(float u, float v, bool wrap = false) const;

    // Box-filtered copy whose size is width/factor × height/factor (factor ≥ 1).
    Image Downscaled(int factor) const;
    // Copy scaled to exactly `width` × `height` by bilinear sampling (for the contact sheet).
    Image Resized(int width, int height) const;
    // Composites `src` over this image with its top-left corner at (x, y).
    void Blit(const Image& src, int x, int y);

    // 8-bit RGBA (or RGB when `withAlpha` is false) bytes, top row first, rounded to nearest.
    std::vector<unsigned char> Bytes8(bool withAlpha) const;
    // Writes a PNG; false when the file cannot be written.
    bool WritePng(const std::string& path, bool withAlpha) const;

private:
    int w = 0, h = 0;
    std::vector<Color> pixels;
};

}  // namespace art
