#pragma once
// Reads an audio file a piece at a time: the decoder behind a streamed clip. WAV (PCM 8/16/24/
// 32-bit or float) and OGG Vorbis, chosen by the file's first bytes, behind one interface. It
// holds the open file and the decoder's own state, never the whole sound.
//
// Single-threaded and self-contained: whoever owns a reader may call it from any one thread at
// a time (the mixer calls it from the audio callback; a web build without threads, from the
// frame). No background thread is involved.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioReader {
public:
    virtual ~AudioReader() = default;

    // Opens `path`. On failure returns nullptr and, when `error` is given, puts the reason there
    // (nothing is logged).
    static std::unique_ptr<AudioReader> Open(const std::string& path, std::string* error = nullptr);

    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }  // 1 or 2
    // Length in sample frames, as the file's header gives it.
    int64_t Frames() const { return frames; }

    // Decodes up to `count` frames from the current position into `out` (interleaved,
    // count * Channels() floats). Returns the frames written: fewer only at the end of the
    // sound, 0 there, -1 when the file is damaged from here on.
    virtual int64_t Read(float* out, int64_t count) = 0;
    // Moves to frame `frame` (0..Frames()), sample-exact. False when the file cannot.
    virtual bool Seek(int64_t frame) = 0;

protected:
    int sampleRate = 0;
    int channels = 0;
    int64_t frames = 0;
};

}  // namespace engine
