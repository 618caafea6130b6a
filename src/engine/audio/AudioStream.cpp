/*
 * Keeps a sliding window of decoded frames over a reader, so that playing forward decodes chunk
 * after chunk without seeking. The constructor stores both ends of the clip; later, FrameAt calls
 * Fill for a frame that neither the window nor those ends hold. Fill always leaves the requested
 * frame inside the window, as silence if need be, because FrameAt indexes it without checking
 * again.
 */
#include "engine/audio/AudioStream.h"

#include <algorithm>
#include <cstring>

namespace engine {

AudioStream::AudioStream(std::unique_ptr<AudioReader> from)
    : reader(std::move(from)), channels(reader->Channels()), frames(reader->Frames()),
      window(size_t(kKeepFrames + kChunkFrames) * size_t(channels), 0.0f) {
    // A clip shorter than kEdgeFrames is held whole in both edges, and an empty one leaves them
    // empty.
    const int64_t edge = std::min<int64_t>(kEdgeFrames, frames);
    ReadEdge(0, edge, head);
    tailFrames = edge;
    ReadEdge(frames - edge, edge, tail);
    // The reader now stands wherever the tail read ended; -1 makes the first Fill seek.
    readerAt = -1;
    windowFrames = 0;
}

void AudioStream::ReadEdge(int64_t from, int64_t count, std::vector<float>& into) {
    // Zeroed first, so a failed seek or a short read leaves silence.
    into.assign(size_t(count) * size_t(channels), 0.0f);
    if (count <= 0 || !reader->Seek(from)) return;
    int64_t done = 0;
    while (done < count) {
        const int64_t got = reader->Read(into.data() + size_t(done) * channels, count - done);
        if (got <= 0) break;
        done += got;
    }
}

void AudioStream::Fill(int64_t k) {
    const int64_t end = windowStart + windowFrames;
    // The upper bound is how far one new chunk reaches. With frames 0 to 4099 held, asking for
    // 4100 keeps 4096 to 4099 and decodes up to 8195, with no seek.
    if (windowFrames > 0 && k >= end && k < end + kChunkFrames && readerAt == end) {
        // Walking on: keep the last few frames for the interpolator's look back.
        const int64_t keep = std::min<int64_t>(kKeepFrames, windowFrames);
        // The ranges overlap when the window is short, such as 6 frames with 4 kept.
        std::memmove(window.data(), window.data() + size_t(windowFrames - keep) * channels,
                     sizeof(float) * size_t(keep) * channels);
        windowStart = end - keep;
        windowFrames = keep;
    } else {
        // Starts a little early so the interpolator can look back: a jump to 10000 fills from
        // 9996.
        const int64_t start = std::max<int64_t>(0, k - kKeepFrames);
        windowStart = start;
        windowFrames = 0;
        if (readerAt != start) {
            ++seeks;
            readerAt = reader->Seek(start) ? start : -1;
        }
    }
    ++chunks;
    if (readerAt >= 0) {
        while (windowFrames < kKeepFrames + kChunkFrames) {
            const int64_t got = reader->Read(window.data() + size_t(windowFrames) * channels,
                                             kKeepFrames + kChunkFrames - windowFrames);
            if (got <= 0) {
                if (got < 0) readerAt = -1;
                break;
            }
            windowFrames += got;
            readerAt += got;
        }
    }
    if (k >= windowStart + windowFrames) {
        // The file ran dry before `k`: the rest of the window is silence, and the next chunk seeks.
        std::fill(window.begin() + size_t(windowFrames) * channels, window.end(), 0.0f);
        // Marked full so that the following frames are answered from here instead of retrying the
        // file each time.
        windowFrames = kKeepFrames + kChunkFrames;
        readerAt = -1;
    }
}

}  // namespace engine
