/*
 * Measures synthesised sound effects instead of comparing them with recordings. One bank is built
 * on first use and shared read-only; Clip looks a sound up by name and Window cuts out a stretch
 * of time. Those samples go to Peak and Rms for loudness, Spectrum for the spread of energy, or
 * ToneLevel for a single frequency. Parameterised tests hold the clips to common limits, and the
 * tests after them check what makes each sound recognisable.
 */
#include "effects/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <ostream>
#include <span>
#include <string>

namespace {

using Span = std::span<const float>;
constexpr double kSynthRate = SoundSynth::kSampleRate;

const SoundSynth::Bank& Sounds() {
    // A function-local static is built at the first call, so one bank serves all the tests.
    static const SoundSynth::Bank bank = SoundSynth::BuildAll();
    return bank;
}

const eng::AudioClip& Clip(std::string_view name) {
    const eng::AudioClip* clip = Sounds().Find(name);
    EXPECT_NE(clip, nullptr) << name;
    // ASSERT cannot be used in a function that returns a value. The failure is recorded and
    // another clip returned, so the test goes on without following a null pointer.
    return clip != nullptr ? *clip : Sounds().click;
}

// The end is cut to the clip's length but the start is not, so fromSeconds must lie inside the
// clip and not after toSeconds. From 0.1 to 0.6 gives about 22050 samples.
Span Window(const eng::AudioClip& clip, double fromSeconds, double toSeconds) {
    const auto from = size_t(fromSeconds * kSynthRate);
    const auto to = std::min(clip.samples.size(), size_t(toSeconds * kSynthRate));
    return Span(clip.samples).subspan(from, to - from);
}

float Peak(Span samples) {
    float peak = 0.f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

double Rms(Span samples) {
    double sum = 0.0;
    for (float s : samples) sum += double(s) * s;
    // Dividing by at least 1 makes the level of an empty span 0 instead of NaN.
    return std::sqrt(sum / double(std::max<size_t>(1, samples.size())));
}

// Power per FFT bin of the Hann-windowed samples, zero-padded to a power of two.
struct Spectrum {
    std::vector<double> power;
    double binHz = 0.0;

    explicit Spectrum(Span samples) {
        // The transform needs a power of two: 22050 samples are padded to 32768, which makes a bin
        // 44100 / 32768 = 1.35 Hz wide.
        size_t size = 1;
        while (size < samples.size()) size *= 2;
        std::vector<std::complex<double>> bins(size);
        for (size_t i = 0; i < samples.size(); ++i) {
            // Tapers the samples to zero at both ends. An abrupt edge would smear energy over the
            // whole spectrum and spoil the band fractions.
            const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / double(samples.size()));
            bins[i] = samples[i] * hann;
        }
        Transform(bins);
        // For real input the upper half of the bins mirrors the lower, so half of them plus one
        // hold everything.
        for (size_t k = 0; k <= size / 2; ++k) power.push_back(std::norm(bins[k]));
        binHz = kSynthRate / double(size);
    }

    double DominantHz() const {
        // Skips bin 0, which holds the constant offset and not a pitch. The distance is still
        // taken from begin(), so it remains the bin number.
        const auto loudest = std::max_element(power.begin() + 1, power.end());
        return double(loudest - power.begin()) * binHz;
    }

    // The share of total power in bins under hz, from 0 to 1. The samples must not be entirely
    // silent, as the total is the divisor.
    double FractionBelow(double hz) const {
        double below = 0.0, total = 0.0;
        for (size_t k = 0; k < power.size(); ++k) {
            total += power[k];
            if (double(k) * binHz < hz) below += power[k];
        }
        return below / total;
    }

private:
    // In-place iterative radix-2 transform.
    static void Transform(std::vector<std::complex<double>>& a) {
        const size_t n = a.size();
        // Reorders the input so the passes below can work in place. j counts in bit-reversed
        // order: for n = 8, i = 1, 2, 3 give j = 4, 2, 6. Swapping just when i < j keeps a pair
        // from being swapped back.
        for (size_t i = 1, j = 0; i < n; ++i) {
            size_t bit = n >> 1;
            for (; j & bit; bit >>= 1) j ^= bit;
            j ^= bit;
            if (i < j) std::swap(a[i], a[j]);
        }
        // Each pass joins neighbouring transforms of half the length into one of full length,
        // until a single one covers all n bins.
        for (size_t length = 2; length <= n; length <<= 1) {
            const auto turn = std::polar(1.0, -2.0 * std::numbers::pi / double(length));
            for (size_t start = 0; start < n; start += length) {
                std::complex<double> w = 1.0;
                for (size_t k = 0; k < length / 2; ++k) {
                    const auto even = a[start + k];
                    const auto odd = a[start + k + length / 2] * w;
                    a[start + k] = even + odd;
                    a[start + k + length / 2] = even - odd;
                    w *= turn;
                }
            }
        }
    }
};

// Strength of one frequency in the samples, relative to a full-scale sine (1.0).
double ToneLevel(Span samples, double rate, double hz) {
    // Correlates the samples with a rotating unit vector at hz, which need not fall on an FFT bin.
    std::complex<double> sum = 0.0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += double(samples[i]) * std::polar(1.0, -2.0 * std::numbers::pi * hz * double(i) / rate);
    }
    // A sine of amplitude A adds up to about A * N / 2, so this factor returns A.
    return 2.0 * std::abs(sum) / double(samples.size());
}

struct ClipCase {
    std::string name;
    double minSeconds;
    double maxSeconds;
    double soundsWithinSeconds;  // reaches a quarter of its peak this soon: the attack
};

// GoogleTest finds this by overload and prints the name in failure messages instead of the raw
// bytes of the struct.
void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.name; }

const ClipCase kClipCases[] = {
    {"whistle", 0.6, 0.9, 0.03}, {"kick", 0.12, 0.18, 0.003}, {"hit", 0.25, 0.35, 0.005},
    {"cheer", 2.2, 2.8, 0.5},    {"win", 1.8, 2.2, 0.05},     {"click", 0.03, 0.05, 0.003},
    {"music", 8.0, 16.0, 0.1},
};

class EveryClip : public ::testing::TestWithParam<ClipCase> {};

TEST_P(EveryClip, HasItsNameRateLengthAndPeak) {
    const ClipCase& expected = GetParam();
    const eng::AudioClip& clip = Clip(expected.name);
    EXPECT_EQ(clip.name, expected.name);
    EXPECT_EQ(clip.sampleRate, 44100);
    ASSERT_FALSE(clip.samples.empty());
    EXPECT_GE(clip.Seconds(), expected.minSeconds);
    EXPECT_LE(clip.Seconds(), expected.maxSeconds);
    EXPECT_NEAR(Peak(clip.samples), SoundSynth::kPeak, 0.02);
    // Peak passes over NaN, because std::max keeps its first argument when the comparison fails,
    // so bad samples need a check of their own.
    EXPECT_TRUE(std::all_of(clip.samples.begin(), clip.samples.end(), [](float s) { return std::isfinite(s); }));
}

TEST_P(EveryClip, AttacksQuickly) {
    const ClipCase& expected = GetParam();
    const eng::AudioClip& clip = Clip(expected.name);
    const auto sounding = std::find_if(clip.samples.begin(), clip.samples.end(),
                                       [](float s) { return std::abs(s) >= 0.25f * SoundSynth::kPeak; });
    ASSERT_NE(sounding, clip.samples.end());
    // The limit is an index turned into seconds: 0.003 s allows about 132 samples.
    EXPECT_LE(double(sounding - clip.samples.begin()) / kSynthRate, expected.soundsWithinSeconds);
}

INSTANTIATE_TEST_SUITE_P(Sounds, EveryClip, ::testing::ValuesIn(kClipCases),
                         [](const auto& info) { return info.param.name; });

// Music is absent from this list: it loops, and its ends must join at full level instead of
// falling silent.
class OneShotClip : public ::testing::TestWithParam<std::string> {};

TEST_P(OneShotClip, StartsAndEndsInSilence) {
    const eng::AudioClip& clip = Clip(GetParam());
    // Must stop the test if it fails, since first() and last() below require that many samples to
    // exist.
    ASSERT_GT(clip.samples.size(), 100u);
    const Span samples(clip.samples);
    EXPECT_LT(Peak(samples.first(3)), 0.01f) << "click at the start";
    EXPECT_LT(Peak(samples.last(3)), 0.01f) << "click at the end";
    EXPECT_LT(Peak(samples.last(44)), 0.05f) << "tail cut off";
}

INSTANTIATE_TEST_SUITE_P(Sounds, OneShotClip, ::testing::Values("whistle", "kick", "hit", "cheer", "win", "click"));

TEST(SoundBank, NamesEverySoundOnceAndFindsOnlyThose) {
    const auto all = Sounds().All();
    ASSERT_EQ(all.size(), 7u);
    for (const eng::AudioClip* clip : all) {
        // Compares addresses, so if two clips shared a name, Find could return just one of them
        // and the other would fail.
        EXPECT_EQ(Sounds().Find(clip->name), clip);
    }
    EXPECT_EQ(Sounds().Find("trumpet"), nullptr);
    EXPECT_EQ(Sounds().Find(""), nullptr);
}

TEST(SoundBank, EveryBuildIsIdentical) {
    const std::pair<const char*, std::function<eng::AudioClip()>> builders[] = {
        {"whistle", SoundSynth::Whistle}, {"kick", SoundSynth::Kick}, {"hit", SoundSynth::Hit},
        {"cheer", SoundSynth::Cheer},     {"win", SoundSynth::Win},   {"click", SoundSynth::Click},
        {"music", SoundSynth::Music},
    };
    for (const auto& [name, build] : builders) {
        // Exact equality of floats: any randomness in a builder has to restart identically, with
        // nothing carried over from an earlier build.
        EXPECT_EQ(build().samples, Clip(name).samples) << name;
    }
}

TEST(Whistle, SoundsBetweenTwoAndFourKilohertz) {
    const Spectrum spectrum(Window(Clip("whistle"), 0.1, 0.6));
    EXPECT_GE(spectrum.DominantHz(), 2000.0);
    EXPECT_LE(spectrum.DominantHz(), 4000.0);
}

TEST(Whistle, TrillsFasterThanTwentyTimesASecond) {
    // The level in 1 ms steps: the pea's trill shows as a strong wobble of 20-60 Hz.
    const Span sustained = Window(Clip("whistle"), 0.1, 0.6);
    // 44 samples are about 1 ms, so the level curve has roughly 1002 values a second, ample for
    // the 150 Hz searched below.
    constexpr size_t kStep = 44;
    std::vector<float> level;
    for (size_t i = 0; i + kStep <= sustained.size(); i += kStep) level.push_back(float(Rms(sustained.subspan(i, kStep))));
    const double mean = Rms(level);
    // Takes out the steady level, which would otherwise leak into the low frequencies and hide the
    // trill.
    for (float& l : level) l -= float(mean);
    const double envelopeRate = kSynthRate / double(kStep);
    double bestHz = 0.0, bestLevel = 0.0;
    for (double hz = 5.0; hz <= 150.0; hz += 1.0) {
        const double strength = ToneLevel(level, envelopeRate, hz);
        if (strength > bestLevel) bestHz = hz, bestLevel = strength;
    }
    EXPECT_GE(bestHz, 20.0);
    EXPECT_LE(bestHz, 60.0);
    // ToneLevel returns an amplitude, so the wobble must swing by more than a fifth of the average
    // level.
    EXPECT_GT(bestLevel, 0.2 * mean) << "the trill is too shallow to hear";
}

TEST(Thuds, TackleIsMostlyBelowThreeHundredHertz) {
    EXPECT_GT(Spectrum(Clip("hit").samples).FractionBelow(300.0), 0.6);
}

TEST(Thuds, KickIsALowThumpWithABrightSlapAtTheStart) {
    const eng::AudioClip& kick = Clip("kick");
    EXPECT_GT(Spectrum(kick.samples).FractionBelow(300.0), 0.4);
    // The slap is bright and over at once; the thump that follows is all low.
    const double brightAtFirst = 1.0 - Spectrum(Window(kick, 0.0, 0.01)).FractionBelow(1000.0);
    // Both figures are shares of their own window's power, so the later one is not small merely
    // because the kick has grown quieter.
    const double brightLater = 1.0 - Spectrum(Window(kick, 0.03, 0.08)).FractionBelow(1000.0);
    EXPECT_GT(brightAtFirst, 0.1);
    EXPECT_LT(brightLater, 0.1 * brightAtFirst);
}

TEST(Cheer, SwellsThenFadesAway) {
    const eng::AudioClip& cheer = Clip("cheer");
    double loudest = 0.0, loudestAt = 0.0;
    // Windows of 0.1 s overlap by half, so a peak that straddles two steps is still seen whole.
    for (double t = 0.0; t + 0.1 <= cheer.Seconds(); t += 0.05) {
        const double rms = Rms(Window(cheer, t, t + 0.1));
        if (rms > loudest) loudest = rms, loudestAt = t;
    }
    EXPECT_GE(loudestAt, 0.4);
    EXPECT_LE(loudestAt, 1.5);
    EXPECT_LT(Rms(Window(cheer, 0.0, 0.1)), 0.5 * loudest);
    EXPECT_LT(Rms(Window(cheer, cheer.Seconds() - 0.3, cheer.Seconds())), 0.25 * loudest);
}

TEST(Cheer, SitsInTheBandOfVoices) {
    const Spectrum spectrum(Clip("cheer").samples);
    EXPECT_LT(spectrum.FractionBelow(150.0), 0.1);
    EXPECT_GT(spectrum.FractionBelow(4000.0), 0.8);
}

TEST(Fanfare, NotesEnterOneAfterAnotherIntoACMajorChord) {
    const eng::AudioClip& win = Clip("win");
    // Just the first note, middle C, should sound this early; by the second window the whole chord
    // is held.
    const Span opening = Window(win, 0.02, 0.12);
    const Span chord = Window(win, 0.9, 1.5);
    const double root = ToneLevel(chord, kSynthRate, 261.63);
    // E4, G4 and the low C3 (the top C5 would hide under middle C's second harmonic).
    for (double hz : {329.63, 392.0, 130.81}) {
        // Each level is compared with middle C in the same window, which keeps the overall
        // loudness out of the result.
        EXPECT_LT(ToneLevel(opening, kSynthRate, hz), 0.3 * ToneLevel(opening, kSynthRate, 261.63)) << hz << " Hz enters too early";
        EXPECT_GT(ToneLevel(chord, kSynthRate, hz), 0.3 * root) << hz << " Hz missing from the chord";
    }
}

TEST(Music, LoopSeamIsAsSmoothAsTheMusicAroundIt) {
    const std::vector<float>& s = Clip("music").samples;
    const size_t n = s.size();
    // How far each sample strays from a straight line through the two before it, wrapping
    // round the seam: a jump there would stand out against the 10 ms either side of it.
    const auto strayAt = [&](size_t i) { return std::abs(s[i] - (2.f * s[(i + n - 1) % n] - s[(i + n - 2) % n])); };
    constexpr size_t kAround = 441;
    float around = 0.f;
    // Covers samples 2 to 440 after the seam and the last 439 before it. Samples 0 and 1 are left
    // out as the two whose prediction reaches across the seam; they are what is being judged.
    for (size_t d = 2; d < kAround; ++d) around = std::max({around, strayAt(d), strayAt(n + 1 - d)});
    EXPECT_LE(strayAt(0), around);
    EXPECT_LE(strayAt(1), around);
}

TEST(Music, DoesNotFadeAtTheSeam) {
    const eng::AudioClip& music = Clip("music");
    const double whole = Rms(music.samples);
    // A clip that faded in or out would leave an audible dip on each pass of the loop.
    EXPECT_GT(Rms(Window(music, 0.0, 0.05)), 0.25 * whole);
    EXPECT_GT(Rms(Window(music, music.Seconds() - 0.05, music.Seconds())), 0.25 * whole);
}

TEST(Music, CarriesBassAndTreble) {
    const Spectrum spectrum(Window(Clip("music"), 0.0, 4.0));
    const double bass = spectrum.FractionBelow(250.0);
    EXPECT_GT(bass, 0.1);
    EXPECT_GT(1.0 - spectrum.FractionBelow(500.0), 0.1);
}

}  // namespace
