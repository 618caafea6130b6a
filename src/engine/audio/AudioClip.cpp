/*
 * Builds clips in two ways. Load and Decode turn a whole file into interleaved float samples held
 * in memory; Stream keeps only the path and the layout, and OpenReader opens the file again when
 * the sound is wanted. Decode chooses the decoder by the first four bytes, not by the file's name.
 * Both decoders fill the caller's variables as they go, so these mean something only when the
 * decoder returns true.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/audio/AudioReader.h"
#include "engine/audio/internal/WavSamples.h"
#include "engine/core/FileBytes.h"
#include "engine/core/Log.h"

#include <vorbis/vorbisfile.h>

namespace engine {

namespace {

constexpr uint16_t kWavePcm = 1;
constexpr uint16_t kWaveFloat = 3;
constexpr uint16_t kWaveExtensible = 0xFFFE;

using audio_internal::ReadU16;
using audio_internal::ReadU32;

// Returns false in every case, so a decoder can give its reason and leave in one statement. A null
// error drops the reason.
bool Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

// RIFF/WAVE: walks the chunks, takes "fmt " and "data". Every size is checked against the
// bytes we actually have, since the file comes from outside.
bool DecodeWav(std::span<const uint8_t> bytes, int& rate, int& channels, std::vector<float>& out,
               std::string* error) {
    // The length is tested first so that both comparisons stay inside the bytes. The size stored
    // in the RIFF header is not used: the walk goes by the real byte count.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return Fail(error, "not a RIFF/WAVE file");
    size_t at = 12;
    uint16_t format = 0, bits = 0, blockAlign = 0;
    bool haveFormat = false;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    // An odd last chunk without its padding byte leaves at one past the end. This test then ends
    // the loop, and inside the loop the subtraction for available cannot wrap.
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        const size_t size = ReadU32(chunk + 4);
        const size_t available = bytes.size() - at - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields read below end 16 bytes into the chunk's body, so these two tests keep
            // the reads in bounds.
            if (size < 16 || size > available) return Fail(error, "broken fmt chunk");
            format = ReadU16(chunk + 8);
            channels = ReadU16(chunk + 10);
            rate = int(ReadU32(chunk + 12));
            blockAlign = ReadU16(chunk + 20);
            bits = ReadU16(chunk + 22);
            if (format == kWaveExtensible) {
                // The sub-format GUID starts 24 bytes into the body and is 16 long, which makes
                // 40.
                if (size < 40) return Fail(error, "broken extensible fmt chunk");
                format = ReadU16(chunk + 8 + 24);  // first two bytes of the sub-format GUID
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Only noted here and decoded after the walk, so a fmt chunk may also come after the
            // data.
            data = chunk + 8;
            // Some writers leave the size unset when streaming; take what is there.
            dataSize = size > available ? available : size;
        }
        // A chunk that claims more than is left has nothing after it. Stopping here also keeps the
        // sum below from wrapping where size_t has 32 bits.
        if (size > available) break;
        // Chunks are padded to an even length and the padding is not counted in size: a body of 5
        // bytes moves at by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat) return Fail(error, "no fmt chunk");
    if (!data) return Fail(error, "no data chunk");
    if (channels != 1 && channels != 2) return Fail(error, "only mono and stereo are supported");
    // A stored rate too large for int turns negative in the conversion above and is caught here as
    // well.
    if (rate <= 0 || rate > 384000) return Fail(error, "bad sample rate");
    const bool isFloat = format == kWaveFloat && bits == 32;
    const bool isPcm = format == kWavePcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!isFloat && !isPcm) return Fail(error, "unsupported sample format");
    const size_t bytesPerSample = bits / 8;
    // 16-bit stereo must have 2 * 2 = 4. Passing this also proves blockAlign is not zero, which
    // the division below relies on.
    if (blockAlign != bytesPerSample * size_t(channels)) return Fail(error, "bad block alignment");

    // Dividing first drops an incomplete last frame: 10 bytes of 16-bit stereo give 10 / 4 = 2
    // frames, so 4 samples.
    const size_t count = dataSize / blockAlign * size_t(channels);
    out.resize(count);
    const uint8_t* p = data;
    for (size_t i = 0; i < count; ++i, p += bytesPerSample) out[i] = audio_internal::WavSample(p, bits, isFloat);
    return true;
}

// OGG Vorbis through libvorbisfile, reading from memory. The reference decoder checks the
// packets it is given; we still bound what a damaged stream can make us hold.
struct MemoryStream {
    std::span<const uint8_t> bytes;
    // Stays between 0 and bytes.size(): ReadMemory advances by no more than what is left and
    // SeekMemory refuses targets outside. The subtraction in ReadMemory depends on it.
    size_t at = 0;
};

// Follows fread: it copies whole items only and returns their number, 0 at the end. With 10 bytes
// left and items of 4 it copies 2 items and leaves 2 bytes unread. Limiting the count before
// multiplying keeps the byte count within what is left.
size_t ReadMemory(void* into, size_t size, size_t count, void* source) {
    auto* stream = static_cast<MemoryStream*>(source);
    if (size == 0) return 0;
    const size_t left = stream->bytes.size() - stream->at;
    const size_t items = std::min(count, left / size);
    std::memcpy(into, stream->bytes.data() + stream->at, items * size);
    stream->at += items * size;
    return items;
}

// Follows fseek: 0 when done, -1 when refused, and a refusal leaves the position as it was. The
// end itself is a valid target, since the library seeks there to find the stream's length. An
// unknown whence gives base -1 and is refused.
int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* stream = static_cast<MemoryStream*>(source);
    ogg_int64_t base = whence == SEEK_SET ? 0
                       : whence == SEEK_CUR ? ogg_int64_t(stream->at)
                       : whence == SEEK_END ? ogg_int64_t(stream->bytes.size())
                                            : -1;
    if (base < 0) return -1;
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > ogg_int64_t(stream->bytes.size())) return -1;
    stream->at = size_t(target);
    return 0;
}

long TellMemory(void* source) { return long(static_cast<MemoryStream*>(source)->at); }

std::string VorbisReason(int code) {
    switch (code) {
        case OV_EREAD: return "read error";
        case OV_ENOTVORBIS: return "not Vorbis data";
        case OV_EVERSION: return "unsupported Vorbis version";
        case OV_EBADHEADER: return "broken Vorbis header";
        case OV_EFAULT: return "decoder fault";
        default: return "error " + std::to_string(code);
    }
}

bool DecodeOgg(std::span<const uint8_t> bytes, int& rate, int& channels, std::vector<float>& out,
               std::string* error) {
    MemoryStream stream{bytes};
    // The seek and tell functions make the stream seekable, which ov_pcm_total needs to give a
    // length. There is no close function because the bytes belong to the caller.
    const ov_callbacks callbacks{ReadMemory, SeekMemory, /*close_func=*/nullptr, TellMemory};
    OggVorbis_File vorbis;
    if (const int opened = ov_open_callbacks(&stream, &vorbis, nullptr, 0, callbacks); opened < 0)
        return Fail(error, "not a readable OGG Vorbis stream (" + VorbisReason(opened) + ")");
    // Declared only after a successful open, so ov_clear runs on every later return. It is
    // destroyed before vorbis and stream, which ov_clear still needs.
    struct Closer {
        OggVorbis_File* file;
        ~Closer() { ov_clear(file); }
    } closer{&vorbis};

    const vorbis_info* info = ov_info(&vorbis, -1);
    if (!info) return Fail(error, "no Vorbis stream information");
    rate = int(info->rate);
    channels = info->channels;
    if (channels != 1 && channels != 2) return Fail(error, "only mono and stereo are supported");
    if (rate <= 0 || rate > 384000) return Fail(error, "bad sample rate");
    // A chained stream could change its layout part-way; we take clips of one layout only.
    if (ov_streams(&vorbis) != 1) return Fail(error, "chained streams are not supported");

    // One packet of at least a byte yields at most half the largest block (8192) in frames:
    // more than that from these bytes is damage, not audio, and must not grow without bound.
    const size_t frameLimit = bytes.size() * 4096;
    // Used only to reserve memory. It is negative when the length is unknown, and a claim above
    // the limit is ignored; the loop below counts the frames that really come.
    const ogg_int64_t hint = ov_pcm_total(&vorbis, -1);
    out.clear();
    if (hint > 0 && size_t(hint) <= frameLimit) out.reserve(size_t(hint) * size_t(channels));
    int section = 0;
    for (;;) {
        float** planes = nullptr;
        // Gives at most 4096 frames, one array for each channel. The arrays belong to the decoder,
        // so they are copied out before the next call.
        const long frames = ov_read_float(&vorbis, &planes, 4096, &section);
        if (frames == 0) break;  // the end of the stream
        if (frames == OV_HOLE) continue;  // a damaged or missing page: skip to the next one
        if (frames < 0) return Fail(error, "damaged OGG Vorbis stream (" + VorbisReason(int(frames)) + ")");
        // Tested before the frames are appended, so out never grows past the limit.
        if (out.size() / size_t(channels) + size_t(frames) > frameLimit)
            return Fail(error, "damaged OGG Vorbis stream (longer than its bytes can hold)");
        // Interleaves the channels: stereo comes out as left 0, right 0, left 1, right 1.
        for (long f = 0; f < frames; ++f)
            for (int c = 0; c < channels; ++c) {
                const float v = planes[c][f];
                out.push_back(std::isfinite(v) ? v : 0.0f);  // a NaN would poison the whole mix
            }
    }
    return true;
}

}  // namespace

// A rate of zero or less becomes 48000, and a channel count other than 2 becomes mono. The
// parameters hide the members of the same name, so the body needs this->: plain samples there is
// the vector already moved from.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name(std::move(name)), sampleRate(sampleRate > 0 ? sampleRate : 48000),
      channels(channels == 2 ? 2 : 1), samples(std::move(samples)) {
    // Cuts an incomplete last frame: 5 stereo samples become 4, and frames is then 2.
    this->samples.resize(this->samples.size() / size_t(this->channels) * size_t(this->channels));
    frames = int64_t(this->samples.size()) / this->channels;
}

// Takes no samples, only the layout. The streamed flag is what lets OpenReader work on this clip.
AudioClip::AudioClip(std::string name, StreamedFile file)
    : name(std::move(name)), sampleRate(file.sampleRate > 0 ? file.sampleRate : 48000),
      channels(file.channels == 2 ? 2 : 1), frames(std::max<int64_t>(0, file.frames)),
      path(std::move(file.path)), streamed(true) {}

// Opens the file once to learn its layout and lets that reader go on return. A failure is logged
// and gives null. Without a name the clip takes the file's stem, so "music/pan.ogg" becomes "pan".
std::shared_ptr<const AudioClip> AudioClip::Stream(const std::string& path, std::string name) {
    if (name.empty()) name = std::filesystem::path(path).stem().string();
    std::string error;
    auto reader = AudioReader::Open(path, &error);
    if (!reader) {
        Log::Error("Cannot stream audio file " + path + ": " + error);
        return nullptr;
    }
    return std::make_shared<const AudioClip>(
        std::move(name), StreamedFile{path, reader->SampleRate(), reader->Channels(), reader->Frames()});
}

// The caller owns the reader. A clip decoded into memory gives null without a log line; the other
// null results are logged.
std::unique_ptr<AudioReader> AudioClip::OpenReader() const {
    if (!streamed) return nullptr;
    std::string error;
    auto reader = AudioReader::Open(path, &error);
    if (!reader) {
        Log::Error("Cannot stream audio file " + path + ": " + error);
        return nullptr;
    }
    // The clip's channels and frames date from Stream and are not updated here, so a reader that
    // disagrees with them is dropped.
    if (reader->Channels() != channels || reader->Frames() != frames) {
        Log::Error("Cannot stream audio file " + path + ": it changed since it was first opened");
        return nullptr;
    }
    return reader;
}

// Returns null on failure, with the reason in error when that is given. A WAV whose data chunk is
// empty is no failure: it gives a clip of 0 frames.
std::shared_ptr<const AudioClip> AudioClip::Decode(std::span<const uint8_t> bytes, std::string name,
                                                   std::string* error) {
    int rate = 0, channels = 0;
    std::vector<float> samples;
    bool ok;
    // Input too short for this test goes to DecodeWav, which refuses anything under 12 bytes.
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0)
        ok = DecodeOgg(bytes, rate, channels, samples, error);
    else
        ok = DecodeWav(bytes, rate, channels, samples, error);
    if (!ok) return nullptr;
    return std::make_shared<const AudioClip>(std::move(name), rate, channels, std::move(samples));
}

// Reads the whole file before decoding and logs either failure itself, so callers need only test
// for null. The clip keeps its own samples, and the file's bytes are freed on return.
std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path, std::string name) {
    if (name.empty()) name = std::filesystem::path(path).stem().string();
    auto bytes = ReadFileBytes(path);
    if (!bytes) {
        Log::Error("Cannot open audio file " + path);
        return nullptr;
    }
    std::string error;
    auto clip = Decode(*bytes, std::move(name), &error);
    if (!clip) Log::Error("Cannot decode audio file " + path + ": " + error);
    return clip;
}

}  // namespace engine
