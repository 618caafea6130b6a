/*
 * Opens a sound file, picks its decoder from the first four bytes and hands out decoded
 * interleaved floats piece by piece. AudioReader::Open passes the open file to one of two readers,
 * whose own Open checks the format and fills the rate, channel count and length before the caller
 * gets the object; a reader that fails is dropped along with its file. After that, Read moves
 * forward from the current frame and Seek moves that frame. Both rely on the file handle staying
 * where the reader left it, so nothing else may use it.
 */
#include "engine/audio/AudioReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include <vorbis/vorbisfile.h>

#include "engine/audio/internal/WavSamples.h"

namespace engine {

namespace {

constexpr uint16_t kWavePcm = 1;
constexpr uint16_t kWaveFloat = 3;
constexpr uint16_t kWaveExtensible = 0xFFFE;

// Lets a unique_ptr own the FILE, so the failing returns in the Open methods need no closing code
// of their own.
struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Returns false whatever happens, so a caller can report and leave in one statement; a null error
// just drops the reason.
bool Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

// RIFF/WAVE from a file: the chunks are walked by their headers, the samples read a chunk of
// frames at a time through a fixed scratch buffer.
class WavReader final : public AudioReader {
public:
    // Walks the chunks first and judges them afterwards. The data chunk is only noted by offset
    // and size, so it may come before fmt.
    bool Open(File opened, std::string* error) {
        file = std::move(opened);
        uint8_t header[12];
        if (std::fread(header, 1, 12, file.get()) != 12 || std::memcmp(header, "RIFF", 4) != 0 ||
            std::memcmp(header + 8, "WAVE", 4) != 0)
            return Fail(error, "not a RIFF/WAVE file");
        std::fseek(file.get(), 0, SEEK_END);
        const long fileSize = std::ftell(file.get());
        long at = 12;
        uint16_t format = 0;
        bool haveFormat = false, haveData = false;
        uint64_t dataSize = 0;
        // Needs room for a whole 8-byte chunk header, which also keeps the unsigned subtraction
        // for the available size from wrapping. A file size of -1 from a failed ftell skips the
        // loop and ends as "no fmt chunk".
        while (at + 8 <= fileSize) {
            uint8_t chunk[8];
            if (std::fseek(file.get(), at, SEEK_SET) != 0 || std::fread(chunk, 1, 8, file.get()) != 8) break;
            const uint64_t size = audio_internal::ReadU32(chunk + 4);
            const uint64_t available = uint64_t(fileSize - at - 8);
            if (std::memcmp(chunk, "fmt ", 4) == 0) {
                uint8_t fmt[40] = {};
                if (size < 16 || size > available) return Fail(error, "broken fmt chunk");
                if (std::fread(fmt, 1, size_t(std::min<uint64_t>(size, 40)), file.get()) == 0)
                    return Fail(error, "broken fmt chunk");
                format = audio_internal::ReadU16(fmt);
                channels = audio_internal::ReadU16(fmt + 2);
                sampleRate = int(audio_internal::ReadU32(fmt + 4));
                blockAlign = audio_internal::ReadU16(fmt + 12);
                bits = audio_internal::ReadU16(fmt + 14);
                // The extensible form keeps its real format code in the first two bytes of the
                // sub-format GUID, 24 bytes into the chunk, hence the 40-byte minimum.
                if (format == kWaveExtensible) {
                    if (size < 40) return Fail(error, "broken extensible fmt chunk");
                    format = audio_internal::ReadU16(fmt + 24);
                }
                haveFormat = true;
            } else if (std::memcmp(chunk, "data", 4) == 0) {
                dataOffset = at + 8;
                dataSize = std::min(size, available);  // an unset size while streaming: take what is there
                haveData = true;
            }
            // A chunk that claims more than the file holds leaves no place to look for the next
            // header. A data chunk with an unset size ends the walk here too, with its clipped
            // size already stored.
            if (size > available) break;
            // Chunks are padded to an even length: one of 5 bytes takes 8 + 6, so the next header
            // is 14 bytes on.
            at += 8 + long(size + (size & 1));
        }
        if (!haveFormat) return Fail(error, "no fmt chunk");
        if (!haveData) return Fail(error, "no data chunk");
        if (channels != 1 && channels != 2) return Fail(error, "only mono and stereo are supported");
        if (sampleRate <= 0 || sampleRate > 384000) return Fail(error, "bad sample rate");
        isFloat = format == kWaveFloat && bits == 32;
        const bool isPcm = format == kWavePcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
        if (!isFloat && !isPcm) return Fail(error, "unsupported sample format");
        // Samples must be packed without padding, since Read steps by bits / 8: 16-bit stereo
        // needs 2 * 2 = 4, 24-bit mono needs 3. Together with the checks above this also rules out
        // a zero divisor below.
        if (blockAlign != bits / 8 * channels) return Fail(error, "bad block alignment");
        // An incomplete last frame is dropped: 1003 bytes at 4 per frame give 250 frames.
        frames = int64_t(dataSize / blockAlign);
        scratch.resize(size_t(kScratchFrames) * blockAlign);
        // The walk left the file position at some chunk, so it has to go to the first sample
        // before Read can be used.
        return Seek(0) || Fail(error, "cannot seek in the file");
    }

    int64_t Read(float* out, int64_t count) override {
        int64_t done = 0;
        const int bytesPerSample = bits / 8;
        while (done < count && position < frames) {
            // The smallest of what the caller still wants, what the sound still has and what the
            // scratch buffer holds. Stopping at the last frame keeps chunks that follow the data
            // from being played as samples.
            const int64_t want = std::min({count - done, frames - position, int64_t(kScratchFrames)});
            const size_t got = std::fread(scratch.data(), blockAlign, size_t(want), file.get());
            // Frames already decoded are delivered first; the next call then finds nothing and
            // returns -1.
            if (got == 0) return done > 0 ? done : -1;  // the header promised more than the file has
            const uint8_t* p = scratch.data();
            for (size_t i = 0; i < got * size_t(channels); ++i, p += bytesPerSample)
                *out++ = audio_internal::WavSample(p, bits, isFloat);
            done += int64_t(got);
            position += int64_t(got);
        }
        return done;
    }

    bool Seek(int64_t frame) override {
        frame = std::clamp<int64_t>(frame, 0, frames);
        // With data at byte 44 and 4 bytes per frame, frame 100 is at byte 444. The position
        // changes only once the file has moved, so a failed seek keeps the old one.
        if (std::fseek(file.get(), long(dataOffset + frame * blockAlign), SEEK_SET) != 0) return false;
        position = frame;
        return true;
    }

private:
    // Bounds the scratch buffer: at most 1024 * 8 = 8192 bytes, for 32-bit stereo.
    static constexpr int kScratchFrames = 1024;
    File file;
    long dataOffset = 0;
    uint16_t bits = 0, blockAlign = 0;
    bool isFloat = false;
    // The frame the file handle stands at, counted from the start of the data; Read and Seek move
    // the two together.
    int64_t position = 0;
    std::vector<uint8_t> scratch;
};

size_t ReadFile(void* into, size_t size, size_t count, void* source) {
    return std::fread(into, size, count, static_cast<std::FILE*>(source));
}
int SeekFile(void* source, ogg_int64_t offset, int whence) {
    return std::fseek(static_cast<std::FILE*>(source), long(offset), whence);
}
long TellFile(void* source) { return std::ftell(static_cast<std::FILE*>(source)); }

// OGG Vorbis from a file through libvorbisfile, which keeps a page and a block of state.
class OggReader final : public AudioReader {
public:
    // Runs before the file member is destroyed, so libvorbisfile lets go of its state while the
    // FILE is still open.
    ~OggReader() override {
        if (opened) ov_clear(&vorbis);
    }

    bool Open(File from, std::string* error) {
        file = std::move(from);
        // Without a close function ov_clear leaves the FILE alone; the file member closes it,
        // once.
        const ov_callbacks callbacks{ReadFile, SeekFile, /*close_func=*/nullptr, TellFile};
        if (const int code = ov_open_callbacks(file.get(), &vorbis, nullptr, 0, callbacks); code < 0)
            return Fail(error, "not a readable OGG Vorbis stream (error " + std::to_string(code) + ")");
        opened = true;
        const vorbis_info* info = ov_info(&vorbis, -1);
        if (!info) return Fail(error, "no Vorbis stream information");
        sampleRate = int(info->rate);
        channels = info->channels;
        if (channels != 1 && channels != 2) return Fail(error, "only mono and stereo are supported");
        if (sampleRate <= 0 || sampleRate > 384000) return Fail(error, "bad sample rate");
        // A later stream in a chain could have another rate or channel count, while this reader
        // reports a single pair for the whole file.
        if (ov_streams(&vorbis) != 1) return Fail(error, "chained streams are not supported");
        const ogg_int64_t total = ov_pcm_total(&vorbis, -1);
        if (total < 0) return Fail(error, "the stream's length is unknown");
        frames = int64_t(total);
        return true;
    }

    int64_t Read(float* out, int64_t count) override {
        int64_t done = 0;
        while (done < count) {
            float** planes = nullptr;
            // The library returns pointers into its own buffers, one plane per channel, and often
            // fewer frames than asked for, so the loop goes on. The cap of 4096 also keeps a
            // 64-bit count within int.
            const long got = ov_read_float(&vorbis, &planes, int(std::min<int64_t>(count - done, 4096)), &section);
            if (got == 0) break;             // the end of the stream
            if (got == OV_HOLE) continue;    // a damaged or missing page: skip to the next one
            if (got < 0) return done > 0 ? done : -1;
            // Turns the separate channel planes into interleaved frames: L0 R0 L1 R1 for stereo.
            for (long f = 0; f < got; ++f)
                for (int c = 0; c < channels; ++c) {
                    const float v = planes[c][f];
                    *out++ = std::isfinite(v) ? v : 0.0f;  // a NaN would poison the whole mix
                }
            done += got;
        }
        return done;
    }

    // Uses the sample-exact seek rather than the faster page seek, as the interface promises an
    // exact frame.
    bool Seek(int64_t frame) override { return ov_pcm_seek(&vorbis, std::clamp<int64_t>(frame, 0, frames)) == 0; }

private:
    File file;
    OggVorbis_File vorbis{};
    // Set only after a successful open, so the destructor never clears a decoder that was not set
    // up.
    bool opened = false;
    int section = 0;
};

}  // namespace

std::unique_ptr<AudioReader> AudioReader::Open(const std::string& path, std::string* error) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        Fail(error, "cannot open the file");
        return nullptr;
    }
    char magic[4] = {};
    const size_t got = std::fread(magic, 1, 4, file.get());
    // Both readers parse from the first byte, so the four bytes just read have to be given back.
    std::rewind(file.get());
    if (got == 4 && std::memcmp(magic, "OggS", 4) == 0) {
        auto reader = std::make_unique<OggReader>();
        if (!reader->Open(std::move(file), error)) return nullptr;
        return reader;
    }
    // Whatever does not start with OggS lands here, including files under four bytes, and is
    // refused by the RIFF check.
    auto reader = std::make_unique<WavReader>();
    if (!reader->Open(std::move(file), error)) return nullptr;
    return reader;
}

}  // namespace engine
