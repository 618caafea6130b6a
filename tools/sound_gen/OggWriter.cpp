/*
 * Encodes a whole buffer of samples in one call: chunks go into libvorbis, come back as packets,
 * are gathered into Ogg pages, and each page reaches the disk through one lambda. The header
 * packets are flushed to pages first, so audio starts on a fresh page as Vorbis requires. A failed
 * write does not stop the encoding; it is remembered and reported after the cleanup.
 */
#include "OggWriter.h"

#include <cstdio>
#include <memory>

#include <vorbis/vorbisenc.h>

namespace sg {

// `interleaved` must hold at least frames * channels samples. With zero frames the loop goes
// straight to the end-of-stream signal.
bool WriteOgg(const std::string& path, const std::vector<float>& interleaved, int frames, int channels, int rate,
              float quality, std::string* error) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) {
        if (error) *error = "cannot open the file";
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, long(channels), long(rate), quality) != 0) {
        vorbis_info_clear(&info);
        if (error) *error = "the encoder refused the format";
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "tosspan sound_gen");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);  // a fixed serial number: the same input gives the same file

    bool ok = true;
    auto writePage = [&](const ogg_page& page) {
        // The leading `ok &&` skips every write after the first failure, so a later success cannot
        // hide it.
        ok = ok && std::fwrite(page.header, 1, size_t(page.header_len), file.get()) == size_t(page.header_len) &&
             std::fwrite(page.body, 1, size_t(page.body_len), file.get()) == size_t(page.body_len);
    };
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) writePage(page);

    constexpr int kChunk = 4096;
    int done = 0;
    bool ended = false;
    while (!ended) {
        const int count = std::min(kChunk, frames - done);
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, count);
            // Splits frames into one plane per channel: in stereo, the second chunk's first right
            // sample is index 4096 * 2 + 1 = 8193.
            for (int i = 0; i < count; ++i)
                for (int c = 0; c < channels; ++c) buffer[c][i] = interleaved[size_t(done + i) * size_t(channels) + size_t(c)];
            vorbis_analysis_wrote(&dsp, count);
            done += count;
        } else {
            // Makes libvorbis release its last blocks and mark the final packet, which sets the
            // end flag that stops the outer loop.
            vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    writePage(page);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    // The encoder state points into `info`, so `info` is cleared last.
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    if (!ok && error) *error = "writing failed";
    return ok;
}

}  // namespace sg
