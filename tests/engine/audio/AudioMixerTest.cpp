/*
 * Checks the mixer's output sample by sample without an audio device. The tests acquire a voice,
 * give it a clip built here, start it and pull frames through Render, which calls Mix on the
 * test's own thread and so moves the audio clock by exactly the frames asked for. Ramps show which
 * clip frame was heard, constants show gain, and sines show pitch and interpolation error. SetClip
 * comes before Play or SetTime, because a clip change stops and rewinds the voice. Getters answer
 * at once, while a change is heard from the next Mix on; the last test moves mixing to a second
 * thread.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "engine/audio/AudioVoice.h"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioMixer;

constexpr int kRate = AudioMixer::kSampleRate;
// This is 2 to the power 21, so dividing a ramp's whole numbers by it is exact in a float and
// tests can compare samples with ==. Two seconds at 48 kHz end at 96000 / 2097152, about 0.046.
constexpr float kRampScale = 2097152.0f;  // keeps two seconds of ramp well below full scale

// A mono ramp 1, 2, 3, ... scaled small, so every output sample tells which input it came from.
AudioClipPtr Ramp(int frames, int rate = kRate) {
    std::vector<float> s{};
    s.resize(size_t(frames));
    // Counting from 1 keeps the first sample off zero; otherwise FirstSound would report a ramp
    // one frame late.
    for (int i = 0; i < frames; ++i) s[size_t(i)] = float(i + 1) / kRampScale;
    return std::make_shared<AudioClip>("ramp", rate, 1, std::move(s));
}

// The length counts frames, not floats: 100 frames in stereo take 200 values, the same value left
// and right.
AudioClipPtr Constant(int frames, float value, int channels = 1, int rate = kRate) {
    return std::make_shared<AudioClip>("dc", rate, channels, std::vector<float>(size_t(frames * channels), value));
}

// The peak is 0.5 and the first sample is exactly zero. A length that is not whole is cut: 0.05 s
// at 22050 Hz is 1102.5, so 1102 samples.
AudioClipPtr Sine(double hz, double seconds, int rate) {
    std::vector<float> s(size_t(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = float(0.5 * std::sin(2 * M_PI * hz * double(i) / rate));
    return std::make_shared<AudioClip>("sine", rate, 1, std::move(s));
}

// Frame n sits at indices 2n (left) and 2n + 1 (right). The accessors do no range check, so a test
// must render at least the frames it reads.
struct Rendered {
    std::vector<float> samples;  // interleaved stereo
    float L(int64_t frame) const { return samples[size_t(frame) * 2]; }
    float R(int64_t frame) const { return samples[size_t(frame) * 2 + 1]; }
    int64_t Frames() const { return int64_t(samples.size() / 2); }
    // First frame whose left sample is not zero, or -1.
    int64_t FirstSound() const {
        // The comparison with zero is exact, so even the ramp's tiny first sample, 1 / 2097152,
        // counts as sound.
        for (int64_t i = 0; i < Frames(); ++i)
            if (L(i) != 0) return i;
        return -1;
    }
};

// Mixes `frames` frames in buffers of `block` (the device's callback size).
Rendered Render(AudioMixer& mixer, int frames, int block = 512) {
    Rendered r;
    r.samples.resize(size_t(frames) * 2);
    for (int done = 0; done < frames; done += block) {
        // The last buffer may be shorter: 4000 frames become seven buffers of 512 and one of 416.
        // Mixing a full last buffer would overrun the vector and put the clock ahead of what the
        // test expects.
        int n = std::min(block, frames - done);
        mixer.Mix(r.samples.data() + size_t(done) * 2, n);
    }
    return r;
}

AudioMixer::Options Exact() {
    AudioMixer::Options o;
    // With no glide, a volume change holds from the next mixed frame, which the exact comparisons
    // rely on.
    o.volumeRampFrames = 0;
    return o;
}

TEST(AudioMixer, PitchOneOnA48kClipReproducesItsSamplesExactly) {
    AudioMixer mixer(Exact());
    const int v = mixer.AcquireVoice();
    mixer.SetClip(v, Ramp(3000));
    mixer.Play(v);
    // The extra 1000 frames run past the clip's end, to show silence there and that the clock
    // keeps counting once the voice has finished.
    Rendered out = Render(mixer, 4000);
    for (int i = 0; i < 3000; ++i) {
        ASSERT_EQ(out.L(i), float(i + 1) / kRampScale) << i;
        ASSERT_EQ(out.R(i), out.L(i));
    }
    EXPECT_EQ(out.L(3000), 0.0f);
    EXPECT_FALSE(mixer.IsPlaying(v));
    EXPECT_EQ(mixer.Time(v), 0.0);  // rewound at the end
    EXPECT_DOUBLE_EQ(mixer.DspTime(), 4000.0 / kRate);
}

TEST(AudioMixer, ScheduledStartsLandOnTheirExactFrame) {
    struct Case {
        const char* name;
        double startSeconds;
        int64_t expectedFrame;
    };
    // Render uses buffers of 512, so frame 1300 lies 276 frames into the third buffer and frame
    // 1024 opens it. A start that could only fall on a buffer's edge would fail the first case.
    const Case cases[] = {
        {"inside a later buffer", 1300.0 / kRate, 1300},
        {"on a buffer boundary", 1024.0 / kRate, 1024},
        {"first frame", 0.0, 0},
        {"rounded to the nearest frame", 777.4 / kRate, 777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioMixer mixer(Exact());
        const int v = mixer.AcquireVoice();
        mixer.SetClip(v, Ramp(100));
        mixer.PlayScheduled(v, c.startSeconds);
        // A scheduled voice already counts as playing while it waits for its start.
        EXPECT_TRUE(mixer.IsPlaying(v));
        Rendered out = Render(mixer, 2048);
        EXPECT_EQ(out.FirstSound(), c.expectedFrame);
        // For the start at 777.4 the leftover 0.4 frame is dropped, not turned into a shifted
        // read: an interpolated first sample would differ from the ramp's 1.
        EXPECT_EQ(out.L(c.expectedFrame), 1.0f / kRampScale);  // the clip's first sample, whole
    }
}

TEST(AudioMixer, AStartScheduledInThePastBeginsWithTheNextBuffer) {
    AudioMixer mixer(Exact());
    // Moves the clock to frame 1000, so that the start requested below lies in the past.
    Render(mixer, 1000);
    const int v = mixer.AcquireVoice();
    mixer.SetClip(v, Ramp(10));
    mixer.PlayScheduled(v, 0.001);  // frame 48, long gone
    Rendered out = Render(mixer, 16);
    EXPECT_EQ(out.FirstSound(), 0);
}

TEST(AudioMixer, PitchResamplesInTimeAndFrequency) {
    struct Case {
        const char* name;
        int clipRate;
        float pitch;
        double expectedSeconds;  // of output for one second of clip
        double expectedHz;       // of a 300 Hz sine in the clip
    };
    // Output lasts clip seconds / pitch and sounds at 300 Hz times pitch. At pitch 1.5 one second
    // becomes 0.667 s at 450 Hz. The clip's own rate must cancel out, or the 22.05 kHz clip would
    // last about 0.46 s.
    const Case cases[] = {
        {"pitch 2", kRate, 2.0f, 0.5, 600},
        {"pitch 0.5", kRate, 0.5f, 2.0, 150},
        {"22.05 kHz clip at pitch 1", 22050, 1.0f, 1.0, 300},
        {"44.1 kHz clip at pitch 1.5", 44100, 1.5f, 1.0 / 1.5, 450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioMixer mixer(Exact());
        const int v = mixer.AcquireVoice();
        mixer.SetClip(v, Sine(300, 1.0, c.clipRate));
        mixer.SetPitch(v, c.pitch);
        mixer.Play(v);
        // The 2.5 s outlast the longest case, 2 s at pitch 0.5, so the end of the sound falls
        // inside the buffer.
        Rendered out = Render(mixer, int(kRate * 2.5));
        int64_t last = -1, crossings = 0;
        for (int64_t i = 1; i < out.Frames(); ++i) {
            if (out.L(i) != 0) last = i;
            // Counts upward zero crossings, one per cycle: about 300 whatever the pitch, hence 300
            // / 0.5 s = 600 Hz in the first case. Being off by one crossing there costs 2 Hz,
            // within the tolerance of 2.5.
            if (out.L(i - 1) < 0 && out.L(i) >= 0) ++crossings;
        }
        EXPECT_NEAR(double(last) / kRate, c.expectedSeconds, 0.001);
        EXPECT_NEAR(double(crossings) / c.expectedSeconds, c.expectedHz, 2.5);
        EXPECT_FALSE(mixer.IsPlaying(v));
    }
}

TEST(AudioMixer, ResamplingKeepsASineClean) {
    // A 1 kHz sine at 44.1 kHz played at pitch 1.1: the cubic interpolator's error stays far
    // below audibility on tonal material.
    AudioMixer mixer(Exact());
    const int v = mixer.AcquireVoice();
    mixer.SetClip(v, Sine(1000, 0.5, 44100));
    mixer.SetPitch(v, 1.1f);
    mixer.Play(v);
    // Each output frame steps 44100 * 1.1 / 48000, about 1.0106 clip frames. These 4800 frames use
    // some 4851 of the clip's 22050, so its end does not enter the comparison.
    Rendered out = Render(mixer, 4800);
    const double hz = 1000 * 1.1;
    double worst = 0;
    for (int i = 0; i < 4800; ++i) {
        double expected = 0.5 * std::sin(2 * M_PI * hz * i / kRate);
        worst = std::max(worst, std::fabs(out.L(i) - expected));
    }
    EXPECT_LT(worst, 0.002);  // better than -48 dB below the tone
}

TEST(AudioMixer, LoopingWrapsSeamlessly) {
    AudioMixer mixer(Exact());
    const int v = mixer.AcquireVoice();
    mixer.SetClip(v, Ramp(300));
    mixer.SetLoop(v, true);
    mixer.Play(v);
    Rendered out = Render(mixer, 1000);
    // Frame 299 holds the ramp's 300 and frame 300 must hold 1 again, with no gap or repeated
    // sample. After 1000 frames three passes are done and 100 frames of the fourth, which is the
    // time checked below.
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(out.L(i), float(i % 300 + 1) / kRampScale) << i;
    EXPECT_TRUE(mixer.IsPlaying(v));
    EXPECT_NEAR(mixer.Time(v), 100.0 / kRate, 1e-9);
}

TEST(AudioMixer, PositionIsReadableAndSettable) {
    AudioMixer mixer(Exact());
    const int v = mixer.AcquireVoice();
    mixer.SetClip(v, Ramp(kRate * 2));
    // Set while stopped: read back at once, and Play starts there.
    mixer.SetTime(v, 0.5);
    EXPECT_DOUBLE_EQ(mixer.Time(v), 0.5);
    mixer.Play(v);
    EXPECT_DOUBLE_EQ(mixer.Time(v), 0.5);
    Rendered out = Render(mixer, 480);
    // Half a second is clip frame 24000 counted from zero, and the ramp counts from one, so the
    // value is 24001.
    EXPECT_EQ(out.L(0), float(kRate / 2 + 1) / kRampScale);
    EXPECT_DOUBLE_EQ(mixer.Time(v), 0.51);
    // Set while playing: jumps.
    mixer.SetTime(v, 1.5);
    EXPECT_TRUE(mixer.IsPlaying(v));
    EXPECT_DOUBLE_EQ(mixer.Time(v), 1.5);
    out = Render(mixer, 10);
    EXPECT_EQ(out.L(0), float(kRate * 3 / 2 + 1) / kRampScale);
    // The next start begins at the position set since the last one (a music player is moved
    // and scheduled while its previous pass may still be sounding); without a new SetTime,
    // Play on a playing voice restarts it.
    mixer.Play(v);
    out = Render(mixer, 10);
    EXPECT_EQ(out.L(0), float(kRate * 3 / 2 + 1) / kRampScale);
    mixer.Play(v);
    out = Render(mixer, 10);
    EXPECT_EQ(out.L(0), 1.0f / kRampScale);
    // Stop rewinds.
    mixer.Stop(v);
    EXPECT_FALSE(mixer.IsPlaying(v));
    EXPECT_EQ(mixer.Time(v), 0.0);
    EXPECT_EQ(Render(mixer, 10).FirstSound(), -1);
}

TEST(AudioMixer, AClipChangeStopsAndRewinds) {
    AudioMixer mixer(Exact());
    const int v = mixer.AcquireVoice();
    mixer.SetClip(v, Ramp(1000));
    mixer.Play(v);
    Render(mixer, 100);
    // The new clip has the same length and content, so the stop and rewind come from the call
    // itself, not from a difference in the audio.
    mixer.SetClip(v, Ramp(1000));
    EXPECT_FALSE(mixer.IsPlaying(v));
    EXPECT_EQ(mixer.Time(v), 0.0);
    EXPECT_EQ(Render(mixer, 100).FirstSound(), -1);
}

TEST(AudioMixer, VoicesAddUpUnderTheMasterVolume) {
    AudioMixer mixer(Exact());
    const int a = mixer.AcquireVoice(), b = mixer.AcquireVoice();
    mixer.SetClip(a, Constant(100, 0.25f));
    // The mono voice gives 0.25 on both sides and the stereo one 0.5 * 0.5 = 0.25. Their sum of
    // 0.5, halved by the master volume, is 0.25.
    mixer.SetClip(b, Constant(100, 0.5f, 2));
    mixer.SetVolume(b, 0.5f);
    mixer.Play(a);
    mixer.Play(b);
    mixer.SetMasterVolume(0.5f);
    Rendered out = Render(mixer, 10);
    EXPECT_FLOAT_EQ(out.L(5), (0.25f + 0.25f) * 0.5f);
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 0.5f);
    mixer.SetMasterVolume(0);
    // Both clips still have 90 frames left here, so the silence can come only from the master
    // volume.
    EXPECT_EQ(Render(mixer, 10).FirstSound(), -1);
}

TEST(AudioMixer, ALoudPileUpIsLimitedInsteadOfClippedAndRecovers) {
    AudioMixer mixer(Exact());
    std::vector<int> voices;
    for (int i = 0; i < 3; ++i) {
        voices.push_back(mixer.AcquireVoice());
        mixer.SetClip(voices.back(), Constant(4800, 0.5f, 2));  // 0.1 s each, 1.5 together
        mixer.Play(voices.back());
    }
    Rendered loud = Render(mixer, 4800);
    for (int64_t i = 0; i < loud.Frames(); ++i) ASSERT_LE(std::fabs(loud.L(i)), AudioMixer::kCeiling + 1e-6f) << i;
    // The sum of 1.5 must be held at the ceiling, not pushed well below it: too strong a limiter
    // would pass the loop above and fail here.
    EXPECT_NEAR(loud.L(4799), AudioMixer::kCeiling, 1e-4f);
    // Alone again, one voice comes back to its own level within a second.
    mixer.SetClip(voices[0], Constant(48000, 0.5f));
    mixer.Play(voices[0]);
    Rendered after = Render(mixer, 48000);
    // The gain reduction outlives the loud voices and carries into later Mix calls, so the first
    // frame is still below 0.5. The last one equals 0.5 exactly, which means no reduction is left.
    EXPECT_LT(after.L(0), 0.5f);
    EXPECT_EQ(after.L(47999), 0.5f);
}

TEST(AudioMixer, VolumeChangesOfASoundingVoiceGlideWithoutAStep) {
    AudioMixer::Options options;
    options.volumeRampFrames = 64;
    AudioMixer mixer(options);
    const int v = mixer.AcquireVoice();
    mixer.SetClip(v, Constant(kRate, 1.0f));
    mixer.Play(v);
    // The voice must already be sounding for the glide to apply; a voice not yet heard takes a new
    // volume without one.
    Render(mixer, 100);
    mixer.SetVolume(v, 0.0f);
    Rendered out = Render(mixer, 100);
    for (int i = 1; i < 64; ++i) {
        EXPECT_LT(out.L(i), out.L(i - 1));
        // A fall from 1 to 0 over 64 frames may drop by 1/64, about 0.0156, per frame. Frame 63,
        // the 64th, has to reach zero.
        EXPECT_LE(out.L(i - 1) - out.L(i), 1.0f / 64 + 1e-5f);
    }
    EXPECT_EQ(out.L(63), 0.0f);
    EXPECT_EQ(out.L(99), 0.0f);
}

TEST(AudioMixer, AVoiceThatStartsLaterEntersAtItsOwnVolume) {
    // No glide from an old gain for a voice nobody hears yet (a scheduled start).
    AudioMixer mixer;  // default glide
    const int v = mixer.AcquireVoice();
    mixer.SetClip(v, Constant(1000, 1.0f));
    mixer.SetVolume(v, 0.0f);
    mixer.PlayScheduled(v, 200.0 / kRate);
    Render(mixer, 100);
    mixer.SetVolume(v, 0.5f);
    Rendered out = Render(mixer, 400);
    // 100 frames are already mixed, so the start at frame 200 lands on frame 100 of this render. A
    // glide up from the old volume of 0 would make that frame quieter than 0.5.
    EXPECT_EQ(out.FirstSound(), 100);
    EXPECT_FLOAT_EQ(out.L(100), 0.5f);
}

TEST(AudioMixer, ReleasedClipsAreFreedOnlyOnceTheAudioSideHasLeftThem) {
    AudioMixer mixer(Exact());
    const int v = mixer.AcquireVoice();
    std::weak_ptr<const AudioClip> watch;
    {
        // The test's own reference ends with this scope, so afterwards the weak pointer tells
        // whether the mixer's side still holds the clip.
        auto clip = Ramp(100);
        watch = clip;
        mixer.SetClip(v, clip);
        mixer.Play(v);
    }
    Render(mixer, 10);
    mixer.SetClip(v, nullptr);
    mixer.Collect();
    EXPECT_FALSE(watch.expired());  // the change has not reached the audio side yet
    Render(mixer, 10);
    mixer.Collect();
    EXPECT_TRUE(watch.expired());
}

TEST(AudioMixer, RunsOutOfVoicesQuietly) {
    AudioMixer mixer;
    std::vector<engine::AudioVoice> voices;
    // The voices need a shared pointer, but the mixer lives on the stack, so the deleter does
    // nothing. The mixer is declared first and is therefore destroyed after the voices that use
    // it.
    auto shared = std::shared_ptr<AudioMixer>(&mixer, [](AudioMixer*) {});
    for (int i = 0; i < AudioMixer::kMaxVoices; ++i) voices.emplace_back(shared);
    EXPECT_EQ(mixer.VoicesInUse(), AudioMixer::kMaxVoices);
    engine::AudioVoice extra(shared);
    EXPECT_FALSE(extra.IsValid());
    // A voice that got no slot must accept calls and do nothing, so callers need not test IsValid
    // before playing.
    extra.SetClip(Ramp(10));
    extra.Play();
    EXPECT_FALSE(extra.IsPlaying());
    voices.pop_back();
    EXPECT_EQ(mixer.VoicesInUse(), AudioMixer::kMaxVoices - 1);
}

TEST(AudioMixer, AFullCommandRingIsHandedOverWithoutLosingChanges) {
    AudioMixer::Options options = Exact();
    options.commandCapacity = 16;
    AudioMixer mixer(options);
    const int v = mixer.AcquireVoice();
    mixer.SetClip(v, Constant(100, 0.5f));
    // With SetClip and Play this makes 103 changes for a ring of 16, and no Mix runs in between to
    // empty it. The final 0.5 needs the clip, the last volume of 1.0 and the Play to have arrived
    // in order.
    for (int i = 0; i <= 100; ++i) mixer.SetVolume(v, float(i) / 100);
    mixer.Play(v);
    EXPECT_FLOAT_EQ(Render(mixer, 4).L(0), 0.5f);
}

TEST(AudioMixer, MainThreadChangesWhileAnotherThreadMixes) {
    // The device's situation: one thread mixes continuously while the main thread plays, stops
    // and swaps clips. Nothing may crash, and the audio clock must keep counting.
    auto mixer = std::make_shared<AudioMixer>();
    // The mixing thread never pauses, so a full ring only needs a moment's patience.
    mixer->SetQueueFullHandler([] { std::this_thread::yield(); });
    std::atomic<bool> done{false};
    std::thread audio([&] {
        float buffer[256 * 2];
        while (!done.load()) mixer->Mix(buffer, 256);
    });
    std::vector<AudioClipPtr> clips = {Ramp(500), Constant(2000, 0.1f, 2), Sine(440, 0.05, 22050)};
    {
        // The voices live in an inner scope so that they give back their slots before VoicesInUse
        // is checked at the end.
        std::vector<engine::AudioVoice> voices;
        for (int i = 0; i < 12; ++i) voices.emplace_back(mixer);
        for (int round = 0; round < 4000; ++round) {
            auto& voice = voices[size_t(round % 12)];
            voice.SetClip(clips[size_t(round % 3)]);
            // Runs through seven pitches from 0.5 to 2.0 in steps of 0.25.
            voice.SetPitch(0.5f + float(round % 7) * 0.25f);
            if (round % 5 == 0) voice.PlayScheduled(mixer->DspTime() + 0.001);
            else voice.Play();
            if (round % 11 == 0) voice.Stop();
            voice.SetTime(0.001);
            (void)voice.IsPlaying();
            (void)voice.Time();
            mixer->Collect();
            // The new voice is acquired before the old one is released, so 13 slots are taken for
            // a moment while the other thread mixes.
            if (round % 500 == 0) voices[size_t(round % 12)] = engine::AudioVoice(mixer);
        }
    }
    // Waits until the count moves once more after the voices are gone; a stalled clock would hang
    // the test here.
    const uint64_t before = mixer->MixedFrames();
    while (mixer->MixedFrames() == before) std::this_thread::yield();
    // Must come before join, since the mixing thread leaves its loop only when it sees this flag.
    done = true;
    audio.join();
    EXPECT_EQ(mixer->VoicesInUse(), 0);
}

}  // namespace
