#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "engine/audio/WavWriter.h"
#include "support/LogCapture.h"

namespace {

using engine::AudioClip;

// A RIFF/WAVE image with one fmt and one data chunk, and room to break either.
std::vector<uint8_t> MakeWav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                             const std::vector<uint8_t>& data) {
    std::vector<uint8_t> w;
    auto u16 = [&](uint32_t v) {
        w.push_back(uint8_t(v));
        w.push_back(uint8_t(v >> 8));
    };
    auto u32 = [&](uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) w.push_back(uint8_t(t[i]));
    };
    tag("RIFF");
    u32(uint32_t(4 + 8 + 16 + 8 + data.size()));
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(format);
    u16(channels);
    u32(rate);
    u32(rate * channels * bits / 8);
    u16(channels * bits / 8);
    u16(bits);
    tag("data");
    u32(uint32_t(data.size()));
    w.insert(w.end(), data.begin(), data.end());
    return w;
}

TEST(AudioClip, DecodesWavSampleFormats) {
    struct Case {
        const char* name;
        uint16_t format, bits;
        std::vector<uint8_t> data;  // two mono samples: full negative, then half positive
        float first, second;
    };
    const float f = 0.5f;
    std::vector<uint8_t> floatBytes(8);
    const float floats[2] = {-1.0f, f};
    std::memcpy(floatBytes.data(), floats, 8);
    const Case cases[] = {
        {"8-bit", 1, 8, {0x00, 0xC0}, -1.0f, 0.5f},
        {"16-bit", 1, 16, {0x00, 0x80, 0x00, 0x40}, -1.0f, 0.5f},
        {"24-bit", 1, 24, {0x00, 0x00, 0x80, 0x00, 0x00, 0x40}, -1.0f, 0.5f},
        {"32-bit", 1, 32, {0, 0, 0, 0x80, 0, 0, 0, 0x40}, -1.0f, 0.5f},
        {"float", 3, 32, floatBytes, -1.0f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto clip = AudioClip::Decode(MakeWav(c.format, 1, 22050, c.bits, c.data), "x", &error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->SampleRate(), 22050);
        EXPECT_EQ(clip->Channels(), 1);
        ASSERT_EQ(clip->Frames(), 2);
        EXPECT_FLOAT_EQ(clip->Samples()[0], c.first);
        EXPECT_FLOAT_EQ(clip->Samples()[1], c.second);
    }
}

// A float WAV may hold values no mix can take: NaN and the infinities become silence (an
// infinity would turn the whole mix to NaN).
TEST(AudioClip, FloatWavSamplesThatAreNotFiniteBecomeSilence) {
    const float values[4] = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN(), 0.25f};
    std::vector<uint8_t> bytes(sizeof values);
    std::memcpy(bytes.data(), values, sizeof values);
    auto clip = AudioClip::Decode(MakeWav(3, 1, 48000, 32, bytes), "x");
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->Frames(), 4);
    EXPECT_EQ(clip->Samples()[0], 0.0f);
    EXPECT_EQ(clip->Samples()[1], 0.0f);
    EXPECT_EQ(clip->Samples()[2], 0.0f);
    EXPECT_EQ(clip->Samples()[3], 0.25f);
}

TEST(AudioClip, RejectsBrokenWavFiles) {
    const std::vector<uint8_t> pcm = {0, 0, 0, 0};
    auto good = MakeWav(1, 2, 48000, 16, pcm);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    auto noData = good;
    std::memcpy(noData.data() + 36, "junk", 4);
    auto hugeFmt = good;
    hugeFmt[16] = 0xFF;
    hugeFmt[17] = 0xFF;
    const Case cases[] = {
        {"empty", {}, "not a RIFF/WAVE"},
        {"six channels", MakeWav(1, 6, 48000, 16, std::vector<uint8_t>(12)), "mono and stereo"},
        {"12-bit", MakeWav(1, 1, 48000, 12, pcm), "unsupported sample format"},
        {"no data chunk", noData, "no data chunk"},
        {"fmt size beyond the file", hugeFmt, "broken fmt chunk"},
        {"truncated fmt chunk", std::vector<uint8_t>(good.begin(), good.begin() + 30), "broken fmt chunk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(AudioClip::Decode(c.bytes, "x", &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(AudioClip, ReadsAStreamedWavWhoseDataSizeWasNeverPatched) {
    auto wav = MakeWav(1, 1, 48000, 16, {0x00, 0x40, 0x00, 0x40, 0x00, 0x40});
    wav[40] = wav[41] = wav[42] = wav[43] = 0xFF;  // "as long as the file"
    auto clip = AudioClip::Decode(wav, "x");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Frames(), 3);
}

TEST(AudioClip, DecodesOggVorbisFromARealEncoder) {
    auto clip = AudioClip::Load(std::string(TOSSPAN_FIXTURE_DIR) + "/audio/sine440_22k_stereo.ogg");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "sine440_22k_stereo");
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_NEAR(clip->LengthSeconds(), 0.25, 0.002);
    // A 440 Hz sine at half amplitude: peak near 0.5, 110 cycles in 0.25 s.
    float peak = 0;
    int upCrossings = 0;
    for (int64_t i = 1; i < clip->Frames(); ++i) {
        float a = clip->Samples()[(i - 1) * 2], b = clip->Samples()[i * 2];
        peak = std::max(peak, std::fabs(b));
        if (a < 0 && b >= 0) ++upCrossings;
        EXPECT_NEAR(b, clip->Samples()[i * 2 + 1], 0.01f);  // both channels carry the sine
    }
    EXPECT_NEAR(peak, 0.5f, 0.05f);
    EXPECT_NEAR(upCrossings, 110, 2);
}

// Damage a clip could take on a disk or in a download: one bit flipped, anywhere. Every
// byte of a real encoder's stream gets one flipped bit in turn (bit i % 8 of byte i); each
// damaged copy must decode to a playable clip or fail with a reason, never crash or hang.
TEST(AudioClip, AnOggClipWithOneFlippedBitDecodesOrFailsCleanly) {
    std::ifstream file(std::string(TOSSPAN_FIXTURE_DIR) + "/audio/sine440_22k_stereo.ogg", std::ios::binary);
    const std::vector<uint8_t> original((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GT(original.size(), 4000u);
    int decoded = 0, refused = 0;
    for (size_t i = 0; i < original.size(); ++i) {
        std::vector<uint8_t> damaged = original;
        damaged[i] ^= uint8_t(1u << (i % 8));
        std::string error;
        auto clip = AudioClip::Decode(damaged, "damaged", &error);
        if (!clip) {
            EXPECT_FALSE(error.empty()) << "byte " << i;
            ++refused;
            continue;
        }
        ++decoded;
        EXPECT_TRUE(clip->Channels() == 1 || clip->Channels() == 2) << "byte " << i;
        // Never more than the stream could hold (a damaged length must not make a huge clip).
        EXPECT_LE(clip->Frames(), 22050) << "byte " << i;
        for (int64_t k = 0; k < clip->Frames() * clip->Channels(); ++k)
            if (!std::isfinite(clip->Samples()[k])) {
                ADD_FAILURE() << "byte " << i << " decodes to a sample that is not finite";
                break;
            }
    }
    // The fixture's first two pages (bytes 0 to 3,664) hold the Vorbis headers, codebooks
    // included: a flip there fails the page's checksum and the clip cannot be read. A flip in
    // the audio page loses that page and still gives a (shorter) clip.
    EXPECT_EQ(refused, 3665);
    EXPECT_EQ(decoded, int(original.size()) - 3665);
}

TEST(AudioClip, LoadLogsTheFileThatFailed) {
    testing_support::LogCapture log;
    EXPECT_FALSE(AudioClip::Load("/nonexistent/boom.wav"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "/nonexistent/boom.wav"));
}

TEST(WavWriter, WritesWhatTheDecoderReadsBack) {
    auto path = std::filesystem::temp_directory_path() / ("tosspan-wav-" + std::to_string(::getpid()) + ".wav");
    {
        engine::WavWriter writer;
        ASSERT_TRUE(writer.Open(path.string(), 48000, 2));
        const float frames[] = {0.0f, 0.5f, -0.5f, 1.0f, 2.0f, -3.0f};  // the last two clip
        ASSERT_TRUE(writer.Write(frames, 3));
    }
    auto clip = AudioClip::Load(path.string());
    std::filesystem::remove(path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->SampleRate(), 48000);
    EXPECT_EQ(clip->Channels(), 2);
    ASSERT_EQ(clip->Frames(), 3);
    const float expected[] = {0.0f, 0.5f, -0.5f, 1.0f, 1.0f, -1.0f};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(clip->Samples()[i], expected[i], 1.0f / 32000) << i;
}

}  // namespace
