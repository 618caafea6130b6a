#pragma once
// Streams interleaved float frames into a 16-bit PCM WAV file. The header's sizes are patched
// when the file is closed (Close, or the destructor), so a crashed run leaves a file whose
// header says "empty" but whose samples are all there.
#include <cstdint>
#include <cstdio>
#include <string>

namespace engine {

class WavWriter {
public:
    WavWriter() = default;
    ~WavWriter() { Close(); }
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // Creates (or truncates) `path`. False when the file cannot be written; `error` says why.
    bool Open(const std::string& path, int sampleRate, int channels, std::string* error = nullptr);
    // Appends `frames` frames; samples beyond [-1, 1] are clipped. False on a write error.
    bool Write(const float* interleaved, int64_t frames);
    // Finishes the header and closes. Safe to call twice.
    void Close();
    bool IsOpen() const { return file != nullptr; }
    int64_t FramesWritten() const { return framesWritten; }

private:
    std::FILE* file = nullptr;
    int channels = 2;
    int64_t framesWritten = 0;
};

}  // namespace engine
