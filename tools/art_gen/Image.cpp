/*
 * Stores and processes float RGBA pictures, from painting by texture coordinate to compositing,
 * resampling and PNG output. Painting, blitting and sampling all work on one row-major pixel array
 * with the top row first, and the flip to an upward v happens in the coordinate conversions.
 * Colours stay in straight alpha throughout, so compositing and box filtering weight them by alpha
 * and divide it out again. Values are clamped to 0..1 and rounded only on export to bytes.
 */
#include "Image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <stb_image_write.h>

namespace art {

namespace {
// The argument order matters: a NaN fails the comparison inside max, so it comes out as 0.
float Clamp01(float x) {
    return std::min(1.0f, std::max(0.0f, x));
}
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color Color::Hex(const char* text) {
    const size_t n = text ? std::strlen(text) : 0;
    if ((n != 7 && n != 9) || text[0] != '#') return Color(1, 0, 1, 1);
    float channel[4] = {0, 0, 0, 1};
    // Six digits fill three channels and leave alpha at 1; eight fill all four. "#ff8000" gives 1,
    // 128/255 (about 0.502) and 0.
    for (size_t i = 0; i < (n - 1) / 2; ++i) {
        int hi = HexDigit(text[1 + 2 * i]), lo = HexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return Color(1, 0, 1, 1);
        channel[i] = float(hi * 16 + lo) / 255.0f;
    }
    return Color(channel[0], channel[1], channel[2], channel[3]);
}

Color Mix(const Color& a, const Color& b, float t) {
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

Color Scale(const Color& c, float k) {
    return Color(c.r * k, c.g * k, c.b * k, c.a);
}

Color Over(const Color& top, const Color& bottom) {
    // Only the alphas are clamped; colour channels may exceed 1 after scaling and pass through as
    // they are.
    const float ta = Clamp01(top.a), ba = Clamp01(bottom.a);
    const float a = ta + ba * (1 - ta);
    if (a <= 1e-6f) return Color(0, 0, 0, 0);
    // Dividing by the combined alpha returns to straight colour. White at alpha 0.5 over opaque
    // black gives 0.5 in each colour channel and alpha 1.
    auto ch = [&](float t, float b) { return (t * ta + b * ba * (1 - ta)) / a; };
    return Color(ch(top.r, bottom.r), ch(top.g, bottom.g), ch(top.b, bottom.b), a);
}

// The pixel count relies on w and h being declared before `pixels`, because members initialise in
// declaration order.
Image::Image(int width, int height, Color fill)
    : w(std::max(0, width)), h(std::max(0, height)), pixels(size_t(w) * size_t(h), fill) {}

// The image must not be empty, since clamping needs at least one valid column and row.
Color& Image::At(int x, int y) {
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    return pixels[size_t(y) * size_t(w) + size_t(x)];
}

const Color& Image::At(int x, int y) const {
    // Casting away const is sound because the other overload only computes an index and modifies
    // nothing.
    return const_cast<Image*>(this)->At(x, y);
}

void Image::ForEachUV(const std::function<Color(float, float)>& paint) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels[size_t(y) * size_t(w) + size_t(x)] = paint(U(x), V(y));
}

void Image::OverEachUV(const std::function<Color(float, float)>& paint) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color& p = pixels[size_t(y) * size_t(w) + size_t(x)];
            p = Over(paint(U(x), V(y)), p);
        }
}

Color Image::Sample(float u, float v, bool wrap) const {
    if (empty()) return Color(0, 0, 0, 0);
    // Pixel centres lie at half steps, so taking off 0.5 makes u = U(x) land exactly on column x
    // with no blending; 1 - v undoes the row flip.
    const float fx = u * float(w) - 0.5f, fy = (1.0f - v) * float(h) - 0.5f;
    const float x0f = std::floor(fx), y0f = std::floor(fy);
    const float tx = fx - x0f, ty = fy - y0f;
    auto fetch = [&](int x, int y) -> const Color& {
        if (wrap) {
            // The remainder of a negative number is negative in C++, hence the second step: with w
            // = 4, x = -1 gives -1, then 3.
            x = ((x % w) + w) % w;
            y = ((y % h) + h) % h;
        }
        return At(x, y);
    };
    // Floor comes before the cast because a plain cast rounds toward zero, which would pick the
    // wrong neighbour left of the first pixel centre.
    const int x0 = int(x0f), y0 = int(y0f);
    Color top = Mix(fetch(x0, y0), fetch(x0 + 1, y0), tx);
    Color bottom = Mix(fetch(x0, y0 + 1), fetch(x0 + 1, y0 + 1), tx);
    return Mix(top, bottom, ty);
}

Image Image::Downscaled(int factor) const {
    factor = std::max(1, factor);
    // Integer division drops leftover columns and rows: 10 pixels at factor 4 become 2, made from
    // the first 8. A factor larger than a side gives an empty image.
    Image out(w / factor, h / factor);
    const float n = float(factor * factor);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            // Average in premultiplied form so transparent pixels do not darken the edges.
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i) {
                    const Color& c = At(x * factor + i, y * factor + j);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            // Colour is divided by the alpha sum but alpha by the pixel count: one opaque red and
            // three clear pixels give pure red at alpha 0.25.
            out.At(x, y) = a > 0 ? Color(r / a, g / a, b / a, a / n) : Color(0, 0, 0, 0);
        }
    return out;
}

Image Image::Resized(int width, int height) const {
    Image out(width, height);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) out.At(x, y) = Sample(out.U(x), out.V(y));
    return out;
}

void Image::Blit(const Image& src, int x, int y) {
    for (int j = 0; j < src.h; ++j)
        for (int i = 0; i < src.w; ++i) {
            const int tx = x + i, ty = y + j;
            // Pixels off the image are skipped here because At() would clamp them and smear the
            // source along the border.
            if (tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
            Color& p = pixels[size_t(ty) * size_t(w) + size_t(tx)];
            p = Over(src.At(i, j), p);
        }
}

std::vector<unsigned char> Image::Bytes8(bool withAlpha) const {
    const int channels = withAlpha ? 4 : 3;
    std::vector<unsigned char> out(size_t(w) * size_t(h) * size_t(channels));
    // Clamping first keeps the result within a byte; 0.5 becomes 127.5 and rounds to 128.
    auto q = [](float v) { return (unsigned char)std::lround(Clamp01(v) * 255.0f); };
    size_t k = 0;
    for (const Color& c : pixels) {
        out[k++] = q(c.r);
        out[k++] = q(c.g);
        out[k++] = q(c.b);
        if (withAlpha) out[k++] = q(c.a);
    }
    return out;
}

bool Image::WritePng(const std::string& path, bool withAlpha) const {
    const std::vector<unsigned char> bytes = Bytes8(withAlpha);
    const int channels = withAlpha ? 4 : 3;
    // The last argument is the row stride in bytes; rows are packed without padding.
    return stbi_write_png(path.c_str(), w, h, channels, bytes.data(), w * channels) != 0;
}

}  // namespace art
