/*
 * Checks a mixer by feeding it clips whose output can be worked out by hand and examining the
 * samples that Mix writes. A test starts voices, pulls frames through Render and then asks
 * ActiveVoices or IsLoopPlaying, so time passes in a test just as far as it mixes. Level checks on
 * loops first render past the fade of kRampFrames. The last test runs Mix on a second thread and
 * relies on the replaced operator new below, which shares its two counters with that test.
 */
#include "platform/sdl/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <thread>

// Counts heap allocations made by the thread that has switched counting on, so a test can
// prove that mixing never allocates.
namespace {
// One copy per thread, so allocations by the game thread or the test framework stay out of the
// count while the audio thread measures itself.
thread_local bool countAllocations = false;
std::atomic<int> countedAllocations{0};
}  // namespace

// Replaces the global allocator for the whole test binary; the standard array form forwards here,
// so it is counted as well. malloc(0) may return null, hence the request for at least one byte:
// null can then mean failure alone.
void* operator new(std::size_t size) {
    if (countAllocations) ++countedAllocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
// Kept out of line: inlined into a delete-expression, the compiler would see new paired with free.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
// Compilers may call this sized form instead of the plain one, so both have to hand malloc's
// memory back to free.
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using eng::AudioClip;
using eng::Mixer;

constexpr int kRate = 44100;
// Length of the gain ramp in frames, valid for mixers that run at kRate. Tests render twice this
// many to be well past a fade.
const int kRampFrames = int(std::lround(Mixer::kRampSeconds * kRate));

AudioClip Constant(float value, int frames, int rate = kRate) {
    return AudioClip{"constant", rate, std::vector<float>(size_t(frames), value)};
}

// Sample i holds i * step, so an output value tells which clip position it came from: 100 frames
// at 0.005 run from 0 to 0.495.
AudioClip Ramp(int frames, float step, int rate = kRate) {
    AudioClip clip{"ramp", rate, {}};
    for (int i = 0; i < frames; ++i) clip.samples.push_back(float(i) * step);
    return clip;
}

// A full-scale square wave: the loudest thing a clip can hold.
AudioClip Square(int frames, int period) {
    AudioClip clip{"square", kRate, {}};
    // With a period of 200, samples 0-99 are +1 and 100-199 are -1. No sample is zero, so the sign
    // can be compared at each position.
    for (int i = 0; i < frames; ++i) clip.samples.push_back(i % period < period / 2 ? 1.f : -1.f);
    return clip;
}

// Mixes `frames` frames and returns the left channel, checking it equals the right one.
std::vector<float> Render(Mixer& mixer, int frames) {
    // 123 lies far outside the audio range, so a frame that Mix failed to write cannot pass for
    // silence or sound.
    std::vector<float> stereo(size_t(2 * frames), 123.f);
    mixer.Mix(stereo.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) {
        EXPECT_EQ(stereo[size_t(2 * i)], stereo[size_t(2 * i + 1)]) << "frame " << i;
        left.push_back(stereo[size_t(2 * i)]);
    }
    return left;
}

// A click shows up as one large difference between neighbours. Fewer than two samples give 0.
float LargestStep(const std::vector<float>& samples) {
    float largest = 0.f;
    for (size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

TEST(MixerOneShot, PlaysOnceThenEndsByItself) {
    Mixer mixer;
    const AudioClip clip = Constant(0.5f, 1000);
    ASSERT_TRUE(mixer.PlayOnce(clip));
    EXPECT_EQ(mixer.ActiveVoices(), 1);
    const std::vector<float> out = Render(mixer, 3000);
    // The exact count also proves that a one-shot starts at full gain on its first frame, unlike a
    // loop, which fades in.
    EXPECT_EQ(std::count(out.begin(), out.begin() + 1000, 0.5f), 1000);
    EXPECT_TRUE(std::all_of(out.begin() + 1000, out.end(), [](float s) { return s == 0.f; }));
    // Mix itself gives the voice back once the clip runs out; no stop call is involved.
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(MixerOneShot, SilenceOverwritesWhateverWasInTheBuffer) {
    Mixer mixer;
    const std::vector<float> out = Render(mixer, 256);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.f; }));
}

// A clip needs both samples and a sample rate. PlayLoop reports a refusal with 0, which is
// therefore never the id of a running loop.
TEST(MixerOneShot, EmptyClipsAreRefused) {
    Mixer mixer;
    const AudioClip empty{"empty", kRate, {}};
    const AudioClip noRate{"no rate", 0, {0.5f}};
    EXPECT_FALSE(mixer.PlayOnce(empty));
    EXPECT_FALSE(mixer.PlayOnce(noRate));
    EXPECT_EQ(mixer.PlayLoop(empty), 0);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(MixerLoop, RepeatsUntilStopped) {
    Mixer mixer;
    const AudioClip clip = Ramp(100, 0.005f);
    const int id = mixer.PlayLoop(clip);
    ASSERT_NE(id, 0);
    const std::vector<float> out = Render(mixer, 20000);
    // Starts after the fade-in, whose changing gain would make two passes through the 100-frame
    // clip differ.
    for (int i = kRampFrames; i + 100 < 20000; ++i) ASSERT_FLOAT_EQ(out[size_t(i)], out[size_t(i + 100)]) << i;
    // Frame 19999 falls on clip position 99, the last one: 99 * 0.005 = 0.495.
    EXPECT_FLOAT_EQ(out[19999], 0.495f);
    EXPECT_TRUE(mixer.IsLoopPlaying(id));
    EXPECT_EQ(mixer.ActiveVoices(), 1);

    mixer.StopLoop(id);
    // The id counts as stopped at once, before any mixing; the voice is checked after the frames
    // that let its fade finish.
    EXPECT_FALSE(mixer.IsLoopPlaying(id));
    Render(mixer, kRampFrames + 2);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
    const std::vector<float> after = Render(mixer, 1000);
    EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](float s) { return s == 0.f; }));
}

TEST(MixerLoop, StopFadesOutWithoutAClick) {
    Mixer mixer;
    const AudioClip clip = Constant(1.f, 50);
    const int id = mixer.PlayLoop(clip, 0.8f);
    Render(mixer, 2 * kRampFrames);
    mixer.StopLoop(id);
    const std::vector<float> tail = Render(mixer, kRampFrames + 2);
    EXPECT_NEAR(tail.front(), 0.8f, 0.01f);
    // A straight fade from 0.8 to 0 moves by 0.8 / kRampFrames per frame, and 0.001 is tolerance.
    // A hard cut would be a single step of 0.8. The constant clip adds no steps of its own where
    // it wraps.
    EXPECT_LT(LargestStep(tail), 0.8f / float(kRampFrames) + 0.001f);
    EXPECT_EQ(tail.back(), 0.f);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(MixerLoop, StartsWithAShortFadeIn) {
    Mixer mixer;
    const AudioClip clip = Constant(0.8f, 64);
    mixer.PlayLoop(clip);
    const std::vector<float> out = Render(mixer, 2 * kRampFrames);
    EXPECT_EQ(out[0], 0.f);
    EXPECT_LT(LargestStep(out), 0.01f);
    EXPECT_FLOAT_EQ(out.back(), 0.8f);
}

TEST(MixerLoop, IdsAreDistinctAndUnknownIdsAreIgnored) {
    Mixer mixer;
    const AudioClip clip = Constant(0.1f, 64);
    const int first = mixer.PlayLoop(clip);
    const int second = mixer.PlayLoop(clip);
    EXPECT_NE(first, 0);
    EXPECT_NE(second, 0);
    EXPECT_NE(first, second);
    // Neither 0 nor an id that matches no loop may disturb the two that are playing.
    mixer.StopLoop(0);
    mixer.StopLoop(first + second + 100);
    mixer.SetLoopGain(first + second + 100, 0.f);
    EXPECT_TRUE(mixer.IsLoopPlaying(first));
    EXPECT_TRUE(mixer.IsLoopPlaying(second));
    EXPECT_FALSE(mixer.IsLoopPlaying(0));
    mixer.StopLoop(first);
    Render(mixer, kRampFrames + 2);
    EXPECT_FALSE(mixer.IsLoopPlaying(first));
    EXPECT_TRUE(mixer.IsLoopPlaying(second));
    EXPECT_EQ(mixer.ActiveVoices(), 1);
}

// The expected level is 0.5 * voiceGain * masterGain, except that a negative or NaN gain counts as
// zero.
struct GainCase {
    float voiceGain;
    float masterGain;
    float expected;  // output for a clip holding 0.5
};

class MixerGain : public ::testing::TestWithParam<GainCase> {};

TEST_P(MixerGain, ScalesOneShotsAndLoops) {
    const GainCase& c = GetParam();
    const AudioClip clip = Constant(0.5f, 10000);
    for (bool loop : {false, true}) {
        Mixer mixer;
        mixer.SetMasterGain(c.masterGain);
        if (loop) {
            mixer.PlayLoop(clip, c.voiceGain);
        } else {
            mixer.PlayOnce(clip, c.voiceGain);
        }
        // Reads the last of 2000 frames because a loop has to finish its fade-in before it reaches
        // the expected level.
        EXPECT_NEAR(Render(mixer, 2000).back(), c.expected, 1e-5f) << (loop ? "loop" : "one-shot");
    }
}

INSTANTIATE_TEST_SUITE_P(Mixer, MixerGain,
                         ::testing::Values(GainCase{1.f, 1.f, 0.5f}, GainCase{0.5f, 1.f, 0.25f},
                                           GainCase{0.5f, 0.5f, 0.125f}, GainCase{1.f, 0.f, 0.f},
                                           GainCase{0.f, 1.f, 0.f}, GainCase{-1.f, 1.f, 0.f},
                                           GainCase{NAN, 1.f, 0.f}, GainCase{1.f, NAN, 0.f}));

TEST(MixerGainChange, LoopGainGlidesToTheNewLevel) {
    Mixer mixer;
    const AudioClip clip = Constant(0.5f, 100);
    const int id = mixer.PlayLoop(clip);
    Render(mixer, 2 * kRampFrames);
    // The output has to travel from 0.5 to 0.5 * 0.2 = 0.1. Applied at once, that would be a step
    // of 0.4, far over the 0.01 allowed below.
    mixer.SetLoopGain(id, 0.2f);
    const std::vector<float> out = Render(mixer, 2 * kRampFrames);
    EXPECT_LT(LargestStep(out), 0.01f);
    EXPECT_FLOAT_EQ(out.back(), 0.1f);
    mixer.SetMasterGain(0.5f);
    EXPECT_FLOAT_EQ(mixer.MasterGain(), 0.5f);
    EXPECT_FLOAT_EQ(Render(mixer, 2 * kRampFrames).back(), 0.05f);
}

TEST(MixerLimiter, ThirtyTwoLoudVoicesStayWithinFullScaleWithoutWrapping) {
    Mixer mixer;
    const AudioClip clip = Square(20000, 200);
    // All voices run in phase, so their plain sum would be kVoiceCount times full scale. Limiting
    // must bring that into range while keeping the sign of the wave.
    for (int i = 0; i < Mixer::kVoiceCount; ++i) ASSERT_TRUE(mixer.PlayOnce(clip));
    const std::vector<float> out = Render(mixer, 20000);
    float peak = 0.f;
    for (size_t i = 0; i < out.size(); ++i) {
        ASSERT_LE(std::abs(out[i]), 1.f) << i;
        ASSERT_EQ(out[i] > 0.f, clip.samples[i] > 0.f) << "sign flipped at " << i;
        peak = std::max(peak, std::abs(out[i]));
    }
    // Without a lower bound, a mixer that simply muted loud passages would pass the checks above.
    EXPECT_GT(peak, 0.5f) << "limited to near silence";
}

TEST(MixerLimiter, SixteenBitOutputNeverWraps) {
    Mixer mixer;
    const AudioClip clip = Square(4000, 200);
    for (int i = 0; i < Mixer::kVoiceCount; ++i) mixer.PlayOnce(clip);
    std::vector<int16_t> out(2 * 4000);
    mixer.Mix(out.data(), 4000);
    for (size_t i = 0; i < 4000; ++i) {
        // A sum beyond the 16-bit range that wrapped round would come out with the opposite sign.
        ASSERT_EQ(out[2 * i] > 0, clip.samples[i] > 0.f) << "wrapped at " << i;
        ASSERT_EQ(out[2 * i], out[2 * i + 1]);
    }
}

TEST(MixerLimiter, LetsQuietSoundsThroughAgainAfterALoudBurst) {
    Mixer mixer;
    const AudioClip loud = Square(4410, 200);
    for (int i = 0; i < Mixer::kVoiceCount; ++i) mixer.PlayOnce(loud);
    // The burst lasts 4410 frames, a tenth of this second. The rest gives the limiter time to
    // recover before the quiet clip starts.
    Render(mixer, kRate);
    const AudioClip quiet = Constant(0.5f, 1000);
    mixer.PlayOnce(quiet);
    EXPECT_NEAR(Render(mixer, 10).back(), 0.5f, 0.005f);
}

TEST(MixerSixteenBit, MatchesTheFloatOutput) {
    Mixer mixer;
    const AudioClip clip = Constant(0.5f, 3000);
    mixer.PlayOnce(clip);
    std::vector<int16_t> out(2 * 3000, 7);
    mixer.Mix(out.data(), 3000);
    // Half of full scale: 0.5 * 32767 = 16383.5 rounds to 16384, and 0.5 * 32768 gives the same.
    EXPECT_EQ(out[0], 16384);
    EXPECT_EQ(out[2 * 2999 + 1], 16384);
    // The clip ended with the previous block, so this one must overwrite the old samples with
    // zeros.
    mixer.Mix(out.data(), 10);
    EXPECT_EQ(out[0], 0);
}

class MixerFull : public ::testing::Test {
protected:
    // Every voice holds a one-shot of constant 1.0 at gain (i + 1) / 1000, so the output
    // sum shows which voice was given up.
    void FillWithOneShots() {
        for (int i = 0; i < Mixer::kVoiceCount; ++i) ASSERT_TRUE(mixer.PlayOnce(ones, float(i + 1) / 1000.f));
    }
    // The sum of 1 to kVoiceCount, over 1000. With 32 voices that is 528 / 1000 = 0.528, low
    // enough to come through the limiter unchanged.
    static float SumOfGains() { return float(Mixer::kVoiceCount * (Mixer::kVoiceCount + 1) / 2) / 1000.f; }

    Mixer mixer;
    // Far longer than these tests render, so a voice goes missing by being replaced, not by
    // reaching its end.
    const AudioClip ones = Constant(1.f, 50000);
};

TEST_F(MixerFull, NewOneShotReplacesTheOldestOneShot) {
    FillWithOneShots();
    EXPECT_NEAR(Render(mixer, 10).back(), SumOfGains(), 1e-5f);
    ASSERT_TRUE(mixer.PlayOnce(ones, 0.1f));
    EXPECT_EQ(mixer.ActiveVoices(), Mixer::kVoiceCount);
    EXPECT_NEAR(Render(mixer, 10).back(), SumOfGains() - 0.001f + 0.1f, 1e-5f);
    ASSERT_TRUE(mixer.PlayOnce(ones, 0.1f));
    // The two oldest voices, with gains 0.001 and 0.002, are gone by now, and two of 0.1 have
    // taken their places.
    EXPECT_NEAR(Render(mixer, 10).back(), SumOfGains() - 0.003f + 0.2f, 1e-5f);
}

TEST_F(MixerFull, LoopTakesTheOldestOneShotsVoice) {
    FillWithOneShots();
    const int id = mixer.PlayLoop(ones, 0.1f);
    EXPECT_NE(id, 0);
    EXPECT_EQ(mixer.ActiveVoices(), Mixer::kVoiceCount);
    EXPECT_NEAR(Render(mixer, 2 * kRampFrames).back(), SumOfGains() - 0.001f + 0.1f, 1e-5f);
}

TEST_F(MixerFull, LoopsAreNeverStolen) {
    std::vector<int> ids;
    for (int i = 0; i < Mixer::kVoiceCount; ++i) ids.push_back(mixer.PlayLoop(ones, 0.01f));
    EXPECT_FALSE(mixer.PlayOnce(ones));
    EXPECT_EQ(mixer.PlayLoop(ones), 0);
    for (int id : ids) EXPECT_TRUE(mixer.IsLoopPlaying(id));
    mixer.StopAll();
    // No Mix call comes in between: StopAll frees the voices immediately, where StopLoop needs
    // frames for its fade.
    EXPECT_EQ(mixer.ActiveVoices(), 0);
    EXPECT_TRUE(mixer.PlayOnce(ones));
}

struct RateCase {
    int clipRate;
    int outputRate;
    int clipFrames;
};

class MixerResampling : public ::testing::TestWithParam<RateCase> {};

TEST_P(MixerResampling, KeepsTheClipsDuration) {
    const RateCase& c = GetParam();
    Mixer mixer(c.outputRate);
    const AudioClip clip = Constant(0.5f, c.clipFrames, c.clipRate);
    mixer.PlayOnce(clip);
    // Three seconds outlast each clip in the table, the longest being one second, so the voice
    // must also have ended.
    const std::vector<float> out = Render(mixer, 3 * c.outputRate);
    const auto sounding = std::count_if(out.begin(), out.end(), [](float s) { return s != 0.f; });
    const double expected = double(c.clipFrames) * c.outputRate / c.clipRate;
    // The duration need not be a whole number of frames: 30001 frames at 44100 played at 22050
    // last 15000.5.
    EXPECT_NEAR(double(sounding), expected, 1.0);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

INSTANTIATE_TEST_SUITE_P(Mixer, MixerResampling,
                         ::testing::Values(RateCase{44100, 44100, 44100}, RateCase{22050, 44100, 22050},
                                           RateCase{44100, 48000, 44100}, RateCase{48000, 44100, 48000},
                                           RateCase{44100, 22050, 30001}));

TEST(MixerResamplingShape, InterpolatesBetweenSamplesAndAroundTheLoop) {
    Mixer mixer(44100);
    const AudioClip clip = Ramp(100, 0.005f, 22050);
    mixer.PlayLoop(clip);
    const std::vector<float> out = Render(mixer, 1000);
    // At half the output rate, 100 clip frames fill 200 output frames and the slope halves to
    // 0.0025. Frame 3 of a period lies between samples 0.005 and 0.010, giving 0.0075.
    for (int i = kRampFrames; i < 1000; ++i) {
        const int inPeriod = i % 200;
        // Half-way between the last sample (0.495) and the first (0) on the way round.
        const float expected = inPeriod == 199 ? 0.2475f : float(inPeriod) * 0.0025f;
        ASSERT_NEAR(out[size_t(i)], expected, 1e-5f) << i;
    }
}

TEST(MixerThreads, GameThreadChangesVoicesWhileTheAudioThreadMixesWithoutAllocating) {
    Mixer mixer;
    const AudioClip shot = Square(3000, 90);
    const AudioClip music = Square(7000, 300);
    std::atomic<bool> running{true};
    std::atomic<int> blocks{0};
    std::atomic<bool> outOfRange{false};
    std::thread audio([&] {
        // Both buffers are allocated before counting starts, which leaves the Mix calls as what is
        // measured.
        std::vector<float> buffer(2 * 512);
        std::vector<int16_t> pcm(2 * 512);
        countAllocations = true;
        while (running) {
            mixer.Mix(buffer.data(), 512);
            mixer.Mix(pcm.data(), 512);
            // Written as a negated comparison so that NaN, which fails any comparison, is caught
            // too.
            if (std::any_of(buffer.begin(), buffer.end(), [](float s) { return !(std::abs(s) <= 1.f); })) outOfRange = true;
            ++blocks;
        }
        countAllocations = false;
    });
    // Runs on past 2000 rounds if needed, until 50 blocks were mixed, so the two threads really
    // overlap even if the audio thread starts late.
    for (int round = 0; round < 2000 || blocks < 50; ++round) {
        mixer.PlayOnce(shot, 0.5f);
        const int id = mixer.PlayLoop(music, 0.3f);
        mixer.SetLoopGain(id, 0.6f);
        mixer.SetMasterGain(round % 2 ? 0.5f : 1.f);
        // Each third round leaves its loop running. They pile up until StopAll, so later PlayLoop
        // calls can find no voice and pass 0 on to SetLoopGain and StopLoop.
        if (round % 3 != 0) mixer.StopLoop(id);
        if (round % 500 == 0) mixer.StopAll();
    }
    running = false;
    // Joining first means that the counters are final and that the mixing below happens on one
    // thread.
    audio.join();
    EXPECT_FALSE(outOfRange);
    EXPECT_EQ(countedAllocations.load(), 0) << "Mix allocated on the audio thread";
    mixer.StopAll();
    const std::vector<float> out = Render(mixer, 64);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.f; }));
}

}  // namespace
