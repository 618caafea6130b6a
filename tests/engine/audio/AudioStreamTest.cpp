// Streamed clips: a voice decodes its file a chunk at a time and must sound exactly like the
// same file decoded whole (AudioClip::Load), for WAV and OGG Vorbis, through jumps such as a
// loop hand-over, while holding a window whose size does not grow with the clip.
#include "engine/audio/AudioStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioReader.h"
#include "engine/audio/WavWriter.h"
#include "support/LogCapture.h"
#include "support/OggVorbisFile.h"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioMixer;
using engine::AudioStream;

// A signal that never repeats (a chirp plus noise), so a frame read from the wrong place shows.
std::vector<float> Signal(int64_t frames, int channels, int rate) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> noise(-0.1f, 0.1f);
    std::vector<float> s(size_t(frames) * channels);
    for (int64_t i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        for (int c = 0; c < channels; ++c)
            s[size_t(i) * channels + c] = float(0.5 * std::sin(2 * M_PI * (200 + 300 * t + 50 * c) * t)) + noise(random);
    }
    return s;
}

void WriteWav(const std::string& path, const std::vector<float>& s, int channels, int rate) {
    engine::WavWriter writer;
    ASSERT_TRUE(writer.Open(path, rate, channels));
    ASSERT_TRUE(writer.Write(s.data(), int64_t(s.size()) / channels));
}

struct Format {
    const char* name;
    bool ogg;
    int channels;
    int rate;
};
void PrintTo(const Format& f, std::ostream* os) { *os << f.name; }

class StreamedClip : public testing::TestWithParam<Format> {
protected:
    void SetUp() override {
        const Format f = GetParam();
        // One file per test: ctest runs the cases side by side.
        std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '_');
        path = (std::filesystem::path(testing::TempDir()) / ("stream_" + test + (f.ogg ? ".ogg" : ".wav"))).string();
        const auto s = Signal(int64_t(3.2 * f.rate), f.channels, f.rate);  // many chunks long
        if (f.ogg)
            ASSERT_TRUE(testing_support::WriteOggVorbis(path, s, f.channels, f.rate));
        else
            WriteWav(path, s, f.channels, f.rate);
        whole = AudioClip::Load(path);
        ASSERT_TRUE(whole);
        streamed = AudioClip::Stream(path);
        ASSERT_TRUE(streamed);
    }
    void TearDown() override { std::filesystem::remove(path); }

    std::string path;
    AudioClipPtr whole, streamed;
};

TEST_P(StreamedClip, GivesTheWholeDecodesSamplesInOrderAndAfterJumps) {
    EXPECT_TRUE(streamed->IsStreamed());
    EXPECT_EQ(streamed->Samples(), nullptr);
    ASSERT_EQ(streamed->Frames(), whole->Frames());
    ASSERT_EQ(streamed->Channels(), whole->Channels());
    EXPECT_EQ(streamed->SampleRate(), whole->SampleRate());
    const int channels = whole->Channels();
    AudioStream stream(streamed->OpenReader());
    for (int64_t k = 0; k < whole->Frames(); ++k)
        for (int c = 0; c < channels; ++c)
            ASSERT_EQ(stream.FrameAt(k)[c], whole->Samples()[k * channels + c]) << "frame " << k;
    // Jumps back and forth (a loop start, a seek far ahead, the frames around the end).
    std::mt19937 random(3);
    std::uniform_int_distribution<int64_t> any(0, whole->Frames() - 1);
    for (int i = 0; i < 60; ++i) {
        const int64_t from = any(random);
        for (int64_t k = from; k < std::min(from + 5000, whole->Frames()); k += 7)
            for (int c = 0; c < channels; ++c)
                ASSERT_EQ(stream.FrameAt(k)[c], whole->Samples()[k * channels + c]) << "frame " << k << " after a jump";
    }
    EXPECT_GT(stream.Seeks(), 30);
}

// What a stream holds is its window and the edges, fixed at creation: the same for a clip of
// three seconds as for one of an hour.
TEST_P(StreamedClip, HoldsAFixedWindowNotTheClip) {
    AudioStream stream(streamed->OpenReader());
    const size_t held = stream.HeldBytes();
    EXPECT_LE(held, size_t(AudioStream::kKeepFrames + AudioStream::kChunkFrames + 2 * AudioStream::kEdgeFrames) *
                        size_t(whole->Channels()) * sizeof(float));
    for (int64_t k = 0; k < whole->Frames(); k += 3) stream.FrameAt(k);
    EXPECT_EQ(stream.HeldBytes(), held);
    EXPECT_LT(held * 10, size_t(whole->Frames()) * size_t(whole->Channels()) * sizeof(float));
    EXPECT_GE(stream.Chunks(), whole->Frames() / AudioStream::kChunkFrames);
}

// Two voices on one streamed clip, handed over the way the music loops (the second scheduled
// to start at the loop end from before the loop start, both gliding across), at pitch 1 and at
// a pitch that interpolates: sample for sample what the decoded clip gives.
TEST_P(StreamedClip, PlaysLikeTheDecodedClipAcrossALoopHandOver) {
    for (const float pitch : {1.0f, 1.23f}) {
        SCOPED_TRACE(pitch);
        auto render = [&](const AudioClipPtr& clip) {
            AudioMixer mixer(AudioMixer::Options{.volumeRampFrames = 0});
            const int a = mixer.AcquireVoice(), b = mixer.AcquireVoice();
            for (int v : {a, b}) {
                mixer.SetClip(v, clip);
                mixer.SetPitch(v, pitch);
            }
            EXPECT_EQ(mixer.StreamOf(a) != nullptr, clip->IsStreamed());
            mixer.SetTime(a, 0.25);
            mixer.Play(a);
            mixer.SetTime(b, 0.5);  // the loop start, less the lead
            mixer.SetVolume(b, 0.5f);
            mixer.PlayScheduled(b, 1.5);
            std::vector<float> out(size_t(3.0 * AudioMixer::kSampleRate) * 2);
            for (size_t at = 0; at < out.size() / 2; at += 480) {
                if (at == size_t(1.6 * AudioMixer::kSampleRate)) mixer.SetVolume(a, 0.0f);  // the hand-over
                mixer.Mix(out.data() + at * 2, int(std::min<size_t>(480, out.size() / 2 - at)));
            }
            return out;
        };
        const std::vector<float> expected = render(whole), got = render(streamed);
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], expected[i]) << "output sample " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, StreamedClip,
                         testing::Values(Format{"wav_stereo", false, 2, 48000}, Format{"wav_mono_22k", false, 1, 22050},
                                         Format{"ogg_stereo", true, 2, 48000}, Format{"ogg_mono_22k", true, 1, 22050}),
                         [](const testing::TestParamInfo<Format>& info) { return std::string(info.param.name); });

// A streamed clip whose file went away meanwhile: an error naming the file, and the voice is
// silent, never reading freed or missing memory.
TEST(StreamedClip, AFileThatVanishedPlaysSilenceWithAnError) {
    const std::string path = (std::filesystem::path(testing::TempDir()) / "stream_vanished.wav").string();
    WriteWav(path, Signal(48000, 2, 48000), 2, 48000);
    const AudioClipPtr clip = AudioClip::Stream(path);
    ASSERT_TRUE(clip);
    std::filesystem::remove(path);
    testing_support::LogCapture log;
    AudioMixer mixer;
    const int voice = mixer.AcquireVoice();
    mixer.SetClip(voice, clip);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "stream_vanished.wav")) << log.Dump();
    mixer.Play(voice);
    std::vector<float> out(1024 * 2, 1.0f);
    mixer.Mix(out.data(), 1024);
    for (float v : out) ASSERT_EQ(v, 0.0f);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(AudioClip::Stream(path), nullptr);
}

}  // namespace
