#pragma once
// An RGBA8 image held on the CPU and uploaded to the GPU when drawn. Pixels are stored row by
// row from the bottom row up (pixel (x, y) at index y * width + x), as texture coordinates run;
// PNG files, which store the top row first, are flipped on load and save.
//
// Edits through SetPixel / SetPixels32 reach the GPU after Apply(). A copy is an independent
// texture with the same pixels and settings.
//
// A picture that is only drawn need not keep its pixels: after Apply(true) the CPU copy is
// freed once the GPU has it, and the texture is drawn from the GPU's copy alone. Reading or
// editing it then logs an error and does nothing (isReadable() tells). Until an upload, as in a
// run without a renderer, the pixels stay.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>

#include "engine/render/Texture.h"

namespace engine {

// One pixel, 0..255 per channel.
using Color32 = glm::u8vec4;

class Texture2D final : public Texture {
public:
    // A black, fully transparent image (at least 1x1).
    Texture2D(int width, int height, bool mipmaps = false);
    Texture2D(const Texture2D& other);
    Texture2D& operator=(const Texture2D& other);

    Kind kind() const override { return Kind::Texture2D; }

    // Reads a PNG (or any format stb_image reads) into a new texture. Returns null and writes
    // what failed into `error` (when given) for a missing file or undecodable bytes.
    static std::unique_ptr<Texture2D> LoadFromFile(const std::string& path, std::string* error = nullptr);
    // Replaces size and pixels by the decoded image; false (and the texture unchanged) when
    // the bytes are no image.
    bool LoadImage(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
    std::vector<uint8_t> EncodeToPNG() const;
    // Writes a PNG; false with `error` when the file cannot be written.
    bool SaveToFile(const std::string& path, std::string* error = nullptr) const;

    // Coordinates outside the image are clamped. Colours 0..1.
    glm::vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const glm::vec4& color);
    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, Color32 color);
    const std::vector<Color32>& GetPixels32() const { return pixels; }
    // Needs exactly width() * height() pixels; logs an error otherwise.
    void SetPixels32(std::vector<Color32> values);
    // Fills every pixel with one colour.
    void Fill(const glm::vec4& color);
    // New size; the pixels become black and transparent.
    void Reinitialize(int width, int height);

    // Sends the edits to the GPU on the next draw; with makeNoLongerReadable the pixels are
    // freed after that upload.
    void Apply() { contentStamp = NextChangeStamp(); }
    void Apply(bool makeNoLongerReadable) {
        Apply();
        if (makeNoLongerReadable) readable = false;
    }
    bool isReadable() const { return readable; }
    // The GPU backend's call once it holds the pixels: a texture that is not readable frees
    // them here (what it shows does not change, hence const).
    void PixelsUploaded() const;
    // The pixels were freed after an upload: there is nothing left to upload again.
    bool pixelsReleased() const { return released; }
    unsigned long long changeStamp() const { return contentStamp; }

    bool hasMipmaps() const { return mipmaps; }
    // Whether the GPU gets the smaller levels too (from the next upload on).
    void SetMipmaps(bool on) {
        mipmaps = on;
        Apply();
    }

private:
    // False (with an error logged) when the pixels were freed.
    bool HasPixels(const char* what) const;

    mutable std::vector<Color32> pixels;  // emptied by PixelsUploaded when not readable
    mutable bool released = false;
    bool readable = true;
    bool mipmaps = false;
    unsigned long long contentStamp = 0;
};

// Conversions between 0..1 colours and 8-bit pixels (rounded to nearest, clamped).
Color32 ToColor32(const glm::vec4& color);
glm::vec4 ToColor(Color32 color);

}  // namespace engine
