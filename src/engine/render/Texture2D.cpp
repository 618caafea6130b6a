/*
 * Keeps an RGBA8 picture in CPU memory, edits it, and moves it to and from PNG data. Pixel edits
 * change only the CPU copy and wait for Apply(), while a new size, a decoded image or a copy takes
 * a fresh content stamp by itself. Once PixelsUploaded has freed the pixels, HasPixels turns
 * reads, edits and encoding away until Reinitialize or LoadImage brings new ones. Loading runs
 * from file bytes through CheckPng to the decoder and flips the rows; saving flips them back.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <fstream>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/FileBytes.h"
#include "engine/core/Log.h"

namespace engine {

// Clamping comes first so that the cast stays within a byte; adding 0.5 makes the truncating cast
// round to nearest. 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
Color32 ToColor32(const glm::vec4& color) {
    const glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return Color32(uint8_t(c.x), uint8_t(c.y), uint8_t(c.z), uint8_t(c.w));
}

glm::vec4 ToColor(Color32 color) {
    return glm::vec4(color) / 255.0f;
}

Texture2D::Texture2D(int width, int height, bool mipmaps) : mipmaps(mipmaps) {
    Reinitialize(width, height);
}

// The copy gets its own stamp instead of the source's, because it is a separate texture with its
// own upload to come.
Texture2D::Texture2D(const Texture2D& other)
    : Texture(other), pixels(other.pixels), released(other.released), readable(other.readable),
      mipmaps(other.mipmaps), contentStamp(NextChangeStamp()) {}

Texture2D& Texture2D::operator=(const Texture2D& other) {
    if (this == &other) return *this;
    Texture::operator=(other);  // the GPU slot resets itself
    pixels = other.pixels;
    released = other.released;
    readable = other.readable;
    mipmaps = other.mipmaps;
    contentStamp = NextChangeStamp();
    return *this;
}

// Clearing `released` and setting `readable` makes a texture whose pixels were freed editable
// again. Sizes below 1 become 1, so the clamps to width - 1 and height - 1 elsewhere always have a
// valid range.
void Texture2D::Reinitialize(int width, int height) {
    pixelWidth = std::max(width, 1);
    pixelHeight = std::max(height, 1);
    pixels.assign(size_t(pixelWidth) * size_t(pixelHeight), Color32(0));
    released = false;
    readable = true;
    Apply();
}

void Texture2D::PixelsUploaded() const {
    if (readable || released) return;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity
    // allocated.
    std::vector<Color32>().swap(pixels);
    released = true;
}

bool Texture2D::HasPixels(const char* what) const {
    if (!released) return true;
    Log::Error("Texture2D " + name + ": " + what + " after its pixels were freed (Apply(true))");
    return false;
}

glm::vec4 Texture2D::GetPixel(int x, int y) const {
    return ToColor(GetPixel32(x, y));
}

void Texture2D::SetPixel(int x, int y, const glm::vec4& color) {
    SetPixel32(x, y, ToColor32(color));
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (!HasPixels("GetPixel")) return Color32(0);
    x = std::clamp(x, 0, pixelWidth - 1);
    y = std::clamp(y, 0, pixelHeight - 1);
    return pixels[size_t(y) * size_t(pixelWidth) + size_t(x)];
}

// A coordinate outside the image writes to the nearest edge pixel: x = -3 changes column 0. The
// stamp stays as it is, so many edits can share one Apply().
void Texture2D::SetPixel32(int x, int y, Color32 color) {
    if (!HasPixels("SetPixel")) return;
    x = std::clamp(x, 0, pixelWidth - 1);
    y = std::clamp(y, 0, pixelHeight - 1);
    pixels[size_t(y) * size_t(pixelWidth) + size_t(x)] = color;
}

void Texture2D::SetPixels32(std::vector<Color32> values) {
    if (!HasPixels("SetPixels32")) return;
    // The count must match exactly, since the accessors index by y * width + x without looking at
    // the vector's size.
    if (values.size() != pixels.size()) {
        Log::Error("Texture2D " + name + ": " + std::to_string(values.size()) + " pixels for a " +
                   std::to_string(pixelWidth) + "x" + std::to_string(pixelHeight) + " image");
        return;
    }
    pixels = std::move(values);
}

void Texture2D::Fill(const glm::vec4& color) {
    if (!HasPixels("Fill")) return;
    std::fill(pixels.begin(), pixels.end(), ToColor32(color));
}

namespace {

// The widest and tallest picture we take: past any texture the game draws, and 256 MB of pixels.
constexpr uint32_t kMaxImageSide = 8192;

uint32_t ReadBigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Textures are PNG files. A damaged one can promise more than it holds, and the decoder takes
// the promise: a chunk length beyond the file makes it reserve that much before it finds the
// bytes missing, a huge width and height make it allocate the whole picture. So the chunk list
// and the header's size are checked here first, against the bytes we have.
bool CheckPng(const std::vector<uint8_t>& bytes, std::string& reason) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 33 bytes are the signature plus a whole header chunk: length 4, type 4, data 13, checksum 4.
    // This also keeps the width and height reads below inside the buffer.
    if (bytes.size() < 8 + 25 || std::memcmp(bytes.data(), kSignature, 8) != 0) {
        reason = bytes.empty() ? "no bytes" : "not a PNG file";
        return false;
    }
    // The decoder takes the byte count as an int, so LoadImage's cast relies on this limit.
    if (bytes.size() > size_t(INT32_MAX)) {
        reason = "PNG file larger than 2 GB";
        return false;
    }
    size_t at = 8;
    bool first = true;
    // Every chunk header the decoder can read counts, the last one too when its data and
    // checksum are cut off.
    while (at + 8 <= bytes.size()) {
        const uint32_t length = ReadBigEndian32(&bytes[at]);
        const char* type = reinterpret_cast<const char*>(&bytes[at + 4]);
        // The loop condition guarantees at + 8 <= size, so the subtraction cannot wrap. In a
        // 100-byte file, a chunk at 33 may claim up to 100 - 33 - 8 = 59 bytes; 60 is refused.
        if (length > bytes.size() - at - 8) {
            reason = "PNG chunk " + std::string(type, 4) + " longer than the file";
            return false;
        }
        if (first) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length < 8) {
                reason = "PNG file without a header chunk";
                return false;
            }
            const uint32_t width = ReadBigEndian32(&bytes[at + 8]), height = ReadBigEndian32(&bytes[at + 12]);
            if (width > kMaxImageSide || height > kMaxImageSide) {
                reason = "PNG picture of " + std::to_string(width) + " x " + std::to_string(height) +
                         " pixels, more than 8192 on a side";
                return false;
            }
            first = false;
        }
        if (std::memcmp(type, "IEND", 4) == 0) break;
        // The 12 bytes are length, type and checksum around the data: the header chunk at 8 with
        // 13 data bytes leads to 33. When the checksum is cut off, this steps past the end and the
        // loop stops.
        at += 12 + size_t(length);
    }
    return true;
}

}  // namespace

// Only bytes that pass CheckPng reach the decoder. Members are written after decoding has
// succeeded, so a failure leaves the old picture in place.
bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes, std::string* error) {
    std::string reason;
    if (!CheckPng(bytes, reason)) {
        if (error) *error = "not an image: " + reason;
        return false;
    }
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so each decoded pixel fills one Color32;
    // `channels` receives the file's own count and is not used.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        if (error) *error = std::string("not an image: ") + stbi_failure_reason();
        return false;
    }
    pixelWidth = w;
    pixelHeight = h;
    pixels.resize(size_t(w) * size_t(h));
    released = false;  // a new picture; readable as before
    // The file's top row is our last row.
    for (int row = 0; row < h; ++row)
        std::memcpy(&pixels[size_t(h - 1 - row) * size_t(w)], data + size_t(row) * size_t(w) * 4,
                    size_t(w) * 4);
    stbi_image_free(data);
    Apply();
    return true;
}

std::unique_ptr<Texture2D> Texture2D::LoadFromFile(const std::string& path, std::string* error) {
    std::string why;
    auto bytes = ReadFileBytes(path, &why);
    if (!bytes) {
        if (error) *error = why;
        return nullptr;
    }
    // The 1x1 size is a placeholder that LoadImage replaces.
    auto texture = std::make_unique<Texture2D>(1, 1);
    if (!texture->LoadImage(*bytes, &why)) {
        if (error) *error = path + ": " + why;
        return nullptr;
    }
    // The texture is named after the last path part, extension included: "a/b.png" gives "b.png",
    // and a path without a slash is used whole.
    const size_t slash = path.find_last_of('/');
    texture->name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    return texture;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<uint8_t> out;
    if (!HasPixels("EncodeToPNG")) return out;
    const int stride = pixelWidth * 4;
    // Start at our top row and walk down with a negative stride: the PNG gets the top row first.
    const auto* top =
        reinterpret_cast<const unsigned char*>(&pixels[size_t(pixelHeight - 1) * size_t(pixelWidth)]);
    // For a 4x3 image the stride is 16 bytes: `top` points at byte 32, and the writer steps to 16,
    // then 0. The callback appends, so the output stays in order however many pieces it arrives
    // in.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<std::vector<uint8_t>*>(context);
            auto* begin = static_cast<const uint8_t*>(data);
            bytes->insert(bytes->end(), begin, begin + size);
        },
        &out, pixelWidth, pixelHeight, 4, top, -stride);
    return out;
}

bool Texture2D::SaveToFile(const std::string& path, std::string* error) const {
    const std::vector<uint8_t> bytes = EncodeToPNG();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // An empty result means encoding failed, for example because the pixels were freed, and is
    // reported as a failed write.
    if (bytes.empty() ||
        !file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()))) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    // write() may only have filled the stream's buffer. Closing flushes it, so an error such as a
    // full disk can first show up here.
    file.close();
    if (!file) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine
