#pragma once
// A sound: interleaved float PCM in [-1, 1], mono or stereo, at the sample rate it was made with
// (the mixer resamples). Immutable once made, and shared: sources and the mixer hold it through
// std::shared_ptr<const AudioClip>, so a clip lives while anything can still play it.
//
// Two kinds: a decoded clip holds all its samples (short effects, played often and at once);
// a streamed clip holds only its file's name and format, and every voice playing it decodes
// it a chunk at a time as it plays (AudioStream; long music).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioReader;

class AudioClip {
public:
    // `samples` is interleaved (L R L R ... for stereo); its size must be a multiple of
    // `channels` (1 or 2). `sampleRate` in Hz, > 0.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    // Loads a WAV (PCM 8/16/24/32-bit or float) or an OGG Vorbis file, chosen by its first bytes.
    // The clip's name is `name`, or the file name without folder and extension when empty.
    // On failure logs an error naming the file and returns nullptr.
    static std::shared_ptr<const AudioClip> Load(const std::string& path, std::string name = {});

    // Decodes a WAV or OGG image held in memory. On failure returns nullptr and, when `error`
    // is given, puts the reason there (nothing is logged).
    static std::shared_ptr<const AudioClip> Decode(std::span<const uint8_t> bytes, std::string name,
                                                   std::string* error = nullptr);

    // A streamed clip of the WAV or OGG Vorbis file `path`: the file is opened to learn its
    // format and length, and nothing is decoded. On failure logs an error naming the file and
    // returns nullptr.
    static std::shared_ptr<const AudioClip> Stream(const std::string& path, std::string name = {});

    struct StreamedFile {
        std::string path;
        int sampleRate;
        int channels;
        int64_t frames;
    };
    // A streamed clip over a file whose format is known (see Stream).
    AudioClip(std::string name, StreamedFile file);

    bool IsStreamed() const { return streamed; }
    // The streamed clip's file; empty for a decoded clip.
    const std::string& Path() const { return path; }
    // A new reader at the start of a streamed clip's file, or nullptr (logged) when the file
    // cannot be opened any more or for a decoded clip.
    std::unique_ptr<AudioReader> OpenReader() const;

    const std::string& Name() const { return name; }
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    // Length in sample frames (one frame = one sample per channel).
    int64_t Frames() const { return frames; }
    // Length in seconds.
    double LengthSeconds() const { return double(frames) / sampleRate; }
    // Interleaved samples, Frames() * Channels() of them; nullptr for a streamed clip.
    const float* Samples() const { return streamed ? nullptr : samples.data(); }

private:
    std::string name;
    int sampleRate;
    int channels;
    int64_t frames;
    std::vector<float> samples;
    std::string path;
    bool streamed = false;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
