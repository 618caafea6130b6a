/*
 * Writes a header with a data size of 0, appends converted samples, then goes back to fill in the
 * sizes. Open, Write and Close share the file pointer, the channel count and the running frame
 * count that Close turns into bytes. A null file pointer means closed.
 */
#include "engine/audio/WavWriter.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// Shifts put the low byte first whatever the machine's byte order, as WAV requires: 0x1234 is
// stored as 34 12.
void PutU16(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void PutU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

// The 44-byte canonical header for 16-bit PCM.
void MakeHeader(uint8_t* h, int sampleRate, int channels, uint32_t dataBytes) {
    std::memcpy(h, "RIFF", 4);
    // Counts what follows this field: the 44-byte header less its first 8 bytes, plus the data.
    PutU32(h + 4, 36 + dataBytes);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    PutU32(h + 16, 16);
    PutU16(h + 20, 1);
    PutU16(h + 22, uint32_t(channels));
    PutU32(h + 24, uint32_t(sampleRate));
    // Bytes per second at 2 bytes a sample: 48000 Hz stereo gives 192000.
    PutU32(h + 28, uint32_t(sampleRate * channels * 2));
    PutU16(h + 32, uint32_t(channels * 2));
    PutU16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    PutU32(h + 40, dataBytes);
}

}  // namespace

bool WavWriter::Open(const std::string& path, int sampleRate, int channelCount, std::string* error) {
    // Finishes a recording still open, so its sizes are filled in before the pointer is replaced.
    Close();
    file = std::fopen(path.c_str(), "wb");
    if (!file) {
        if (error) *error = std::strerror(errno);
        return false;
    }
    channels = channelCount;
    framesWritten = 0;
    uint8_t header[44];
    MakeHeader(header, sampleRate, channels, 0);
    // Remember the rate in the header now; Close only patches the two sizes.
    if (std::fwrite(header, 1, sizeof header, file) != sizeof header) {
        // The message is read before Close, whose file calls may change errno.
        if (error) *error = std::strerror(errno);
        Close();
        return false;
    }
    return true;
}

bool WavWriter::Write(const float* interleaved, int64_t frames) {
    if (!file || frames <= 0) return file != nullptr;
    uint8_t buffer[4096];
    const int64_t samples = frames * channels;
    int64_t done = 0;
    while (done < samples) {
        // The buffer holds 2048 samples, so longer input is converted in several rounds without
        // allocating.
        const int64_t n = std::min<int64_t>(samples - done, sizeof buffer / 2);
        for (int64_t i = 0; i < n; ++i) {
            float v = interleaved[done + i];
            v = std::clamp(v == v ? v : 0.0f, -1.0f, 1.0f);
            // NaN has become 0 and the range is clipped, so the result lies within -32767..32767;
            // 0.5 gives 16384.
            const int s = int(std::lround(v * 32767.0f));
            PutU16(buffer + 2 * i, uint32_t(uint16_t(int16_t(s))));
        }
        if (std::fwrite(buffer, 2, size_t(n), file) != size_t(n)) return false;
        done += n;
    }
    // Reached only when the whole call was written, so a call that failed partway is not counted
    // in the sizes.
    framesWritten += frames;
    return true;
}

void WavWriter::Close() {
    if (!file) return;
    const uint64_t bytes = uint64_t(framesWritten) * uint64_t(channels) * 2;
    const uint32_t dataBytes = bytes > 0xFFFFFFF0u ? 0xFFFFFFF0u : uint32_t(bytes);
    uint8_t size[4];
    PutU32(size, 36 + dataBytes);
    std::fseek(file, 4, SEEK_SET);
    std::fwrite(size, 1, 4, file);
    PutU32(size, dataBytes);
    std::fseek(file, 40, SEEK_SET);
    std::fwrite(size, 1, 4, file);
    std::fclose(file);
    file = nullptr;
}

}  // namespace engine
