#include "effects/SoundSynth.h"

#include "engine/Random.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <span>

namespace {

using Samples = std::vector<float>;

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kRate = SoundSynth::kSampleRate;
// Harmonics above this are dropped so bright tones do not alias.
constexpr double kHighestPartialHz = 18000.0;

constexpr double kSamplePeriod = 1.0 / kRate;

long SampleCount(double seconds) { return std::lround(seconds * kRate); }
double TimeOf(long index) { return double(index) * kSamplePeriod; }
double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// ---- Oscillators ----------------------------------------------------------------------------

// Phases are counted in turns (1 = one full cycle).

// Taylor series of sin, accurate to double precision for |x| <= pi; only used to fill the table.
constexpr double TaylorSine(double x) {
    double term = x, sum = x;
    for (int n = 1; n < 24; ++n) {
        term *= -x * x / double((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

constexpr size_t kSineTableSize = 4096;
constexpr auto kSineTable = [] {
    std::array<float, kSineTableSize + 1> table{};
    for (size_t i = 0; i <= kSineTableSize; ++i) {
        const double x = kTwoPi * double(i) / double(kSineTableSize);
        table[i] = float(TaylorSine(x > kPi ? x - kTwoPi : x));
    }
    return table;
}();

// Sine read from a table with linear interpolation: accurate to about 3e-7 and many times
// cheaper than std::sin, which keeps the whole bank's synthesis short at start-up.
inline float Sine(double turns) {
    const double position = (turns - std::floor(turns)) * double(kSineTableSize);
    const size_t index = std::min(size_t(position), kSineTableSize - 1);
    const float fraction = float(position - double(index));
    return kSineTable[index] + (kSineTable[index + 1] - kSineTable[index]) * fraction;
}

float Cosine(double turns) { return Sine(turns + 0.25); }

// ---- Envelopes -------------------------------------------------------------------------------

// Smooth rise from 0 to 1 over `seconds`; starting at exactly 0 keeps onsets click-free.
double Attack(double t, double seconds) {
    if (t >= seconds) return 1.0;
    if (t <= 0.0) return 0.0;
    const double x = t / seconds;
    return x * x * (3.0 - 2.0 * x);
}

// Raised-cosine fall from 1 to 0 over `seconds`, starting `t` = 0.
double Release(double t, double seconds) {
    if (t <= 0.0) return 1.0;
    if (t >= seconds) return 0.0;
    return 0.5 + 0.5 * Cosine(0.5 * t / seconds);
}

double Decay(double t, double seconds) { return std::exp(-t / seconds); }

// How long an exponential decay takes to fall by 60 dB, where a sound may stop without a click.
double RingSeconds(double decaySeconds) { return 6.9 * decaySeconds; }

// The same exponential decay, stepped one sample at a time without calling exp.
class Decayer {
public:
    explicit Decayer(double seconds) : factor_(std::exp(-1.0 / (seconds * kRate))) {}
    // The level at the current sample; each call moves on by one sample.
    double Next() {
        const double current = level_;
        level_ *= factor_;
        return current;
    }

private:
    double factor_;
    double level_ = 1.0;
};

// ---- Sources and filters ---------------------------------------------------------------------

// White noise from a fixed seed, so every run synthesises the very same clips.
class Noise {
public:
    explicit Noise(uint64_t seed) : random_(seed) {}
    float Next() { return random_.Range(-1.f, 1.f); }
    float Range(float a, float b) { return random_.Range(a, b); }
    double Phase() { return random_.Value(); }  // a starting phase, in turns

private:
    eng::Random random_;
};

// Second-order filter section with the usual cookbook coefficients.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };

    Biquad(Kind kind, double hz, double q) {
        const double w0 = kTwoPi * hz * kSamplePeriod;
        const double cosW = std::cos(w0);
        const double alpha = std::sin(w0) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        switch (kind) {
            case Kind::LowPass: SetFeedForward((1 - cosW) / 2, 1 - cosW, (1 - cosW) / 2, a0); break;
            case Kind::HighPass: SetFeedForward((1 + cosW) / 2, -(1 + cosW), (1 + cosW) / 2, a0); break;
            case Kind::BandPass: SetFeedForward(alpha, 0.0, -alpha, a0); break;  // 0 dB at the peak
        }
        a1 = -2.0 * cosW / a0;
        a2 = (1.0 - alpha) / a0;
    }

    float Process(float x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return float(y);
    }

private:
    void SetFeedForward(double c0, double c1, double c2, double a0) {
        b0 = c0 / a0;
        b1 = c1 / a0;
        b2 = c2 / a0;
    }

    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;
};

Biquad LowPass(double hz, double q = 0.707) { return {Biquad::Kind::LowPass, hz, q}; }
Biquad HighPass(double hz, double q = 0.707) { return {Biquad::Kind::HighPass, hz, q}; }
Biquad BandPass(double hz, double q) { return {Biquad::Kind::BandPass, hz, q}; }

// The leading partials of `amps` (fundamental first) that stay clear of aliasing at `hz`.
std::span<const float> AudiblePartials(std::span<const float> amps, double hz) {
    return amps.first(std::min(amps.size(), size_t(kHighestPartialHz / hz)));
}

// Sum of sine partials k = 1, 2, ... at `phase`, weighted by `amps`. One sine and cosine per
// sample, the rest by the recurrence sin((k+2)x) = 2cos(2x) sin(kx) - sin((k-2)x), run as two
// independent chains (odd and even partials) so they overlap in the processor.
float Harmonics(double phase, std::span<const float> amps) {
    const double sine = Sine(phase), cosine = Cosine(phase);
    const double twoCosDouble = 2.0 * (2.0 * cosine * cosine - 1.0);
    double oddPrevious = -sine, odd = sine;               // sin(-x), sin(x)
    double evenPrevious = 0.0, even = 2.0 * sine * cosine;  // sin(0), sin(2x)
    double sum = 0.0;
    size_t k = 0;
    for (; k + 1 < amps.size(); k += 2) {
        sum += amps[k] * odd + amps[k + 1] * even;
        const double nextOdd = twoCosDouble * odd - oddPrevious;
        const double nextEven = twoCosDouble * even - evenPrevious;
        oddPrevious = odd;
        odd = nextOdd;
        evenPrevious = even;
        even = nextEven;
    }
    if (k < amps.size()) sum += amps[k] * odd;
    return float(sum);
}

// Band-limited sawtooth step correction (polyBLEP), for `phase` in [0, 1).
double PolyBlep(double phase, double step) {
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - step) {
        const double x = (phase - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

// ---- Writing into a clip ---------------------------------------------------------------------

// A clip being built. A looping clip wraps whatever runs past its end round to its start, so
// the loop sounds exactly as it would when played back to back.
class Track {
public:
    Track(long length, bool loops) : samples_(size_t(length)), loops_(loops) {}

    void Add(long index, double value) {
        assert(index >= 0);
        if (index >= Length()) {
            if (!loops_) return;
            index %= Length();
        }
        samples_[size_t(index)] += float(value);
    }
    // Adds a rendered sound starting at `start`.
    void Stamp(long start, const Samples& sound, double gain) {
        for (size_t i = 0; i < sound.size(); ++i) Add(start + long(i), gain * sound[i]);
    }
    long Length() const { return long(samples_.size()); }
    // How many of `count` samples from `start` on are kept; the rest would fall off the end.
    long Room(long start, long count) const { return loops_ ? count : std::clamp(Length() - start, 0L, count); }
    Samples& Data() { return samples_; }

private:
    Samples samples_;
    bool loops_;
};

// A sine whose pitch falls exponentially from `startHz` to `endHz`: kick drums, boots, bodies.
struct Thump {
    double startHz;
    double endHz;
    double sweepSeconds;
    double decaySeconds;
};

void AddThump(Track& track, long start, const Thump& thump, double gain) {
    Decayer sweep(thump.sweepSeconds), decay(thump.decaySeconds);
    double phase = 0.0;
    const long count = track.Room(start, SampleCount(RingSeconds(thump.decaySeconds)));
    for (long i = 0; i < count; ++i) {
        const double hz = thump.endHz + (thump.startHz - thump.endHz) * sweep.Next();
        phase += hz * kSamplePeriod;
        track.Add(start + i, gain * Sine(phase) * decay.Next());
    }
}

// Filtered noise with an exponential decay: slaps, snares, hats, claps, the crunch of a tackle.
struct Burst {
    Biquad filter;
    double decaySeconds;
};

void AddBurst(Track& track, long start, Burst burst, double gain, Noise& noise) {
    Decayer decay(burst.decaySeconds);
    const long count = track.Room(start, SampleCount(RingSeconds(burst.decaySeconds)));
    for (long i = 0; i < count; ++i) {
        track.Add(start + i, gain * decay.Next() * burst.filter.Process(noise.Next()));
    }
}

// A pitched note with a fixed spectrum and an attack-decay-sustain-release envelope.
struct Timbre {
    std::array<float, 8> harmonics;
    double attackSeconds;
    double decaySeconds;   // time constant of the fall from the attack peak to `sustain`
    double sustain;
    double releaseSeconds;
    double vibratoDepth;   // fraction of the pitch, fading in over the note's first quarter second
};

void AddTone(Track& track, long start, double seconds, double hz, const Timbre& timbre, double gain) {
    constexpr double kVibratoHz = 5.5;
    const auto partials = AudiblePartials(timbre.harmonics, hz * (1.0 + timbre.vibratoDepth));
    Decayer decay(timbre.decaySeconds);
    double phase = 0.0;
    const long count = SampleCount(seconds + timbre.releaseSeconds);
    for (long i = 0; i < count; ++i) {
        const double t = TimeOf(i);
        const double vibrato = timbre.vibratoDepth > 0.0 ? timbre.vibratoDepth * Attack(t, 0.25) * Sine(kVibratoHz * t) : 0.0;
        phase += hz * (1.0 + vibrato) * kSamplePeriod;
        const double level = timbre.sustain + (1.0 - timbre.sustain) * decay.Next();
        const double envelope = Attack(t, timbre.attackSeconds) * level *
                                Release(t - seconds, timbre.releaseSeconds);
        track.Add(start + i, gain * envelope * Harmonics(phase, partials));
    }
}

// Renders a sound into a buffer of its own, to be stamped into a clip where it recurs.
template <class Draw>
Samples Render(double seconds, Draw draw) {
    Track sound(SampleCount(seconds), false);
    draw(sound);
    return std::move(sound.Data());
}

// Adds pitched notes, rendering each distinct note only once: a loop repeats its notes many
// times, and as every note starts from phase 0 a stamped copy equals a fresh rendering.
class NoteStamper {
public:
    void Add(Track& track, long start, double seconds, double hz, const Timbre& timbre, double gain) {
        const Key key{&timbre, hz, seconds};
        auto found = notes_.find(key);
        if (found == notes_.end()) {
            Samples note = Render(seconds + timbre.releaseSeconds,
                                  [&](Track& t) { AddTone(t, 0, seconds, hz, timbre, 1.0); });
            found = notes_.emplace(key, std::move(note)).first;
        }
        track.Stamp(start, found->second, gain);
    }

private:
    struct Key {
        const Timbre* timbre;
        double hz;
        double seconds;
        auto operator<=>(const Key&) const = default;
    };
    std::map<Key, Samples> notes_;
};

// ---- Finishing -------------------------------------------------------------------------------

void FadeEdges(Samples& samples, double inSeconds, double outSeconds) {
    const long length = long(samples.size());
    const long fadeIn = std::min(SampleCount(inSeconds), length);
    const long fadeOut = std::min(SampleCount(outSeconds), length);
    for (long i = 0; i < fadeIn; ++i) samples[size_t(i)] *= float(1.0 - Release(double(i), double(fadeIn)));
    for (long i = 0; i < fadeOut; ++i) {
        samples[size_t(length - 1 - i)] *= float(1.0 - Release(double(i), double(fadeOut)));
    }
}

void NormalisePeak(Samples& samples) {
    float peak = 0.f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    if (peak <= 0.f) return;
    const float scale = SoundSynth::kPeak / peak;
    for (float& s : samples) s *= scale;
}

eng::AudioClip MakeClip(std::string name, Samples samples) {
    NormalisePeak(samples);
    return eng::AudioClip{std::move(name), SoundSynth::kSampleRate, std::move(samples)};
}

// One-shot clips fade at both ends so they never start or stop with a click.
eng::AudioClip FinishOneShot(std::string name, Track& track, double fadeInSeconds, double fadeOutSeconds) {
    FadeEdges(track.Data(), fadeInSeconds, fadeOutSeconds);
    return MakeClip(std::move(name), std::move(track.Data()));
}

// ---- Crowd -----------------------------------------------------------------------------------

constexpr double kCheerSeconds = 2.5;

// The crowd swells over half a second, holds, then dies away to nothing by the clip's end.
double CheerSwell(double t) {
    constexpr double kRise = 0.5, kHoldUntil = 1.0;
    return Attack(t, kRise) * Release(t - kHoldUntil, kCheerSeconds - kHoldUntil);
}

// The broad roar under the voices: noise in two vocal bands, its strength drifting slowly.
void AddCrowdRoar(Track& track, Noise& noise) {
    Biquad low = BandPass(650, 0.6);
    Biquad high = BandPass(2100, 0.9);
    const double drift1 = noise.Phase(), drift2 = noise.Phase();
    for (long i = 0; i < track.Length(); ++i) {
        const double t = TimeOf(i);
        const double drift = 1.0 + 0.15 * (Sine(2.3 * t + drift1) + Sine(3.7 * t + drift2));
        const float white = noise.Next();
        track.Add(i, 0.9 * drift * (low.Process(white) + 0.5 * high.Process(white)));
    }
}

// Formant pair of a shouted vowel; each voice shouts one of them.
struct Vowel {
    double firstHz, firstQ, secondHz, secondQ;
};
constexpr std::array<Vowel, 3> kCrowdVowels = {{
    {800, 4, 1250, 6},  // "ah"
    {550, 4, 1800, 7},  // "eh"
    {480, 4, 900, 6},   // "oh"
}};

// One shouting voice: a band-limited sawtooth whose pitch arcs up and back like a "heyyy".
void AddShout(Samples& bus, Noise& noise) {
    // Pitch and level move slowly, so they are worked out once per this many samples; the
    // level glides linearly in between.
    constexpr long kControlPeriod = 32;
    const bool lowVoice = noise.Range(0.f, 1.f) < 0.5f;
    const double baseHz = lowVoice ? noise.Range(110, 190) : noise.Range(210, 420);
    const double onset = noise.Range(0.0f, 0.6f);
    const double seconds = noise.Range(0.6f, 1.7f);
    const double rise = noise.Range(0.06f, 0.25f);
    const double vibratoHz = noise.Range(4.5f, 7.0f);
    const float gain = noise.Range(0.4f, 1.0f);
    const auto level = [&](long n) {
        const double t = TimeOf(n);
        return gain * Attack(t, 0.06) * Release(t - 0.7 * seconds, 0.3 * seconds);
    };
    const long start = SampleCount(onset);
    const long count = std::min(long(bus.size()) - start, SampleCount(seconds));
    double phase = 0.0, step = 0.0, amplitude = 0.0, amplitudeStep = 0.0;
    for (long n = 0; n < count; ++n) {
        if (n % kControlPeriod == 0) {
            const double t = TimeOf(n);
            const double arc = 1.0 + rise * Sine(0.5 * t / seconds);
            step = baseHz * arc * (1.0 + 0.015 * Sine(vibratoHz * t)) * kSamplePeriod;
            amplitude = level(n);
            amplitudeStep = (level(n + kControlPeriod) - amplitude) / double(kControlPeriod);
        }
        phase += step;
        if (phase >= 1.0) phase -= 1.0;
        const double saw = 2.0 * phase - 1.0 - PolyBlep(phase, step);
        bus[size_t(start + n)] += float(amplitude * saw);
        amplitude += amplitudeStep;
    }
}

void AddCrowdVoices(Track& track, Noise& noise) {
    constexpr int kVoices = 48;
    std::array<Samples, kCrowdVowels.size()> buses;
    for (Samples& bus : buses) bus.assign(size_t(track.Length()), 0.f);
    for (int v = 0; v < kVoices; ++v) AddShout(buses[size_t(v) % buses.size()], noise);
    // Voices sharing a vowel share its formant filters, which keeps 48 voices cheap.
    for (size_t b = 0; b < buses.size(); ++b) {
        Biquad first = BandPass(kCrowdVowels[b].firstHz, kCrowdVowels[b].firstQ);
        Biquad second = BandPass(kCrowdVowels[b].secondHz, kCrowdVowels[b].secondQ);
        for (long i = 0; i < track.Length(); ++i) {
            const float source = buses[b][size_t(i)];
            track.Add(i, 0.25 * (first.Process(source) + 0.6 * second.Process(source)));
        }
    }
}

void AddClaps(Track& track, Noise& noise) {
    constexpr int kClaps = 30;
    for (int c = 0; c < kClaps; ++c) {
        const long start = SampleCount(noise.Range(0.25f, 2.0f));
        AddBurst(track, start, {BandPass(noise.Range(1100, 1900), 1.4), 0.008}, noise.Range(0.3f, 0.8f), noise);
    }
}

// ---- Fanfare ---------------------------------------------------------------------------------

struct BrassNote {
    double onset;
    double hz;
    double gain;
};

// Partial k falls as brightness^(k-1) / k: duller when soft, brassier at the blat.
void SetBrassPartials(std::span<float> amps, double brightness) {
    amps[0] = 1.f;
    for (size_t k = 1; k < amps.size(); ++k) amps[k] = amps[k - 1] * float(brightness * double(k) / double(k + 1));
}

// A brass note: the pitch scoops up into tune and the tone brightens at the attack ("blat"),
// with a second, softer player slightly out of tune for a section sound (equal levels would
// beat right down to silence).
void AddBrassNote(Track& track, const BrassNote& note, double endSeconds, double releaseSeconds) {
    constexpr int kPartials = 10;
    // The spectrum changes slowly, so it is worked out once per this many samples.
    constexpr long kControlPeriod = 32;
    constexpr std::array<double, 2> kDetune = {1.0, 1.0035};  // about 6 cents apart
    constexpr std::array<double, 2> kPlayerLevel = {1.0, 0.5};
    const double seconds = endSeconds - note.onset;
    const long start = SampleCount(note.onset);
    std::array<double, kDetune.size()> phases{};
    std::array<float, kPartials> amps{};
    const auto partials = AudiblePartials(amps, note.hz * 1.01);
    Decayer scoopDecay(0.03), blatDecay(0.15);
    const long count = SampleCount(seconds + releaseSeconds);
    for (long i = 0; i < count; ++i) {
        const double t = TimeOf(i);
        const double scoop = 1.0 - 0.03 * scoopDecay.Next();
        const double vibrato = 1.0 + 0.004 * Attack(t - 0.35, 0.3) * Sine(5.2 * t);
        const double blat = blatDecay.Next();
        if (i % kControlPeriod == 0) SetBrassPartials(amps, 0.45 + 0.45 * Attack(t, 0.03) * (0.7 + 0.3 * blat));
        double sum = 0.0;
        for (size_t p = 0; p < kDetune.size(); ++p) {
            phases[p] += note.hz * scoop * vibrato * kDetune[p] * kSamplePeriod;
            sum += kPlayerLevel[p] * Harmonics(phases[p], partials);
        }
        const double envelope = Attack(t, 0.03) * Release(t - seconds, releaseSeconds);
        track.Add(start + i, note.gain * envelope * sum);
    }
}

// ---- Music -----------------------------------------------------------------------------------

// 140 beats a minute makes every sixteenth a whole number of samples, so the bars line up
// exactly and the loop length is exact.
constexpr double kBeatsPerMinute = 140.0;
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 8;
constexpr long kSamplesPerBeat = long(kRate * 60.0 / kBeatsPerMinute);
constexpr double kBeatSeconds = 60.0 / kBeatsPerMinute;

long BeatSample(double beat) { return std::lround(beat * double(kSamplesPerBeat)); }

struct Chord {
    int bassNote;  // MIDI note of the root in the bass octave
    bool minor;
};
// C | G | Am | F | C | G | F | G, the last bar leading back into the first.
constexpr std::array<Chord, kBars> kProgression = {{
    {36, false}, {43, false}, {45, true}, {41, false}, {36, false}, {43, false}, {41, false}, {43, false},
}};

struct MelodyNote {
    double beat;
    double beats;
    int note;
};
// clang-format off
constexpr MelodyNote kMelody[] = {
    {0, 1, 76},  {1, 0.5, 79},  {1.5, 0.5, 76},  {2, 1, 72},    {3, 1, 76},     // C
    {4, 1, 74},  {5, 0.5, 71},  {5.5, 0.5, 74},  {6, 1.5, 79},  {7.5, 0.5, 74}, // G
    {8, 1, 72},  {9, 0.5, 76},  {9.5, 0.5, 72},  {10, 1, 69},   {11, 1, 72},    // Am
    {12, 0.5, 69}, {12.5, 0.5, 72}, {13, 1, 77}, {14, 1, 76},   {15, 1, 74},    // F
    {16, 1, 76}, {17, 0.5, 79}, {17.5, 0.5, 76}, {18, 1, 84},   {19, 1, 79},    // C
    {20, 1, 83}, {21, 0.5, 81}, {21.5, 0.5, 79}, {22, 1.5, 74}, {23.5, 0.5, 71}, // G
    {24, 1, 81}, {25, 0.5, 79}, {25.5, 0.5, 77}, {26, 1, 76},   {27, 1, 74},    // F
    {28, 1, 79}, {29, 0.5, 77}, {29.5, 0.5, 76}, {30, 1, 74},   {31, 0.5, 71}, {31.5, 0.5, 74}, // G
};
// clang-format on

constexpr Timbre kBassTimbre{{1.f, 0.5f, 0.3f, 0.15f, 0.08f}, 0.004, 0.12, 0.35, 0.02, 0.0};
constexpr Timbre kStabTimbre{{1.f, 0.f, 0.35f, 0.f, 0.18f, 0.f, 0.1f}, 0.002, 0.07, 0.15, 0.03, 0.0};
constexpr Timbre kLeadTimbre{{1.f, 0.35f, 0.18f, 0.1f, 0.05f}, 0.01, 0.3, 0.7, 0.05, 0.006};

void AddBassLine(Track& track, NoteStamper& notes) {
    // Octave-jumping eighths keep the bass bouncing and audible on small speakers.
    constexpr std::array<int, 8> kPattern = {0, 12, 7, 12, 0, 12, 7, 12};
    for (int bar = 0; bar < kBars; ++bar) {
        for (size_t eighth = 0; eighth < kPattern.size(); ++eighth) {
            const double beat = bar * kBeatsPerBar + 0.5 * double(eighth);
            const double hz = MidiToHz(kProgression[size_t(bar)].bassNote + kPattern[eighth]);
            notes.Add(track, BeatSample(beat), 0.42 * kBeatSeconds, hz, kBassTimbre, 0.32);
        }
    }
}

// Off-beat chord stabs; each chord tone is folded into one octave above middle C so the
// voices move by small steps from chord to chord.
void AddChordStabs(Track& track, NoteStamper& notes) {
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kProgression[size_t(bar)];
        const std::array<int, 3> intervals = {0, chord.minor ? 3 : 4, 7};
        for (int offBeat = 0; offBeat < kBeatsPerBar; ++offBeat) {
            const double beat = bar * kBeatsPerBar + offBeat + 0.5;
            for (int interval : intervals) {
                const int note = 60 + (chord.bassNote + interval - 60 + 120) % 12;
                notes.Add(track, BeatSample(beat), 0.22 * kBeatSeconds, MidiToHz(note), kStabTimbre, 0.1);
            }
        }
    }
}

void AddMelody(Track& track, NoteStamper& notes) {
    for (const MelodyNote& note : kMelody) {
        const double seconds = 0.9 * note.beats * kBeatSeconds;
        notes.Add(track, BeatSample(note.beat), seconds, MidiToHz(note.note), kLeadTimbre, 0.3);
    }
}

// Each drum sound is rendered once and repeated, as a drum machine would.
void AddDrums(Track& track, Noise& noise) {
    const auto burst = [&](Burst sound, double gain) {
        return Render(RingSeconds(sound.decaySeconds), [&](Track& t) { AddBurst(t, 0, sound, gain, noise); });
    };
    constexpr Thump kKickDrum{150, 48, 0.025, 0.12};
    const Samples kick = Render(RingSeconds(kKickDrum.decaySeconds), [&](Track& t) { AddThump(t, 0, kKickDrum, 0.4); });
    const Samples snare = Render(RingSeconds(0.07), [&](Track& t) {
        AddThump(t, 0, {210, 180, 0.02, 0.05}, 0.15);
        AddBurst(t, 0, {BandPass(1800, 0.7), 0.07}, 0.9, noise);
    });
    const Samples hat = burst({HighPass(7000), 0.025}, 0.3);
    const Samples tick = burst({HighPass(8000), 0.012}, 0.12);
    const Samples fill = burst({BandPass(2000, 0.8), 0.05}, 0.6);
    constexpr int kBeats = kBars * kBeatsPerBar;
    for (int beat = 0; beat < kBeats; ++beat) {
        track.Stamp(BeatSample(beat), kick, 1.0);
        if (beat % 2 == 1) track.Stamp(BeatSample(beat), snare, 1.0);
        track.Stamp(BeatSample(beat + 0.5), hat, 1.0);
        track.Stamp(BeatSample(beat + 0.25), tick, 1.0);
        track.Stamp(BeatSample(beat + 0.75), tick, 1.0);
    }
    // A short snare fill at the end of the loop announces the repeat.
    for (double beat : {kBeats - 0.75, kBeats - 0.5, kBeats - 0.25}) track.Stamp(BeatSample(beat), fill, 1.0);
}

}  // namespace

std::vector<const eng::AudioClip*> SoundSynth::Bank::All() const {
    return {&whistle, &kick, &hit, &cheer, &win, &click, &music};
}

const eng::AudioClip* SoundSynth::Bank::Find(std::string_view name) const {
    for (const eng::AudioClip* clip : All()) {
        if (clip->name == name) return clip;
    }
    return nullptr;
}

SoundSynth::Bank SoundSynth::BuildAll() {
    return Bank{Whistle(), Kick(), Hit(), Cheer(), Win(), Click(), Music()};
}

eng::AudioClip SoundSynth::Whistle() {
    constexpr double kSeconds = 0.75;
    constexpr double kPitchHz = 3150.0;
    Noise noise(0x5157);
    Biquad breath = BandPass(kPitchHz, 6.0);
    Track track(SampleCount(kSeconds), false);
    double phase = 0.0, trillPhase = 0.0;
    for (long i = 0; i < track.Length(); ++i) {
        const double t = TimeOf(i);
        // The pea's spin rate wanders a little, which keeps the trill from sounding mechanical.
        const double trillHz = 34.0 + 4.0 * Sine(1.7 * t);
        trillPhase += trillHz * kSamplePeriod;
        const double trill = 0.5 + 0.5 * Sine(trillPhase);
        // Each pass of the pea chokes the air: the tone dips in level and bends in pitch.
        const double glide = 1.0 - 0.06 * Decay(t, 0.02);
        const double hz = kPitchHz * glide * (1.0 + 0.03 * (trill - 0.5));
        phase += hz * kSamplePeriod;
        const double tone = Sine(phase) + 0.12 * Sine(2.0 * phase);
        const double air = 0.6 * breath.Process(noise.Next()) + 0.03 * noise.Next();
        const double level = 0.3 + 0.7 * (1.0 - trill);
        track.Add(i, Attack(t, 0.015) * level * (tone + air));
    }
    return FinishOneShot("whistle", track, 0.003, 0.06);
}

eng::AudioClip SoundSynth::Kick() {
    Noise noise(0x6B1C);
    Track track(SampleCount(0.15), false);
    AddThump(track, 0, {180, 55, 0.025, 0.045}, 1.0);
    AddThump(track, 0, {420, 420, 1.0, 0.015}, 0.3);  // the ball's leather ringing
    AddBurst(track, 0, {BandPass(2200, 1.2), 0.006}, 2.5, noise);
    return FinishOneShot("kick", track, 0.0015, 0.02);
}

eng::AudioClip SoundSynth::Hit() {
    Noise noise(0x7AC1);
    Track track(SampleCount(0.3), false);
    AddThump(track, 0, {120, 45, 0.04, 0.09}, 1.0);
    AddBurst(track, 0, {LowPass(220), 0.07}, 2.0, noise);
    AddBurst(track, 0, {BandPass(900, 1.0), 0.02}, 0.2, noise);
    // The second, softer thud is the pair landing on the turf.
    const long landing = SampleCount(0.07);
    AddThump(track, landing, {90, 40, 0.03, 0.06}, 0.5);
    AddBurst(track, landing, {LowPass(200), 0.05}, 1.0, noise);
    return FinishOneShot("hit", track, 0.0015, 0.05);
}

eng::AudioClip SoundSynth::Cheer() {
    Noise noise(0xC4EE);
    Track track(SampleCount(kCheerSeconds), false);
    AddCrowdRoar(track, noise);
    AddCrowdVoices(track, noise);
    AddClaps(track, noise);
    Samples& samples = track.Data();
    for (long i = 0; i < track.Length(); ++i) samples[size_t(i)] *= float(CheerSwell(TimeOf(i)));
    return FinishOneShot("cheer", track, 0.01, 0.05);
}

eng::AudioClip SoundSynth::Win() {
    constexpr double kHoldUntil = 1.65, kRelease = 0.3;
    // C major arpeggio from middle C, the low C joining the top note to close the chord.
    constexpr std::array<BrassNote, 5> kNotes = {{
        {0.00, 261.63, 0.5}, {0.14, 329.63, 0.45}, {0.28, 392.00, 0.45}, {0.42, 523.25, 0.45}, {0.42, 130.81, 0.35},
    }};
    Noise noise(0xFA4F);
    Track track(SampleCount(kHoldUntil + kRelease + 0.05), false);
    for (const BrassNote& note : kNotes) AddBrassNote(track, note, kHoldUntil, kRelease);
    // A cymbal washes in with the full chord.
    AddBurst(track, SampleCount(0.42), {HighPass(5000), 0.5}, 0.25, noise);
    return FinishOneShot("win", track, 0.002, 0.05);
}

eng::AudioClip SoundSynth::Click() {
    Noise noise(0xC11C);
    Track track(SampleCount(0.04), false);
    AddThump(track, 0, {1500, 1100, 0.004, 0.004}, 1.0);
    AddThump(track, 0, {520, 520, 1.0, 0.008}, 0.4);
    AddBurst(track, 0, {BandPass(3000, 0.8), 0.0015}, 0.3, noise);
    return FinishOneShot("click", track, 0.001, 0.01);
}

eng::AudioClip SoundSynth::Music() {
    Noise noise(0x3A51C);
    Track track(BeatSample(kBars * kBeatsPerBar), true);
    NoteStamper notes;
    AddBassLine(track, notes);
    AddChordStabs(track, notes);
    AddMelody(track, notes);
    AddDrums(track, noise);
    // No fades: the loop is continuous across its seam by construction.
    return MakeClip("music", std::move(track.Data()));
}
