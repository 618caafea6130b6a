#pragma once
// A streamed clip's playback window: one voice's reader and the few thousand frames around
// where that voice plays. The mixer asks it for frame after frame; it decodes the next chunk
// when the voice walks past the end of what it holds, and seeks when the voice jumps (a new
// position, a loop). Memory held is fixed at creation, whatever the clip's length.
//
// The first and last kEdgeFrames frames are kept aside, so an interpolator that looks across a
// looping clip's end reads them without pulling the window back and forth.
//
// Made on the main thread (it opens the file), then used by one thread at a time (the audio
// callback, or the frame where there are no threads): nothing here locks, waits or spawns.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioReader.h"

namespace engine {

class AudioStream {
public:
    static constexpr int kChunkFrames = 4096;  // decoded at a time: ~85 ms at 48 kHz
    static constexpr int kKeepFrames = 4;      // carried over from the last chunk (interpolation history)
    static constexpr int kEdgeFrames = 4;

    explicit AudioStream(std::unique_ptr<AudioReader> reader);

    int Channels() const { return channels; }
    int64_t Frames() const { return frames; }

    // The samples of frame `k` (Channels() floats), 0 <= k < Frames(). A frame the file cannot
    // give (damage past the header's promise) reads as silence.
    const float* FrameAt(int64_t k) {
        if (k >= windowStart && k < windowStart + windowFrames) return &window[size_t(k - windowStart) * channels];
        if (k < int64_t(head.size()) / channels) return &head[size_t(k) * channels];
        if (k >= frames - tailFrames) return &tail[size_t(k - (frames - tailFrames)) * channels];
        Fill(k);
        return &window[size_t(k - windowStart) * channels];
    }

    // Bytes of samples held, fixed once made.
    size_t HeldBytes() const { return (window.capacity() + head.capacity() + tail.capacity()) * sizeof(float); }
    // Chunks decoded and seeks made so far (what streaming costs).
    int64_t Chunks() const { return chunks; }
    int64_t Seeks() const { return seeks; }

private:
    void Fill(int64_t k);
    void ReadEdge(int64_t from, int64_t count, std::vector<float>& into);

    std::unique_ptr<AudioReader> reader;
    int channels;
    int64_t frames;
    std::vector<float> window;  // (kKeepFrames + kChunkFrames) frames
    int64_t windowStart = 0;
    int64_t windowFrames = 0;
    int64_t readerAt = 0;  // the frame the reader gives next; -1 when unknown
    std::vector<float> head, tail;
    int64_t tailFrames = 0;
    int64_t chunks = 0, seeks = 0;
};

}  // namespace engine
