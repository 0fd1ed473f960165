// Mixes the playing one-shot and looping clips into the stereo stream of the audio device.
#pragma once

#include "engine/AudioClip.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

namespace eng {

// The game thread starts, stops and re-levels voices while the audio thread calls Mix; one
// mutex guards the voices and is held only for a handful of field writes or one Mix call.
// Mix never allocates. Clips are read in place: a clip must outlive the voices that play it
// (StopAll first if clips are to be destroyed).
class Mixer {
public:
    static constexpr int kVoiceCount = 32;
    // Loops fade in and out, and every gain change glides, over this time, so nothing clicks.
    static constexpr float kRampSeconds = 0.01f;
    // Mixed signals above this level are turned down smoothly; the rest passes untouched.
    static constexpr float kLimiterThreshold = 0.9f;

    explicit Mixer(int outputRate = 44100);

    // Plays `clip` once. When every voice is busy, the oldest one-shot makes way; returns
    // false only if the clip is empty or every voice is held by a loop.
    bool PlayOnce(const AudioClip& clip, float gain = 1.f);
    // Starts `clip` looping and returns its id (never 0), or 0 if the clip is empty or every
    // voice is held by a loop. A loop may take over the oldest one-shot's voice.
    int PlayLoop(const AudioClip& clip, float gain = 1.f);
    // Fades the loop out and frees its voice; unknown or stopped ids are ignored.
    void StopLoop(int loopId);
    void SetLoopGain(int loopId, float gain);
    bool IsLoopPlaying(int loopId) const;
    void StopAll();

    void SetMasterGain(float gain);
    float MasterGain() const;
    int ActiveVoices() const;
    int OutputRate() const { return outputRate_; }

    // Fills `frames` interleaved stereo frames (left, right), overwriting what was there.
    void Mix(float* stereoOut, int frames);
    void Mix(int16_t* stereoOut, int frames);

private:
    // A gain that glides linearly to its target instead of jumping.
    struct Ramp {
        float value = 0.f;
        float target = 0.f;
        float step = 0.f;
        void Jump(float gain);
        void GlideTo(float gain, int frames);
        float Next();
    };

    struct Voice {
        const AudioClip* clip = nullptr;
        double position = 0.0;  // in clip samples
        double step = 1.0;      // clip samples per output frame
        Ramp gain;
        uint64_t startOrder = 0;
        int loopId = 0;         // 0 for a one-shot
        bool stopping = false;  // a stopped loop fading out
        bool Active() const { return clip != nullptr; }
        bool Looping() const { return loopId != 0; }
    };

    Voice* VoiceForNewSound();
    Voice* FindLoop(int loopId);
    const Voice* FindLoop(int loopId) const;
    void Start(Voice& voice, const AudioClip& clip, float gain, int loopId);
    void MixBlock(float* stereoOut, int frames);
    float NextSample(Voice& voice);
    float LimiterGain(float level);

    const int outputRate_;
    const int rampFrames_;
    const float limiterAttack_;
    const float limiterRelease_;

    mutable std::mutex mutex_;
    std::array<Voice, kVoiceCount> voices_{};
    Ramp master_;
    uint64_t nextStartOrder_ = 1;
    int nextLoopId_ = 1;
    float limiterGain_ = 1.f;  // owned by the audio thread

    // Scratch space sized once at construction, so Mix never allocates.
    static constexpr int kBlockFrames = 1024;
    std::vector<float> mono_;
    std::vector<float> stereoBlock_;
};

}  // namespace eng
