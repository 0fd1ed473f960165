/*
 * Sums up to 32 voices into one mono signal and writes it to both stereo channels. The public
 * methods claim, re-level and stop voices, while Mix walks the output in blocks: MixBlock adds up
 * NextSample over the voices, then applies master gain, limiter and soft clip in that order.
 * Voices are freed inside NextSample when a one-shot ends or a stopped loop has faded out. Mixer's
 * private methods take no lock, so their callers must already hold mutex_.
 */
#include "platform/sdl/Mixer.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <utility>

namespace eng {

namespace {

constexpr float kLimiterAttackSeconds = 0.001f;
constexpr float kLimiterReleaseSeconds = 0.15f;

// One-pole smoothing coefficient that covers most of the way in `seconds`.
float SmoothingCoefficient(float seconds, int rate) { return 1.f - std::exp(-1.f / (seconds * float(rate))); }

// Negative or non-finite gains from callers become silence rather than inverted or NaN output.
float SafeGain(float gain) { return std::isfinite(gain) ? std::max(0.f, gain) : 0.f; }

// NextSample reads samples without checking for an empty clip and needs a positive step, so both
// conditions must hold before a voice starts.
bool Playable(const AudioClip& clip) { return !clip.samples.empty() && clip.sampleRate > 0; }

// Linear up to the limiter threshold, then bends smoothly towards (never reaching) full scale:
// catches what the limiter's short attack lets through.
float SoftClip(float x) {
    constexpr float kKnee = Mixer::kLimiterThreshold;
    const float level = std::abs(x);
    if (level <= kKnee) return x;
    // The curve leaves the knee with slope 1, so there is no corner; an input of 1.0 gives 0.9 +
    // 0.1 * tanh(1), about 0.976.
    const float bent = kKnee + (1.f - kKnee) * std::tanh((level - kKnee) / (1.f - kKnee));
    return std::copysign(bent, x);
}

int16_t ToPcm16(float x) { return int16_t(std::lround(std::clamp(x, -1.f, 1.f) * 32767.f)); }

}  // namespace

void Mixer::Ramp::Jump(float gain) {
    value = target = gain;
    step = 0.f;
}

void Mixer::Ramp::GlideTo(float gain, int frames) {
    target = gain;
    step = (target - value) / float(frames);
    // Equal gains, or a difference so small that the step rounds to zero, finish at once; a zero
    // step could never bring the value down to a lower target.
    if (step == 0.f) value = target;
}

float Mixer::Ramp::Next() {
    const float current = value;
    if (value != target) {
        value += step;
        const bool passed = step > 0.f ? value >= target : value <= target;
        // Landing exactly on the target ends the glide despite rounding, and lets NextSample
        // compare a faded loop's gain with 0.
        if (passed) value = target;
    }
    return current;
}

Mixer::Mixer(int outputRate)
    : outputRate_(outputRate),
      rampFrames_(std::max(1, int(std::lround(kRampSeconds * float(outputRate))))),
      limiterAttack_(SmoothingCoefficient(kLimiterAttackSeconds, outputRate)),
      limiterRelease_(SmoothingCoefficient(kLimiterReleaseSeconds, outputRate)),
      mono_(kBlockFrames),
      stereoBlock_(2 * kBlockFrames) {
    assert(outputRate > 0 && "the output needs a sample rate");
    master_.Jump(1.f);
}

bool Mixer::PlayOnce(const AudioClip& clip, float gain) {
    if (!Playable(clip)) return false;
    std::lock_guard lock(mutex_);
    Voice* voice = VoiceForNewSound();
    if (voice == nullptr) return false;
    Start(*voice, clip, gain, 0);
    return true;
}

int Mixer::PlayLoop(const AudioClip& clip, float gain) {
    if (!Playable(clip)) return 0;
    std::lock_guard lock(mutex_);
    Voice* voice = VoiceForNewSound();
    if (voice == nullptr) return 0;
    const int loopId = nextLoopId_;
    // Ids wrap from INT_MAX to 1, skipping 0, which marks one-shots and reports failure.
    nextLoopId_ = nextLoopId_ == INT_MAX ? 1 : nextLoopId_ + 1;
    Start(*voice, clip, gain, loopId);
    return loopId;
}

void Mixer::StopLoop(int loopId) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = FindLoop(loopId)) {
        // The voice stays busy while it fades, but FindLoop skips it from now on, so a second stop
        // or a gain change can't disturb the fade.
        voice->stopping = true;
        voice->gain.GlideTo(0.f, rampFrames_);
    }
}

void Mixer::SetLoopGain(int loopId, float gain) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = FindLoop(loopId)) voice->gain.GlideTo(SafeGain(gain), rampFrames_);
}

bool Mixer::IsLoopPlaying(int loopId) const {
    std::lock_guard lock(mutex_);
    return FindLoop(loopId) != nullptr;
}

void Mixer::StopAll() {
    std::lock_guard lock(mutex_);
    // There is no fade here: when the lock is released no voice refers to a clip any more.
    voices_.fill(Voice{});
}

void Mixer::SetMasterGain(float gain) {
    std::lock_guard lock(mutex_);
    master_.GlideTo(SafeGain(gain), rampFrames_);
}

float Mixer::MasterGain() const {
    std::lock_guard lock(mutex_);
    return master_.target;
}

int Mixer::ActiveVoices() const {
    std::lock_guard lock(mutex_);
    return int(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.Active(); }));
}

void Mixer::Mix(float* stereoOut, int frames) {
    assert(frames >= 0 && (stereoOut != nullptr || frames == 0));
    std::lock_guard lock(mutex_);
    // The scratch buffers hold 1024 frames, so 2500 frames are mixed as 1024, 1024 and 452;
    // offsets double because a frame is two samples.
    for (int done = 0; done < frames; done += kBlockFrames) {
        MixBlock(stereoOut + 2 * done, std::min(kBlockFrames, frames - done));
    }
}

void Mixer::Mix(int16_t* stereoOut, int frames) {
    assert(frames >= 0 && (stereoOut != nullptr || frames == 0));
    std::lock_guard lock(mutex_);
    for (int done = 0; done < frames; done += kBlockFrames) {
        const int count = std::min(kBlockFrames, frames - done);
        MixBlock(stereoBlock_.data(), count);
        std::transform(stereoBlock_.begin(), stereoBlock_.begin() + 2 * count, stereoOut + 2 * done, ToPcm16);
    }
}

Mixer::Voice* Mixer::VoiceForNewSound() {
    Voice* oldestOneShot = nullptr;
    for (Voice& voice : voices_) {
        if (!voice.Active()) return &voice;
        // Loops are passed over, even while fading out, so only a one-shot can be cut short.
        if (!voice.Looping() && (oldestOneShot == nullptr || voice.startOrder < oldestOneShot->startOrder)) {
            oldestOneShot = &voice;
        }
    }
    return oldestOneShot;
}

Mixer::Voice* Mixer::FindLoop(int loopId) {
    return const_cast<Voice*>(std::as_const(*this).FindLoop(loopId));
}

const Mixer::Voice* Mixer::FindLoop(int loopId) const {
    if (loopId == 0) return nullptr;
    for (const Voice& voice : voices_) {
        if (voice.Active() && voice.loopId == loopId && !voice.stopping) return &voice;
    }
    return nullptr;
}

void Mixer::Start(Voice& voice, const AudioClip& clip, float gain, int loopId) {
    voice = Voice{};
    voice.clip = &clip;
    // A 22050 Hz clip on a 44100 Hz output advances 0.5 samples per frame.
    voice.step = double(clip.sampleRate) / double(outputRate_);
    voice.startOrder = nextStartOrder_++;
    voice.loopId = loopId;
    // A loop may start anywhere in its waveform, so it fades in; one-shots keep their attack.
    if (loopId != 0) {
        voice.gain.GlideTo(SafeGain(gain), rampFrames_);
    } else {
        voice.gain.Jump(SafeGain(gain));
    }
}

void Mixer::MixBlock(float* stereoOut, int frames) {
    std::fill(mono_.begin(), mono_.begin() + frames, 0.f);
    for (Voice& voice : voices_) {
        // Active is tested again for each frame because NextSample may free the voice in
        // mid-block.
        for (int i = 0; i < frames && voice.Active(); ++i) mono_[size_t(i)] += NextSample(voice);
    }
    for (int i = 0; i < frames; ++i) {
        const float mixed = mono_[size_t(i)] * master_.Next();
        const float limited = SoftClip(mixed * LimiterGain(std::abs(mixed)));
        stereoOut[2 * i] = limited;
        stereoOut[2 * i + 1] = limited;
    }
}

float Mixer::NextSample(Voice& voice) {
    const std::vector<float>& samples = voice.clip->samples;
    const double length = double(samples.size());
    const size_t index = size_t(voice.position);
    // At position 2.25 the result is three quarters of sample 2 plus a quarter of sample 3.
    const float fraction = float(voice.position - double(index));
    const float here = samples[index];
    // Past the last sample a one-shot fades to silence and a loop runs on into its start.
    const float next = index + 1 < samples.size() ? samples[index + 1] : (voice.Looping() ? samples[0] : 0.f);
    const float out = (here + (next - here) * fraction) * voice.gain.Next();

    voice.position += voice.step;
    if (voice.position >= length) {
        if (voice.Looping()) {
            // The remainder keeps the phase: position 3.5 plus step 1 in a 4-sample loop gives
            // 0.5. It also copes with a step longer than the clip.
            voice.position = std::fmod(voice.position, length);
        } else {
            voice = Voice{};
        }
    }
    if (voice.stopping && voice.gain.value == 0.f) voice = Voice{};
    return out;
}

float Mixer::LimiterGain(float level) {
    // A level of 1.8 wants a gain of 0.5; the actual gain eases towards it, quickly down and
    // slowly up, and carries over between blocks.
    const float wanted = level > kLimiterThreshold ? kLimiterThreshold / level : 1.f;
    const float coefficient = wanted < limiterGain_ ? limiterAttack_ : limiterRelease_;
    limiterGain_ += (wanted - limiterGain_) * coefficient;
    return limiterGain_;
}

}  // namespace eng
